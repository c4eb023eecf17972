#!/usr/bin/env bash
# Installs what is missing (mingw-w64, Wine, NSIS, the CHM compiler and reader), cross-builds Tolmira.exe, tolmira-cli.exe and
# their packages (build/windows/packages: a portable ZIP and an installer), and runs the Windows
# tests under Wine. The test command runs it; alone, it compares tolmira-cli.exe with the Linux
# tolmira-cli of build/test when that one has been built.
#   TOLMIRA_WINDOWS_BUILD=DIR   build (and test) in DIR instead of build/windows: each tree has
#                               a Wine prefix of its own, so that runs side by side cannot meet
#   TOLMIRA_BUILD_ONLY=1        build, but run no test
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis zip \
  fp-utils libchm-bin

cd "$root"
build=${TOLMIRA_WINDOWS_BUILD:-$root/build/windows}
linux_cli="$root/build/test/cli/tolmira-cli"
options=()
[ -x "$linux_cli" ] && options=(-DTOLMIRA_LINUX_CLI="$linux_cli")
cmake --preset windows -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
[ "${TOLMIRA_BUILD_ONLY:-}" = 1 ] && exit 0
unset QT_QPA_PLATFORM
ctest --test-dir "$build" --output-on-failure --timeout 600 --parallel "$(nproc)" --output-junit "$build/junit.xml"
