#!/usr/bin/env bash
# Tolmira.chm read back by a reader of its own (libchm's extract_chmLib): it holds every page of
# the book byte for byte, and its title in the code page of its language.
#   check_chm.sh TOLMIRA_CHM BOOK_DIR (the pages as the build wrote them, with the project file)
set -euo pipefail
chm=$1
source_dir=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

extract_chmLib "$chm" "$unpacked" >/dev/null || fail "extract_chmLib cannot read $chm"
# The pages the project file lists, between [FILES] and the next section.
pages=$(sed -n '/^\[FILES\]/,/^\[/p' "$source_dir/tolmira.hhp" | grep -v '^\[' | grep -v '^$')
[ -n "$pages" ] || fail "the project file lists no pages"
for page in $pages; do
  if [ ! -f "$unpacked/$page" ]; then
    fail "the book holds no $page"
  elif ! cmp -s "$unpacked/$page" "$source_dir/$page"; then
    fail "the book's $page differs from the built $page"
  fi
done
# "Tolmira 帮助" in GBK, as a Chinese system's viewer reads the title.
title=$(printf 'Tolmira \xb0\xef\xd6\xfa')
grep -qaF "$title" "$unpacked/#SYSTEM" || fail "the book's title is not Tolmira 帮助 in GBK"

[ "$failures" -eq 0 ] || { echo "$failures check(s) of the CHM failed"; exit 1; }
echo "Tolmira.chm: every page of the book, and its title"
