# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX thread
# model, which std::thread and std::mutex need). Programs built with it run
# under wine, which CTest uses to start them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(doel x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${doel}-gcc-posix)
set(CMAKE_CXX_COMPILER ${doel}-g++-posix)
set(CMAKE_RC_COMPILER ${doel}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${doel})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QUIZ_WINE NAMES wine64 wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUIZ_WINE})
