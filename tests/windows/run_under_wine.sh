#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine: CTest's emulator for it. Under load, a
# prefix's Wine server can be on its way out just as the program connects to it, and Wine then
# ends with "wine client error: ... Connection reset by peer" before the program has run at all;
# only then is it started once more. A program that ran and failed fails.
#   run_under_wine.sh PROGRAM [ARGUMENT...]
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
  status=0
  wine "$@" >"$out" 2>"$err" || status=$?
  if [ "$status" -ne 0 ] && [ "$attempt" -eq 1 ] && [ ! -s "$out" ] && grep -q '^wine client error' "$err"; then
    echo "run_under_wine: Wine could not reach its server ($(head -n 1 "$err")); starting it once more" >&2
    continue
  fi
  break
done
cat "$out"
cat "$err" >&2
exit "$status"
