#!/usr/bin/env bash
# Builds the core benchmarks (Release) and runs them: reading a question file
# of 1,000,000 lines against the floor, removals from a large store, whole
# rounds; then the peak memory of reading the file against the floor's, each
# in a process of its own. Extra arguments go to Google Benchmark, e.g.
#   bash bench/run.sh --benchmark_filter=LeesVragen
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BENCH_DIR:-$bron/build-bench}

cmake -S "$bron" -B "$bouwmap" -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCH=ON >/dev/null
cmake --build "$bouwmap" -j"$(nproc)" --target bench_kern bench_geheugen >/dev/null

bestand="$bouwmap/groot.txt"
if [ ! -s "$bestand" ]; then
  "$bouwmap/bin/bench_geheugen" maak "$bestand" 1000000
fi
grootte=$(stat -c %s "$bestand")
echo "question file: $bestand, $grootte bytes"

QUIZ_BENCH_BESTAND="$bestand" "$bouwmap/bin/bench_kern" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@" | tee "$bouwmap/bench_kern.txt"

# The median times of the reader and the floor, and their ratio.
awk '/BM_Vloer_LezenEnRegeleindenTellen_median/ {v=$2}
     /BM_LeesVragenBestand_NieuweVoorraad_median/ {l=$2}
     END {if (v && l) printf "\nreading: %.1f ms, floor: %.1f ms, ratio %.2f (goal: at most 2)\n", l, v, l/v}' \
  "$bouwmap/bench_kern.txt"

# Peak resident memory, the largest of three runs of each.
piek() {
  local hoogste=0 p
  for _ in 1 2 3; do
    p=$("$bouwmap/bin/bench_geheugen" "$1" "$bestand" | sed -E 's/.*piek_kib=([0-9]+).*/\1/')
    [ "$p" -gt "$hoogste" ] && hoogste=$p
  done
  echo "$hoogste"
}
vloer=$(piek vloer)
lees=$(piek lees)
awk -v v="$vloer" -v l="$lees" -v g="$grootte" 'BEGIN {
  printf "peak memory: reading %.1f MiB, floor %.1f MiB, file %.1f MiB; reading / file size %.2f (goal: under 2.5)\n",
         l/1024, v/1024, g/1048576, l*1024/g }'
