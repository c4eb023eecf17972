#!/usr/bin/env bash
# Runs the desktop check (tests/install/check_window.sh) RUNS times in a row against the release
# build while another build of the project keeps every processor busy, to show that the window's
# centring and the check's waits hold on a loaded machine. Stops at the first failure.
#   scripts/desktop-under-load.sh [RUNS]      (default 20)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
"$root/scripts/build.sh" >/dev/null

# shellcheck source=lib/load.sh
source "$root/scripts/lib/load.sh"
tolmira_start_load "$root"
trap tolmira_stop_load EXIT

for i in $(seq "$runs"); do
  started=$SECONDS
  if ! "$root/scripts/lib/on-display.sh" \
      bash "$root/tests/install/check_window.sh" "$root/build/release/ui/tolmira"; then
    echo "desktop check under load: run $i of $runs failed (load average $(tolmira_load_average))"
    exit 1
  fi
  echo "run $i of $runs passed in $((SECONDS - started)) s, load average $(tolmira_load_average)"
done
echo "desktop check under load: $runs of $runs runs passed"
