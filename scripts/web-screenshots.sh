#!/usr/bin/env bash
# Takes the page's screenshots anew (docs/web.png at 1x, docs/web@2x.png at 2x) in the tests'
# own headless Chromium, from the site that scripts/web.sh builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
if [ ! -f build/web/site/index.html ] || [ ! -d tests/web/node_modules ]; then
  ./scripts/web.sh
fi
TOLMIRA_SITE="$root/build/web/site" node tests/web/take_screenshots.mjs "$root/docs"
