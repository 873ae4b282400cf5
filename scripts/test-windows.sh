#!/usr/bin/env bash
# Builds core and its tests for 64-bit Windows with mingw-w64 and runs them
# under wine, without a display, in a wine prefix of the build's own
# (build-windows/wine). Outside CI a missing tool only skips this step; in CI
# (CI=true) it fails it, since scripts/pakketten.sh installs every tool.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_WINDOWS_BUILD_DIR:-$bron/build-windows}

ontbreekt=()
for programma in x86_64-w64-mingw32-g++-posix wine wineboot wineserver; do
  command -v "$programma" >/dev/null || ontbreekt+=("$programma")
done
[ -f /usr/src/googletest/CMakeLists.txt ] || ontbreekt+=(/usr/src/googletest)
if [ ${#ontbreekt[@]} -gt 0 ]; then
  echo "Windows build: missing ${ontbreekt[*]} (scripts/pakketten.sh installs them)"
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 0
fi

echo "== core for Windows, under wine: $bouwmap"
cmake -S "$bron/cmake/kern-windows" -B "$bouwmap" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$bron/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$bouwmap" -j"$(nproc)" --target core_tests

# Wine's first start builds the prefix, which takes a while: wineboot returns
# when it is done, and wineserver -w when the last wine process has ended.
export WINEPREFIX="$bouwmap/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineboot --init
wineserver -w
(cd "$bouwmap" && ctest --output-on-failure)
wineserver -w
