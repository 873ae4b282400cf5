#!/usr/bin/env bash
# The web page: builds core, the single quiz.html and the site with Debian's
# emscripten (build-web/), runs core's own tests compiled to WebAssembly under
# Node, then the page's tests in Debian's chromium (web/tests, node --test).
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
bouwmap=${QUIZ_WEB_BUILD_DIR:-$bron/build-web}

echo "== the web page: $bouwmap"
emcmake cmake -S "$bron" -B "$bouwmap" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bouwmap" -j"$(nproc)"
(cd "$bouwmap" && ctest --output-on-failure)

cd "$bron/web/tests"
# The browser is Debian's /usr/bin/chromium; npm never downloads one.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null
QUIZ_WEB_BOUW="$bouwmap" node --test --test-concurrency=1
