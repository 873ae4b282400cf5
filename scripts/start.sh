#!/usr/bin/env bash
# Installs what is missing, builds, and starts the quiz with the sample content.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
"$bron/scripts/pakketten.sh"
"$bron/scripts/bouw.sh"
exec "${QUIZ_BUILD_DIR:-$bron/build}/bin/quiz"
