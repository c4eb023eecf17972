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

# shellcheck source=lib/test-env.sh
source "$root/scripts/lib/test-env.sh"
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
