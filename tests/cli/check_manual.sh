#!/usr/bin/env bash
# The manual pages, tolmira-cli's as written from its option table, render without a warning
# and show their sections and every option of the table.
#   check_manual.sh MAN_DIR TOLMIRA_CLI
set -euo pipefail
man_dir=$1
cli=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in "$man_dir"/tolmira.1 "$man_dir"/tolmira-cli.1; do
  warnings=$(groff -k -ww -z -man -Tutf8 "$page" 2>&1) || fail "groff could not read $page"
  [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
  shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" 2>&1 >/dev/null) \
    || fail "man -l could not show $page"
  [ -z "$shown" ] || fail "man warns about $page: $shown"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -l "$page")
  grep -q "DESCRIPTION" <<<"$rendered" || fail "$page shows no description"
done
grep -q "Tolmira $("$cli" --version | cut -d' ' -f2)" <<<"$rendered" ||
  fail "the tolmira-cli page does not carry the program's version"
# (The generated entries are checked by eye once; here only that they made it in at all.)
synopsis=$(sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' <<<"$rendered")
for command in $("$cli" --help | sed -n 's/^\(usage:\|      \) tolmira-cli \([a-z]*\) .*/\2/p'); do
  grep -q "tolmira-cli $command" <<<"$synopsis" || fail "the tolmira-cli page's synopsis leaves out $command"
  grep -qE "^ {7}$command( |$)" <<<"$rendered" || fail "the tolmira-cli page's commands leave out $command"
done
for option in --crystal --max-error --encoding --min-margin --version; do
  grep -qE -- "^ +(-[a-zA-Z], )?$option( |$)" <<<"$rendered" || fail "the tolmira-cli page does not show $option"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "manual pages: all checks passed"
