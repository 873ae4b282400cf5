#!/usr/bin/env bash
# Configures and builds the quiz in build/ (or $QUIZ_BUILD_DIR).
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BUILD_DIR:-$bron/build}
cmake -S "$bron" -B "$bouwmap" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$bouwmap" -j"$(nproc)"
