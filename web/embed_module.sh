#!/bin/sh
# Writes the module into a script, as base64, for a page opened from a folder: a browser fetches
# nothing from file://, but it runs a script beside the page.
set -eu
module=$1
out=$2
{
  printf '// The core module for a page opened from a folder; written by the build, not by hand.\n'
  printf 'globalThis.tolmiraModuleBase64 = "'
  base64 -w0 "$module"
  printf '";\n'
} > "$out.tmp"
mv "$out.tmp" "$out"
