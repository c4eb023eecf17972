# Sourced by the build scripts: installs the Debian packages that are missing, with apt-get, as
# root or through sudo. Nothing is fetched when everything is there already.

TOLMIRA_PACKAGES=(
  cmake make g++ gcc pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  fonts-arphic-uming
  # for the installed-tree checks: validators and a virtual X display with a keyboard
  desktop-file-utils appstream xvfb xauth xdotool
)

tolmira_install_missing() {
  local missing=() package
  for package in "${TOLMIRA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}
