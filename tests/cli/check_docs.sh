#!/usr/bin/env bash
# The manual pages render without a warning, the shell completions load and complete, and the
# option lists of the manual page and of the bash, zsh and fish completions are exactly those
# that tolmira-cli's own --help lists, command by command.
#   check_docs.sh MAN_DIR COMPLETIONS_DIR TOLMIRA_CLI
set -euo pipefail
man_dir=$1
completions=$2
cli=$3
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

# The option lists, each as its sorted names ("--baud --crystal -f ..."), against --help's.
names() {
  grep -oE -- '(^|[^a-zA-Z0-9-])--?[a-z][a-z-]*' | sed 's/^[^-]*//' | sort -u | tr '\n' ' '
}
# The option column of a command's --help (its first 26 columns, where an option is named).
help_options() { "$cli" "$1" --help | grep -E '^  (-[a-z], |    )--' | cut -c1-26 | names; }
# The options offered after "-", by bash.
bash_options() { complete_words tolmira-cli "$1" - | grep '^-' | names; }
# The command's section and the shared options, by zsh.
zsh_options() {
  { sed -n '/^common=(/,/^)/p' "$completions/_tolmira-cli"
    sed -n "/^  $1)/,/;;/p" "$completions/_tolmira-cli"; } | names
}
# The options whose condition names the command or every command, and the unconditional ones,
# by fish.
fish_options() {
  grep -v 'not __fish_seen' "$completions/tolmira-cli.fish" |
    grep -E -- "__fish_seen_subcommand_from ([a-z ]* )?($1|.commands)[ \"]|^complete -c tolmira-cli -[sl] " |
    grep -oE -- ' -(s [a-zA-Z]|l [a-z][a-z-]*)' | sed 's/ -s / -/; s/ -l / --/' | names
}
for command in solve code table; do
  wanted=$(help_options "$command")
  [ -n "$wanted" ] || fail "$command --help lists no options"
  for shell in bash zsh fish; do
    offered=$("${shell}_options" "$command")
    [ "$offered" = "$wanted" ] || fail "$shell completes for $command: $offered; --help lists: $wanted"
  done
done
# The manual page's OPTIONS section: an entry for each option of any command and for
# --version, and no other.
listed=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$man_dir/tolmira-cli.1" | grep -A1 '^\.TP' |
  grep -v '^\.TP\|^--$' | sed 's/\\-/-/g' | names)
every=$({ for command in solve code table; do help_options "$command"; done
          echo "--version -V"; } | tr ' ' '\n' | names)
[ "$listed" = "$every" ] || fail "the manual page lists: $listed; the commands' --help list: $every"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "manual pages and completions: all checks passed"
