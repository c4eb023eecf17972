#!/usr/bin/env bash
# Runs the window, self-check, Wine and page suites RUNS times (default 3), every run of every
# suite at once, while a build of the project from scratch keeps every processor busy; says how
# each went and exits non-zero when any failed. It shows that the suites hold on a loaded machine
# and beside each other: every test has its files, its display and its desktop to itself, and
# each run of the Wine suite a build tree and a Wine prefix of its own (Wine ties a prefix's
# desktop to the display of the first program that needs it).
#   window      the Qt dialogs' tests, offscreen, and the installed tree on a desktop (jwm, openbox)
#   self-check  the generated self-checking code built by gcc, clang, tcc and sdcc
#   wine        every test of the Windows programs
#   page        every test of the page in headless Chromium
#   scripts/suites-under-load.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-3}
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing

cd "$root"
echo "building the test preset, the page and $runs Windows trees"
cmake --preset test >/dev/null
cmake --build --preset test --parallel "$(nproc)" >/dev/null
TOLMIRA_BUILD_ONLY=1 "$root/scripts/web.sh" >/dev/null
mkdir -p "$root/build"
work=$(mktemp -d "$root/build/under-load.XXXXXX")
for run in $(seq "$runs"); do
  TOLMIRA_BUILD_ONLY=1 TOLMIRA_WINDOWS_BUILD="$work/windows-$run" "$root/scripts/windows.sh" >/dev/null
done

# shellcheck source=lib/test-env.sh
source "$root/scripts/lib/test-env.sh"
# shellcheck source=lib/load.sh
source "$root/scripts/lib/load.sh"
tolmira_start_load "$root"
trap 'tolmira_stop_load; rm -rf "$work"' EXIT
echo "load started: a build from scratch with $(nproc) jobs, again and again; load average $(tolmira_load_average)"

# Runs one suite's COMMAND, its output kept in a log of its own; prints one line, and the log's
# end when it failed.
#   suite NAME RUN COMMAND...
suite() {
  local name=$1 run=$2 log="$work/$1-$2.log" started=$SECONDS
  shift 2
  if "$@" >"$log" 2>&1; then
    echo "run $run of $name: passed in $((SECONDS - started)) s ($(grep -h 'tests passed' "$log" | paste -sd ';' -))"
  else
    echo "run $run of $name: FAILED after $((SECONDS - started)) s; the end of its log:"
    tail -n 60 "$log" | sed 's/^/    /'
    return 1
  fi
}

window_suite() {
  ctest --test-dir "$root/build/test/tests/ui" --output-on-failure --timeout 600 --parallel 2 &&
    ctest --test-dir "$root/build/test/tests/install" --output-on-failure --timeout 600
}
self_check_suite() { ctest --test-dir "$root/build/test" -R '^SelfCheckBuild\.' --output-on-failure --timeout 600 --parallel 2; }
wine_suite() { ctest --test-dir "$work/windows-$1" --output-on-failure --timeout 600 --parallel 2; }
page_suite() { ctest --test-dir "$root/build/web" --output-on-failure --timeout 600; }

started=$SECONDS
jobs=()
for run in $(seq "$runs"); do
  suite window "$run" window_suite & jobs+=($!)
  suite self-check "$run" self_check_suite & jobs+=($!)
  suite wine "$run" wine_suite "$run" & jobs+=($!)
  suite page "$run" page_suite & jobs+=($!)
done
failed=0
for job in "${jobs[@]}"; do wait "$job" || failed=$((failed + 1)); done
total=${#jobs[@]}
echo "suites under load: $((total - failed)) of $total runs passed in $((SECONDS - started)) s, load average $(tolmira_load_average)"
[ "$failed" -eq 0 ]
