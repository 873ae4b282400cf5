#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest:
#   1. the normal build (build/): every test;
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#      (build-asan/), where any finding fails the test;
#   3. the fuzz targets built with clang and libFuzzer (build-fuzz/), each run
#      for a few seconds from its seed corpus (QUIZ_FUZZ_SECONDEN, default 5).
# QUIZ_ALLEEN_GEWOON=1 runs step 1 only, for a quick check while working.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BUILD_DIR:-$bron/build}
kernen=$(nproc)

"$bron/scripts/pakketten.sh"

echo "== build and test: $bouwmap"
"$bron/scripts/bouw.sh"
(cd "$bouwmap" && ctest --output-on-failure -j"$kernen")

if [ "${QUIZ_ALLEEN_GEWOON:-0}" = 1 ]; then
  exit 0
fi

echo "== build and test with the sanitizers: $bron/build-asan"
cmake -S "$bron" -B "$bron/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON >/dev/null
cmake --build "$bron/build-asan" -j"$kernen"
(cd "$bron/build-asan" && ctest --output-on-failure -j"$kernen")

echo "== fuzz targets, briefly: $bron/build-fuzz"
CC=clang CXX=clang++ cmake -S "$bron" -B "$bron/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIZ_FUZZ=ON -DQUIZ_BUILD_UI=OFF -DQUIZ_BUILD_TESTS=OFF >/dev/null
cmake --build "$bron/build-fuzz" -j"$kernen"
for doel in fuzz_splits fuzz_regels fuzz_menu fuzz_voorraad fuzz_document; do
  echo "-- $doel"
  mkdir -p "$bron/build-fuzz/artefacten/$doel"
  "$bron/build-fuzz/bin/$doel" -max_total_time="${QUIZ_FUZZ_SECONDEN:-5}" -print_final_stats=1 \
    -artifact_prefix="$bron/build-fuzz/artefacten/$doel/" "$bron/build-fuzz/corpus/$doel" 2>&1 |
    grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)|ERROR|property broken|SUMMARY' || true
  # grep hides libFuzzer's chatter; the exit status is the fuzzer's own.
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$doel found a fault (see above)"; exit 1; }
done
"$bron/scripts/test-web.sh"
echo "== all tests passed"
