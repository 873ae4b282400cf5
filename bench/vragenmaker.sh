#!/usr/bin/env bash
# Builds and runs the Vragenmaker's measurements (bench/vragenmaker.cpp):
# open, check and show a question file of 100,000 lines against quiz-check on
# the same file, one cell edit in 2,000 questions with the check after it,
# and the memory of 20 edits. The argument is the number of runs (0: the
# cell edit alone).
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BENCH_DIR:-$bron/build-bench}
cmake -S "$bron" -B "$bouwmap" -DCMAKE_BUILD_TYPE=${QUIZ_BENCH_TYPE:-Release} -DQUIZ_BENCH=ON >/dev/null
cmake --build "$bouwmap" -j"$(nproc)" --target bench_vragenmaker quiz-check >/dev/null
"$bouwmap/bin/bench_vragenmaker" "$bouwmap/bin/quiz-check" "${1:-5}"
