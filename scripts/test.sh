#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test; then cross-builds the Windows programs and tests them under Wine, and
# builds the page and tests it in headless Chromium. A second
# run rebuilds only what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing

cd "$root"
build="$root/build/test"
cmake --preset test >/dev/null
cmake --build --preset test --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
ctest --preset test --parallel "$(nproc)" --output-junit "$build/junit.xml" || status=$?

# A short bounded fuzzing run of every input path; scripts/fuzz.sh SECONDS runs longer.
"$root/scripts/fuzz.sh" 20 || status=$?

# The Windows programs, cross-built and tested under Wine.
"$root/scripts/windows.sh" || status=$?

# The page: the core as WebAssembly, tested in headless Chromium against this build's CLI.
"$root/scripts/web.sh" || status=$?

read -r passed failed < <(tolmira_junit_counts "$build/junit.xml" "$root/build/fuzz/junit.xml" \
  "$root/build/windows/junit.xml" "$root/build/web/junit.xml")
echo "tolmira: $passed passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
