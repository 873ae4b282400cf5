# core's own tests, one list for every build that runs them: the native one
# (tests/), Windows under wine (cmake/kern-windows) and WebAssembly under
# Node (web/). A test added here runs on all three.
set(QUIZ_KERNTESTS
  ${CMAKE_CURRENT_LIST_DIR}/AlgemeenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VraagVoorraadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BestandenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KwisTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToegangTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UitspraakTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BestandsoortTest.cpp
)
