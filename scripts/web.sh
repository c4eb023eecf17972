#!/usr/bin/env bash
# Installs what is missing (Debian's clang 19 for WebAssembly with wasi-libc and libc++, and
# Chromium; playwright-core from npm, which downloads no browser), builds the page into
# build/web/site and its ZIP into build/web/packages, and runs the page's tests in headless
# Chromium against a Linux build's tolmira-cli (build/test's, or a release build made here).
#   TOLMIRA_BUILD_ONLY=1   build, but run no test
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing clang-19 lld-19 binaryen wasi-libc libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 \
  libclang-rt-19-dev-wasm32 chromium
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  tolmira_install_missing nodejs npm
fi

cd "$root"
linux_cli="$root/build/test/cli/tolmira-cli"
if [ ! -x "$linux_cli" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tolmira-cli --parallel "$(nproc)"
  linux_cli="$root/build/release/cli/tolmira-cli"
fi
(cd tests/web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
cmake --preset web -DTOLMIRA_LINUX_CLI="$linux_cli" >/dev/null
cmake --build --preset web --parallel "$(nproc)"
[ "${TOLMIRA_BUILD_ONLY:-}" = 1 ] && exit 0
ctest --preset web --output-junit "$root/build/web/junit.xml"
