#!/usr/bin/env bash
# The completions written from the option table load in bash, zsh and fish, and each shell
# completes a command, an option and an option's choice from them.
#   check_completions.sh COMPLETIONS_DIR
set -euo pipefail
completions=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What each shell offers for a command line, the word being completed last; one match a line.
offered_by_bash() {
  local words
  read -r -a words <<<"$1"
  [[ $1 == *" " ]] && words+=("")
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tolmira_cli
           printf "%s\n" "${COMPREPLY[@]}"' _ "$completions/tolmira-cli.bash" "${words[@]}"
}
offered_by_zsh() { zsh -f "$here/zsh_complete.zsh" "$completions" "$1"; }
offered_by_fish() {
  # shellcheck disable=SC2016 # fish expands its own $argv
  fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$completions/tolmira-cli.fish" "$1" |
    cut -f1
}

# The command line typed, and a match it must offer.
cases=(
  "tolmira-cli so|solve"
  "tolmira-cli code --enc|--encoding"
  "tolmira-cli table -|--crystals"
  "tolmira-cli code --encoding g|gbk"
  "tolmira-cli table --format c|csv"
  "tolmira-cli code --divider a|auto"
  "tolmira-cli solve b|brg"
)
bash -c 'source "$1"; complete -p tolmira-cli' _ "$completions/tolmira-cli.bash" >/dev/null ||
  fail "bash does not register the completion"
for shell in bash zsh fish; do
  for case in "${cases[@]}"; do
    line=${case%|*}
    wanted=${case#*|}
    # (grep reads a variable, not a pipe: with pipefail an early grep -q would fail the pipe.)
    offered=$("offered_by_$shell" "$line" 2>&1) || fail "$shell failed on '$line': $offered"
    grep -qxF -- "$wanted" <<<"$offered" ||
      fail "$shell offers for '$line': $(tr '\n' ' ' <<<"$offered"), not $wanted"
  done
done
# A choice of one command is not offered for another.
offered=$(offered_by_fish "tolmira-cli solve --format c")
! grep -qx csv <<<"$offered" || fail "fish offers csv for solve's --format"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "completions: bash, zsh and fish complete commands, options and choices"
