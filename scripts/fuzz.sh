#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each for a bounded time from the seed corpus in tests/fuzz/corpus. New inputs it finds stay in
# build/fuzz/corpus, out of the source tree.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]    (default 20; the test command uses a short run)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing clang libclang-rt-14-dev

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLMIRA_FUZZ=ON -DTOLMIRA_SANITIZE=ON -DTOLMIRA_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

for target in parse exchange format; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "fuzzing ${target} for ${seconds}s"
  "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/" "$work" "$root/tests/fuzz/corpus/$target" \
    2>"$build/$target.log" || { tail -n 40 "$build/$target.log"; exit 1; }
  grep -E 'stat::number_of_executed_units' "$build/$target.log" || true
done
echo "fuzzing: no crash, no sanitizer report, no hang"
