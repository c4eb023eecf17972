#!/usr/bin/env bash
# Installs what is missing, builds the calculator and tolmira-cli and starts the calculator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/build/release/ui/tolmira" "$@"
