#!/usr/bin/env bash
# Runs the desktop check (tests/install/check_window.sh) RUNS times in a row against the release
# build while another build of the project keeps every processor busy, to show that the window's
# centring and the check's waits hold on a loaded machine. Stops at the first failure.
#   scripts/desktop-under-load.sh [RUNS]      (default 20)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
"$root/scripts/build.sh" >/dev/null

# The load: the test preset built from scratch in a folder of its own, again and again, in a
# process group of its own so that it ends with the script.
load=$(mktemp -d)
# The loop runs in its own shell, so its variables are its own.
# shellcheck disable=SC2016
setsid bash -c 'while :; do
    rm -rf "$2/build"
    cmake -S "$1" -B "$2/build" -DTOLMIRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null 2>&1
    cmake --build "$2/build" --parallel "$(nproc)" >/dev/null 2>&1 || true
  done' _ "$root" "$load" &
loader=$!
trap 'kill -- -$loader 2>/dev/null || true; wait $loader 2>/dev/null || true; rm -rf "$load"' EXIT
sleep 5  # until the compilers are running

for i in $(seq "$runs"); do
  started=$SECONDS
  if ! "$root/scripts/lib/on-display.sh" \
      bash "$root/tests/install/check_window.sh" "$root/build/release/ui/tolmira"; then
    echo "desktop check under load: run $i of $runs failed (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    exit 1
  fi
  echo "run $i of $runs passed in $((SECONDS - started)) s, load average $(cut -d' ' -f1-3 /proc/loadavg)"
done
echo "desktop check under load: $runs of $runs runs passed"
