#!/usr/bin/env bash
# Puts every Debian 12 package Sippora needs to build, test, benchmark and run.
# Idempotent: asks apt only for what is missing and refreshes the package lists
# only when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libqt6opengl6-dev
  qt6-charts-dev qt6-svg-dev qt6-multimedia-dev libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  time xvfb xauth x11-utils imagemagick fonts-liberation fonts-dejavu-core
  poppler-utils
  gramps
  appstream desktop-file-utils dpkg-dev
  wine64 g++-mingw-w64-x86-64-posix googletest locales
  clang libclang-rt-14-dev
)

# The Windows tests run Wine under these locales (their ANSI code pages 1252
# and 1251), with UTF-8 file names on the Linux side.
wine_test_locales=(de_DE ru_RU)
ensure_wine_test_locales() {
  for l in "${wine_test_locales[@]}"; do
    if ! locale -a | grep -qx "$l.utf8"; then
      "${sudo_cmd[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
    fi
  done
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

if [ ${#missing[@]} -eq 0 ]; then
  ensure_wine_test_locales
  echo "All packages present."
  exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
ensure_wine_test_locales
