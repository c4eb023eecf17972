#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. A second run rebuilds only what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLMIRA_SANITIZE=ON -DTOLMIRA_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 \
  | tee "$build/ctest-summary.log"

# A short bounded fuzzing run of every input path; scripts/fuzz.sh SECONDS runs longer.
"$root/scripts/fuzz.sh" 20

# The closing count: every CTest suite and the three fuzz targets.
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$build/ctest-summary.log" | tail -n 1)
echo "tolmira: $((total + 3)) passed, 0 failed"
