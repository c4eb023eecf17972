#!/usr/bin/env bash
# The manual pages render without a warning, and the shell completions load and complete.
#   check_docs.sh MAN_DIR COMPLETIONS_DIR
set -euo pipefail
man_dir=$1
completions=$2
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
grep -q -- "--max-error" <<<"$rendered" || fail "the tolmira-cli page does not show --max-error"

# What bash offers after the given words; the last word is the one being completed.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tolmira_cli
           printf "%s\n" "${COMPREPLY[@]}"' _ "$completions/tolmira-cli.bash" "$@"
}
bash -c 'source "$1"; complete -p tolmira-cli' _ "$completions/tolmira-cli.bash" >/dev/null \
  || fail "bash does not register the completion"
[ "$(complete_words tolmira-cli so)" = solve ] || fail "bash does not complete the command"
# (grep reads a variable, not a pipe: with pipefail an early grep -q would fail the pipe.)
offered=$(complete_words tolmira-cli code --enc)
grep -qx -- --encoding <<<"$offered" || fail "bash: --encoding"
[ "$(complete_words tolmira-cli code --encoding g)" = gbk ] || fail "bash: the encodings"
offered=$(complete_words tolmira-cli table -f "")
grep -qx csv <<<"$offered" || fail "bash: the table's formats"
offered=$(complete_words tolmira-cli solve "")
grep -qx brg <<<"$offered" || fail "bash: the solve targets"
if command -v zsh >/dev/null; then zsh -n "$completions/_tolmira-cli" || fail "zsh syntax"; fi
if command -v fish >/dev/null; then fish -n "$completions/tolmira-cli.fish" || fail "fish syntax"; fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "manual pages and completions: all checks passed"
