# Sourced by the build scripts: installs the Debian packages that are missing, with apt-get, as
# root or through sudo. Nothing is fetched when everything is there already.
# shellcheck shell=bash

TOLMIRA_PACKAGES=(
  cmake make g++ gcc pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libxcb1-dev
  fonts-arphic-uming
  # the rating signs (✓ ! × ★), which the CJK font draws poorly or not at all
  fonts-dejavu-core
  # for the installed-tree checks: validators and a virtual X display with a keyboard
  desktop-file-utils appstream xvfb xauth xdotool
  # and a window manager that honours the standard hints, with the tools that read them
  jwm openbox x11-utils
  # for the scripts' own checks and the closing count read from CTest's JUnit report
  shellcheck libxml2-utils
  # for the manual pages' check
  groff-base man-db
  # for the completions' check: the two shells besides bash
  zsh fish
  # for the self-checking code's build: three more C compilers, one for a 16-bit-int target
  clang tcc sdcc
  # the board's record is JSON, read with this header-only library
  nlohmann-json3-dev
)

# Runs a command as root: directly when we are root, through sudo otherwise.
tolmira_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "This needs root, and neither root nor sudo is available: $*" >&2
    return 1
  fi
}

tolmira_install_missing() {
  local missing=() package
  for package in "${TOLMIRA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing: ${missing[*]}"
  tolmira_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  tolmira_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# Prints "PASSED FAILED" for the JUnit reports given, as CTest and the fuzz run write them.
tolmira_junit_counts() {
  local report tests failures errors passed=0 failed=0
  for report in "$@"; do
    tests=$(xmllint --xpath 'string(/testsuite/@tests)' "$report")
    failures=$(xmllint --xpath 'string(/testsuite/@failures)' "$report")
    errors=$(xmllint --xpath 'string(/testsuite/@errors)' "$report")
    failed=$((failed + ${failures:-0} + ${errors:-0}))
    passed=$((passed + tests - ${failures:-0} - ${errors:-0}))
  done
  echo "$passed $failed"
}
