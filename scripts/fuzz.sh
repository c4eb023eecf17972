#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each for a bounded time from the seed corpus in tests/fuzz/corpus. New inputs it finds stay in
# build/fuzz/corpus, out of the source tree. The outcome of each target goes to
# build/fuzz/junit.xml, which the test command counts with CTest's own report.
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

targets=(parse exchange format)
cases=""
failed=0
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "fuzzing ${target} for ${seconds}s"
  if "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/" "$work" "$root/tests/fuzz/corpus/$target" \
      2>"$build/$target.log"; then
    grep -E 'stat::number_of_executed_units' "$build/$target.log" || true
    cases+="  <testcase name=\"${target}_fuzz\" classname=\"fuzz\"/>"$'\n'
  else
    tail -n 40 "$build/$target.log"
    failed=$((failed + 1))
    cases+="  <testcase name=\"${target}_fuzz\" classname=\"fuzz\"><failure message=\"see $build/$target.log\"/></testcase>"$'\n'
  fi
done
printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="fuzz" tests="%d" failures="%d" errors="0">\n%s</testsuite>\n' \
  "${#targets[@]}" "$failed" "$cases" >"$build/junit.xml"
[ "$failed" -eq 0 ] || exit 1
echo "fuzzing: no crash, no sanitizer report, no hang"
