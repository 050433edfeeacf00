#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and looks at itself with.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-multimedia-dev qt6-translations-l10n
  libqt6opengl6-dev libgl-dev
  qt6-charts-dev
  libcurl4-openssl-dev libpcre2-dev zlib1g-dev libcpp-httplib-dev libssl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-xlrd
  unicode-data
  xvfb xauth x11-apps xdotool imagemagick fonts-wqy-microhei
  librsvg2-bin desktop-file-utils appstream dpkg-dev fakeroot file
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
