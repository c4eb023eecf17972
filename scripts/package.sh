#!/usr/bin/env bash
# Installs what is missing and builds the Debian packages the Debian way, with debhelper and
# dpkg-buildpackage, from a copy of the source under build/package (dpkg-buildpackage writes its
# results beside the source tree). Prints the paths of the two packages, tolmira-cli's last.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
tolmira_install_missing dpkg-dev debhelper fakeroot file

version=$(sed -n 's/^project(Tolmira VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
changelog=$(cd "$root" && dpkg-parsechangelog -S Version)
if [ "$version" != "$changelog" ]; then
  echo "debian/changelog is at $changelog, the project at $version: add a changelog entry" >&2
  exit 1
fi

work="$root/build/package"
source_dir="$work/tolmira-$version"
rm -rf "$work"
mkdir -p "$source_dir"
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$source_dir" -xf -
(cd "$source_dir" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
arch=$(dpkg --print-architecture)
for package in tolmira tolmira-cli; do
  deb="$work/${package}_${version}_${arch}.deb"
  [ -f "$deb" ] || { echo "dpkg-buildpackage made no $deb" >&2; exit 1; }
  echo "$deb"
done
