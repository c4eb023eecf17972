# shellcheck shell=bash
# Sourced by the scripts that run the Windows programs under Wine: the project's one Wine
# environment (wine.env) in a prefix of the caller's.

# Exports the environment with WINEPREFIX set to PREFIX.
#   tolmira_wine_environment PREFIX
tolmira_wine_environment() {
  local line
  while IFS= read -r line; do
    case $line in
      [A-Z]*=*) export "${line?}" ;;
    esac
  done <"$(dirname "${BASH_SOURCE[0]}")/wine.env"
  export WINEPREFIX=$1
}
