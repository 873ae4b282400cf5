#!/usr/bin/env bash
# Runs CTest in a build folder and passes on its result:
#   ctest-streng.sh BUILD_DIR [CTEST_ARGUMENTS...]
# In CI (CI=true) a skipped test is a failure as well: there the set-up has
# installed every tool, so a test that passes itself over hides a fault.
set -euo pipefail
bouwmap=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
(cd "$bouwmap" && ctest --output-on-failure "$@") 2>&1 | tee "$log" || status=$?
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
if [ "${CI:-}" = true ] && grep -qE '\*\*\*Skipped|\(Skipped\)|\[  SKIPPED \]' "$log"; then
  echo "== skipped tests in CI count as failures:"
  grep -E '\*\*\*Skipped|\(Skipped\)' "$log" || true
  exit 1
fi
