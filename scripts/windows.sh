#!/usr/bin/env bash
# Installs what is missing (mingw-w64, Wine, NSIS, the CHM compiler and reader), cross-builds Tolmira.exe, tolmira-cli.exe and
# their packages (build/windows/packages: a portable ZIP and an installer), and runs the Windows
# tests under Wine. The test command runs it; alone, it compares tolmira-cli.exe with the Linux
# tolmira-cli of build/test when that one has been built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis zip \
  fp-utils libchm-bin

cd "$root"
build="$root/build/windows"
linux_cli="$root/build/test/cli/tolmira-cli"
options=()
[ -x "$linux_cli" ] && options=(-DTOLMIRA_LINUX_CLI="$linux_cli")
cmake --preset windows "${options[@]}" >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
unset QT_QPA_PLATFORM
ctest --preset windows --parallel "$(nproc)" --output-junit "$build/junit.xml"
