# bash completion for tolmira-cli
_tolmira_cli() {
  local cur prev command i
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  command=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      solve | code | table) command=${COMP_WORDS[i]}; break ;;
    esac
  done
  if [ -z "$command" ]; then
    mapfile -t COMPREPLY < <(compgen -W "solve code table --help --version -h -V" -- "$cur")
    return
  fi
  case $prev in
    --encoding) mapfile -t COMPREPLY < <(compgen -W "utf8 gbk" -- "$cur"); return ;;
    -f | --format)
      if [ "$command" = table ]; then
        mapfile -t COMPREPLY < <(compgen -W "text csv json" -- "$cur")
      else
        mapfile -t COMPREPLY < <(compgen -W "text json" -- "$cur")
      fi
      return ;;
    -o | --output) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
    --divider)
      [ "$command" = code ] && mapfile -t COMPREPLY < <(compgen -W "1 8 32 auto" -- "$cur")
      [ "$command" = solve ] && mapfile -t COMPREPLY < <(compgen -W "1 8 32" -- "$cur")
      [ "$command" = table ] && mapfile -t COMPREPLY < <(compgen -W "1,8,32 1 8 32" -- "$cur")
      return ;;
    --frame) mapfile -t COMPREPLY < <(compgen -W "8N1 8E1 8O1 8N2 7N1 7E1 7O1 9N1 9E1 9O1" -- "$cur"); return ;;
    --crystal | --brg | --baud | --max-error | --crystal-ppm | --peer-error | --min-margin) return ;;
  esac
  local options link="--frame --crystal-ppm --peer-error --min-margin"
  case $command in
    solve) options="crystal baud brg --crystal --divider --brg --baud --format -f --max-error $link --help -h" ;;
    code) options="--crystal --divider --brg --baud --encoding --output -o --max-error $link --help -h" ;;
    table) options="--crystal --divider --baud --crystals --format -f --max-error $link --help -h" ;;
  esac
  mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}
complete -F _tolmira_cli tolmira-cli
