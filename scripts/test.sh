#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest:
#   1. the normal build (build/): every test;
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#      (build-asan/), where any finding fails the test;
#   3. the fuzz targets built with clang and libFuzzer (build-fuzz/), each run
#      for a few seconds from its seed corpus (QUIZ_FUZZ_SECONDEN, default 5);
#   4. core's tests built for Windows with mingw-w64 and run under wine
#      (scripts/test-windows.sh), and the web page: core as WebAssembly under
#      Node and the page in chromium (scripts/test-web.sh).
# In CI (CI=true) a skipped test fails the run (scripts/ctest-streng.sh).
# QUIZ_ALLEEN_GEWOON=1 runs step 1 only, for a quick check while working.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BUILD_DIR:-$bron/build}
kernen=$(nproc)

"$bron/scripts/pakketten.sh"

echo "== build and test: $bouwmap"
"$bron/scripts/bouw.sh"
"$bron/scripts/ctest-streng.sh" "$bouwmap" -j"$kernen"

if [ "${QUIZ_ALLEEN_GEWOON:-0}" = 1 ]; then
  exit 0
fi

# core and its tests built for Windows with mingw-w64 and run under wine.
"$bron/scripts/test-windows.sh"

echo "== build and test with the sanitizers: $bron/build-asan"
cmake -S "$bron" -B "$bron/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON >/dev/null
cmake --build "$bron/build-asan" -j"$kernen"
"$bron/scripts/ctest-streng.sh" "$bron/build-asan" -j"$kernen"

echo "== fuzz targets, briefly: $bron/build-fuzz"
CC=clang CXX=clang++ cmake -S "$bron" -B "$bron/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIZ_FUZZ=ON -DQUIZ_BUILD_UI=OFF -DQUIZ_BUILD_TESTS=OFF >/dev/null
cmake --build "$bron/build-fuzz" -j"$kernen"
"$bron/scripts/fuzz-kort.sh" "$bron/build-fuzz" fuzz_splits fuzz_regels fuzz_menu fuzz_voorraad fuzz_document

# The web page: core as WebAssembly under Node, the page in chromium.
"$bron/scripts/test-web.sh"
echo "== all tests passed"
