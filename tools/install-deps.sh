#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the content pipeline and the tests need, if missing,
# and then what the web build needs (tools/web/install-deps.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3 python3-numpy python3-pil
  libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libpugixml-dev libpng-dev zlib1g-dev libfreetype-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev
  librsvg2-bin vorbis-tools sox fonts-comfortaa
  xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/web/install-deps.sh"
