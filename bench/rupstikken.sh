#!/usr/bin/env bash
# How evenly the caterpillar timer ticks in the real window. Builds
# bench/rupstikken.cpp into build-bench/ (Release), starts Xvfb on a free
# display and plays rounds on the xcb platform. Other arguments go to the
# program, e.g.
#   bash bench/rupstikken.sh --rondes 5 --vloer
# --realtime (needs root or CAP_SYS_NICE) runs Xvfb and the measurement under
# SCHED_FIFO, so that other work on a busy machine cannot delay them: it shows
# what the window itself does to the rhythm, apart from the machine's load.
set -euo pipefail
bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bouw="$bron/build-bench"

voor_xvfb=()
voor_meting=()
args=()
for a in "$@"; do
  if [ "$a" = "--realtime" ]; then
    voor_xvfb=(chrt -f 20)
    voor_meting=(chrt -f 10)
  else
    args+=("$a")
  fi
done

cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=Release -DQUIZ_BENCH=ON >/dev/null
cmake --build "$bouw" -j2 --target rupstikken >/dev/null

werk="$(mktemp -d)"
xvfb_pid=""
opruimen() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$werk"
}
trap opruimen EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
"${voor_xvfb[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$werk/scherm" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$werk/scherm" ] && break
  sleep 0.05
done
[ -s "$werk/scherm" ] || { echo "rupstikken: Xvfb does not start" >&2; exit 1; }

mkdir -m 700 "$werk/runtime"
DISPLAY=":$(head -n1 "$werk/scherm")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$werk/runtime" \
  "${voor_meting[@]}" "$bouw/bin/rupstikken" "${args[@]}"
