#!/usr/bin/env bash
# Start-up time and peak memory of the quiz against a bare Qt window, under
# Xvfb. Builds the program, the floor window and the X watcher into
# build-bench/ (Release) and runs bench/opstart.py; extra arguments go to it,
# e.g.  bash bench/opstart.sh --runs 40
set -euo pipefail
bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bouw="$bron/build-bench"

cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCH=ON >/dev/null
cmake --build "$bouw" -j2 --target quiz opstartvloer vensterwacht >/dev/null

exec python3 "$bron/bench/opstart.py" --bin "$bouw/bin" "$@"
