#!/usr/bin/env bash
# Checks the Debian packages as a release engineer would, on a machine where they may be
# installed and removed (CI's): lintian, the hardening of both programs, that tolmira-cli needs no
# Qt, that both install and start, and that removing them leaves no file behind. Needs root or
# sudo for the install.
#   check_packages.sh TOLMIRA_DEB TOLMIRA_CLI_DEB
set -euo pipefail
gui_deb=$(realpath "$1")
cli_deb=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../scripts/deps.sh
source "$here/../../scripts/deps.sh"
tolmira_install_missing lintian devscripts
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# lintian, pedantic: no error and no warning (information and pedantic notes are shown).
changes=${gui_deb%.deb}.changes
lintian --pedantic --allow-root --fail-on error,warning "$changes" || fail "lintian"

# Hardening, with Debian 12's flags: position-independent, stack protector, fortify, full RELRO,
# bind-now. Control-flow protection is not asked for: Debian 12's C library start files carry no
# IBT/SHSTK note, so no program linked with them can. tolmira-cli calls no libc function that
# fortify can check (its copies go into buffers whose size only the running program knows, and
# readlink's and read's sizes, a board's record read into a buffer of its own, are proved at
# compile time), so fortify is not asked of it either; the list of its unprotected functions is
# held to those instead.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$gui_deb" "$unpacked"
dpkg-deb -x "$cli_deb" "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/tolmira" || fail "hardening of tolmira"
hardening-check --nocfprotection --nofortify "$unpacked/usr/bin/tolmira-cli" \
  || fail "hardening of tolmira-cli"
unprotected=$(hardening-check -v --nocfprotection --nofortify "$unpacked/usr/bin/tolmira-cli" \
  | sed -n 's/^\tunprotected: //p' | sort | tr '\n' ' ')
[ "$unprotected" = "memcpy memmove memset read readlink " ] \
  || fail "tolmira-cli calls unprotected functions beyond the expected ones: $unprotected"

# tolmira-cli alone needs the C and C++ runtimes only: nothing of Qt, not even through them.
depends=$(dpkg-deb -f "$cli_deb" Depends)
echo "tolmira-cli depends on: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | sort | tr '\n' ' ')
[ "$names" = "libc6 libgcc-s1 libstdc++6 " ] || fail "tolmira-cli depends on more than the runtimes"
# shellcheck disable=SC2086  # the names are words
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $names | grep -v '^ ' | sort -u)
if grep -qi 'qt' <<<"$closure"; then fail "tolmira-cli pulls in Qt: $(grep -i qt <<<"$closure")"; fi
dpkg-deb -f "$gui_deb" Depends | grep -q "tolmira-cli (= " || fail "tolmira does not depend on tolmira-cli"
# The help book goes with the window, whole and uncompressed, where F1 looks for it.
gui_files=$(dpkg-deb -c "$gui_deb")
for page in index calculator about table number integer code cli; do
  grep -q "\./usr/share/doc/tolmira/html/$page\.html$" <<<"$gui_files" || fail "tolmira does not ship $page.html"
done
if dpkg-deb -c "$cli_deb" | grep -q '/html/'; then fail "tolmira-cli ships the help book"; fi

# Installed: both start; the files they brought are all gone after a purge.
tolmira_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$cli_deb" "$gui_deb"
files=$(dpkg -L tolmira tolmira-cli | sort -u)
bash "$here/../install/check_installed.sh" programs /usr || fail "the installed programs"
tolmira_as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q tolmira tolmira-cli
left=""
while read -r path; do
  [ -n "$path" ] && [ -e "$path" ] && [ ! -d "$path" ] && left+="$path "
done <<<"$files"
[ -z "$left" ] || fail "removing the packages left files behind: $left"
if dpkg-query -W tolmira tolmira-cli >/dev/null 2>&1; then fail "the packages are still known"; fi

[ "$failures" -eq 0 ] || { echo "$failures package check(s) failed"; exit 1; }
echo "packages: lintian clean, hardened, tolmira-cli free of Qt, installed, run and removed cleanly"
