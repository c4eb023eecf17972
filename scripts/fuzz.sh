#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each for a bounded time from the seed corpus in tests/fuzz/corpus. New inputs it finds stay in
# build/fuzz/corpus, out of the source tree. A target fails when it crashes, hangs, trips a
# sanitizer or ends with less coverage than its floor in tests/fuzz/coverage_floors. The outcome
# of each target goes to build/fuzz/junit.xml, which the test command counts with CTest's own
# report.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]    (default 20; the test command uses a short run)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing clang libclang-rt-14-dev

cd "$root"
build="$root/build/fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

targets=(parse exchange format frame self_check)
cases=""
failed=0
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  floor=$(awk -v t="$target" '$1 == t { print $2 }' "$root/tests/fuzz/coverage_floors")
  echo "fuzzing ${target} for ${seconds}s"
  problem=""
  if "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/" "$work" "$root/tests/fuzz/corpus/$target" \
      2>"$build/$target.log"; then
    grep -E 'stat::number_of_executed_units' "$build/$target.log" || true
    # libFuzzer's closing line: "#N  DONE   cov: EDGES ft: ..."
    edges=$(sed -n 's/.*DONE *cov: \([0-9]*\).*/\1/p' "$build/$target.log" | tail -n 1)
    echo "coverage of ${target}: ${edges:-none} edges (floor ${floor})"
    if [ -z "$edges" ] || [ "$edges" -lt "$floor" ]; then
      problem="coverage ${edges:-none} below the floor ${floor}: is the core built for coverage?"
    fi
  else
    tail -n 40 "$build/$target.log"
    problem="crash, hang or sanitizer report: see $build/$target.log"
  fi
  if [ -z "$problem" ]; then
    cases+="  <testcase name=\"${target}_fuzz\" classname=\"fuzz\"/>"$'\n'
  else
    echo "FAIL: ${target}: $problem"
    failed=$((failed + 1))
    cases+="  <testcase name=\"${target}_fuzz\" classname=\"fuzz\"><failure message=\"$problem\"/></testcase>"$'\n'
  fi
done
printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="fuzz" tests="%d" failures="%d" errors="0">\n%s</testsuite>\n' \
  "${#targets[@]}" "$failed" "$cases" >"$build/junit.xml"
[ "$failed" -eq 0 ] || exit 1
echo "fuzzing: no crash, no sanitizer report, no hang, every target above its coverage floor"
