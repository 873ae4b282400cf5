#!/usr/bin/env bash
# Runs each fuzz target of a libFuzzer build briefly from its seed corpus:
#   fuzz-kort.sh BUILD_DIR TARGET...
# BUILD_DIR holds bin/TARGET and corpus/TARGET; crash inputs go to
# BUILD_DIR/artefacten/TARGET/. QUIZ_FUZZ_SECONDEN sets the time per target
# (default 5). Exits non-zero as soon as a target fails: a crash, a sanitizer
# finding, a broken property or a target that does not start.
set -euo pipefail
bouwmap=$1
shift
for doel in "$@"; do
  echo "-- $doel"
  mkdir -p "$bouwmap/artefacten/$doel"
  log="$bouwmap/artefacten/$doel.log"
  status=0
  "$bouwmap/bin/$doel" -max_total_time="${QUIZ_FUZZ_SECONDEN:-5}" -print_final_stats=1 \
    -artifact_prefix="$bouwmap/artefacten/$doel/" "$bouwmap/corpus/$doel" >"$log" 2>&1 || status=$?
  # Only the lines worth reading; libFuzzer's chatter stays in the log.
  grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)|ERROR|property broken|SUMMARY' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "$doel found a fault (exit status $status; the whole output is in $log)"
    exit 1
  fi
done
