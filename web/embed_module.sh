#!/bin/sh
# Writes the module into a script for a page opened from a folder: a browser fetches nothing from
# file://, but it runs a script beside the page. The copy is gzip'd before base64, so that the
# second copy of the module costs the site about half of what the module does; the page inflates
# it with the browser's own DecompressionStream. -n keeps the bytes the same from build to build.
set -eu
module=$1
out=$2
{
  printf '// The core module, gzip then base64, for a page opened from a folder; written by the build, not by hand.\n'
  printf 'globalThis.tolmiraModuleGzip = "'
  gzip -9 -n -c "$module" | base64 -w0
  printf '";\n'
} > "$out.tmp"
mv "$out.tmp" "$out"
