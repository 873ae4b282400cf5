#!/usr/bin/env bash
# The root save helper given an old file far larger than its input limit:
# a sparse file of 1 GiB (no room taken on the disk) stands where a question
# file is saved. The helper must refuse it before reading it; this prints
# how long the refusal took and the helper's peak memory (goals: under a
# second, under 64 MB). Run as root, as pkexec runs the helper.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BENCH_DIR:-$bron/build-bench}

cmake -S "$bron" -B "$bouwmap" -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCH=ON >/dev/null
cmake --build "$bouwmap" -j"$(nproc)" --target quiz-opslaan >/dev/null

map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
mkdir -p "$map/prog/DATA" "$map/prog/MENUS"
cp "$bouwmap/bin/quiz-opslaan" "$map/prog/"
truncate -s 1G "$map/prog/DATA/groot.txt"
printf '9\nx;y;z;w\r\n' >"$map/invoer"
status=0
/usr/bin/time -f '%e %M' -o "$map/tijd" env -i PKEXEC_UID=0 "$map/prog/quiz-opslaan" DATA/groot.txt \
  <"$map/invoer" 2>"$map/fout" || status=$?
read -r seconden kib < <(tail -n 1 "$map/tijd")
echo "exit status $status (1: refused): $(tail -n 1 "$map/fout")"
awk -v s="$seconden" -v k="$kib" 'BEGIN {
  printf "refusal of a 1 GiB sparse old file: %.2f s (goal: under 1 s), peak memory %.1f MB (goal: under 64 MB)\n",
         s, k * 1024 / 1e6 }'
[ -e "$map/prog/DATA/groot.txt.bak" ] && echo "a backup was written" && exit 1
exit 0
