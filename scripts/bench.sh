#!/usr/bin/env bash
# Builds a release with the benchmarks and runs them: the core against std::to_chars and
# std::from_chars and its time limits, then the whole program's start-up against a bare Qt dialog.
#   scripts/bench.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing libbenchmark-dev libx11-dev

cd "$root"
build="$root/build/bench"
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" >/dev/null

# Ten repetitions of each, interleaved at random with the others', so that both halves of the
# repetitions meet the same load.
"$build/bench/core_bench" --benchmark_min_time=0.2 --benchmark_repetitions=10 \
  --benchmark_enable_random_interleaving=true
echo
"$root/scripts/lib/on-display.sh" bash "$root/bench/startup/startup.sh" "$build" "${1:-101}"
