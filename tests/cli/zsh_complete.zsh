#!/usr/bin/env zsh
# Prints what zsh offers for a command line, one match a line, as an interactive zsh with the
# completion system loaded from DIR would offer it on Tab.
#   zsh -f zsh_complete.zsh DIR 'tolmira-cli code --enc'
emulate -L zsh
dir=$1 line=$2
matches=$(mktemp)
zmodload zsh/zpty
zpty completer zsh -f -i
# The inner shell records every match that a completion function adds, and then exits.
zpty -w completer "PS1='' PS2=''; fpath=(${(q)dir} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w completer "compadd() {
  if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\\ * ]]; then builtin compadd \"\$@\"; return; fi
  local -a hits; builtin compadd -A hits \"\$@\"; print -rl -- \$hits >> ${(q)matches}
  builtin compadd \"\$@\"
}"
zpty -w completer "zstyle ':completion:*' list-prompt ''; zstyle ':completion:*' menu no"
zpty -w completer "comppostfuncs=(_recorded); _recorded() { print -r -- '<done>' >> ${(q)matches} }"
zpty -w completer "bindkey '^I' complete-word"
zpty -n -w completer "$line"$'\t'
# Wait for the completion to finish, at most ten seconds.
for i in {1..100}; do
  grep -q '^<done>$' $matches 2>/dev/null && break
  sleep 0.1
done
zpty -d completer
grep -v '^<done>$' $matches || :
rm -f $matches
