#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_BUILD_DIR:-$bron/build}
"$bron/scripts/pakketten.sh"
"$bron/scripts/bouw.sh"
cd "$bouwmap"
ctest --output-on-failure -j"$(nproc)"
