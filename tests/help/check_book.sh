#!/usr/bin/env bash
# The help book as it is built: every page parses, loads nothing from elsewhere and runs no
# script, every link inside it reaches a page and an anchor that exist, every context's page is
# there, and every worked example is what tolmira-cli prints for it today, every message it
# quotes what tolmira-cli says for that text, so that the book cannot drift from the program.
#   check_book.sh BOOK_DIR TOLMIRA_CLI
set -euo pipefail
book=$1
cli=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The pages of the help contexts (core/help.h's BookPage).
for page in index calculator about table crystals number integer code cli; do
  [ -f "$book/$page.html" ] || fail "no page $page.html"
done

ids_of() { xmllint --html --xpath '//@id' "$1" 2>/dev/null | sed -n 's/^ *id="\(.*\)"$/\1/p'; }

for page in "$book"/*.html; do
  name=$(basename "$page")
  errors=$(xmllint --html --noout "$page" 2>&1) || fail "$name does not parse"
  [ -z "$errors" ] || fail "$name: $errors"
  [ "$(xmllint --html --xpath 'count(//script)' "$page")" = 0 ] || fail "$name runs a script"
  # Nothing from the network, nor from outside the book.
  while read -r target; do
    [ -n "$target" ] || continue
    case $target in
      *:* | //* | /*) fail "$name reaches outside the book: $target"; continue ;;
    esac
    file=${target%%#*}
    anchor=
    [[ $target == *"#"* ]] && anchor=${target#*#}
    [ -n "$file" ] || file=$name
    if [ ! -f "$book/$file" ]; then
      fail "$name links to $file, which is not in the book"
    elif [ -n "$anchor" ] && ! ids_of "$book/$file" | grep -qx -- "$anchor"; then
      fail "$name links to $file#$anchor, which has no such anchor"
    fi
  done < <(xmllint --html --xpath '//@href | //@src' "$page" 2>/dev/null |
    sed -n 's/^ *\(href\|src\)="\(.*\)"$/\2/p')

  # The worked examples: the command line in data-cli, the output in the block.
  count=$(xmllint --html --xpath 'count(//pre[@class="example"])' "$page")
  for ((i = 1; i <= count; i++)); do
    args=$(xmllint --html --xpath "string((//pre[@class=\"example\"])[$i]/@data-cli)" "$page")
    shown=$(xmllint --html --xpath "string((//pre[@class=\"example\"])[$i])" "$page")
    read -r -a words <<<"$args"
    printed=$("$cli" "${words[@]}" | tr -d '\r') || fail "$name: tolmira-cli $args failed"
    [ "$printed" = "$shown" ] ||
      fail "$name: the example of 'tolmira-cli $args' is not what it prints:
$(diff <(echo "$shown") <(echo "$printed") || true)"
  done

  # The messages: the command line in data-cli, which tolmira-cli refuses with that message.
  count=$(xmllint --html --xpath 'count(//*[@class="message"])' "$page")
  for ((i = 1; i <= count; i++)); do
    args=$(xmllint --html --xpath "string((//*[@class=\"message\"])[$i]/@data-cli)" "$page")
    shown=$(xmllint --html --xpath "string((//*[@class=\"message\"])[$i])" "$page")
    [ -n "$args" ] || continue
    read -r -a words <<<"$args"
    status=0
    said=$("$cli" "${words[@]}" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "$name: tolmira-cli $args exits with $status, not 2"
    [[ $said == *": $shown" ]] || fail "$name: tolmira-cli $args says '$said', not '$shown'"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the help book failed"
  exit 1
fi
echo "the help book: every page, link and example holds"
