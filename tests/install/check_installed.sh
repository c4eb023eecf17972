#!/usr/bin/env bash
# Checks an installed Tolmira: the files of the tree, the desktop entry and metainfo against
# their validators, and the installed programs run for real.
#   check_installed.sh tree BUILD_DIR    install the build into a folder of its own, then check it
#   check_installed.sh programs PREFIX   check only the programs under PREFIX/bin
set -euo pipefail
mode=$1
if [ "$mode" = tree ]; then
  build=$2
  # A run beside this one, of the same build, installs into its own.
  prefix=$(mktemp -d)
  trap 'rm -rf "$prefix"' EXIT
else
  prefix=$2
fi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
display="$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/on-display.sh"

check_programs() {
  local bin=$1/bin
  [[ "$("$bin/tolmira-cli" --version)" =~ ^tolmira-cli\ [0-9]+(\.[0-9]+)+$ ]] || fail "tolmira-cli --version"

  # The calculator in a real window under a virtual X display, closed with Esc as a user would.
  # The script runs on a display of its own and takes the program as its argument, so it is
  # quoted whole.
  # shellcheck disable=SC2016
  "$display" bash -c '
    QT_QPA_PLATFORM=xcb "$1" & app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tolmira\$" | head -n 1)
    [ -n "$window" ] || { kill $app; echo "no calculator window"; exit 1; }
    xdotool windowfocus --sync "$window" key Escape
    for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
    if kill -0 $app 2>/dev/null; then kill $app; echo "Esc did not close it"; exit 1; fi
    wait $app' _ "$bin/tolmira" || fail "the installed calculator did not open and close"
  # And on a desktop with a window manager: centring, decoration, the keyboard's way to the menu;
  # under two that frame windows each their own way.
  for wm in jwm openbox; do
    TOLMIRA_WINDOW_MANAGER=$wm "$display" bash "$(dirname "${BASH_SOURCE[0]}")/check_window.sh" \
      "$bin/tolmira" || fail "the calculator on a desktop under $wm"
  done
}

if [ "$mode" = tree ]; then
  cmake --install "$build" --prefix "$prefix" >/dev/null
  id=org.tolmira.Tolmira
  for file in bin/tolmira bin/tolmira-cli \
      share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
      share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
      share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
      share/man/man1/tolmira.1 share/man/man1/tolmira-cli.1 \
      share/bash-completion/completions/tolmira-cli share/zsh/vendor-completions/_tolmira-cli \
      share/fish/vendor_completions.d/tolmira-cli.fish \
      share/doc/tolmira/html/index.html share/doc/tolmira/html/calculator.html \
      share/doc/tolmira/html/style.css; do
    [ -s "$prefix/$file" ] || fail "missing $file"
  done
  [ -x "$prefix/bin/tolmira" ] || fail "bin/tolmira is not executable"
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "metainfo"
  grep -q '^Icon=org.tolmira.Tolmira$' "$prefix/share/applications/$id.desktop" \
    || fail "the desktop entry names another icon"
fi
check_programs "$prefix"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed tree under $prefix: all checks passed"
