#!/usr/bin/env bash
# The page's sizes, loading and solve cycle against their goals (bench/web/web_bench.mjs), on the
# site of build/web (scripts/web.sh builds it) and the native core_bench of the bench preset.
#   scripts/bench-web.sh [LOADS]   (41 of each page unless told)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing libbenchmark-dev
cd "$root"
[ -f build/web/site/index.html ] || ./scripts/web.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target core_bench --parallel "$(nproc)" >/dev/null
node bench/web/web_bench.mjs "$root/build/web/site" "$root/build/bench/bench/core_bench" "${1:-41}"
