#!/usr/bin/env bash
# Installs what the web build and its browser tests need, if missing: Debian's emscripten,
# Chromium and stb, the source packages the libraries are compiled from, and the npm packages
# of tools/web/package-lock.json (puppeteer-core, which drives the system's Chromium).
set -euo pipefail
cd "$(dirname "$0")"

packages=(emscripten chromium libstb-dev dpkg-dev nodejs)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
# npm comes with nodejs from some sources and as its own package from Debian's.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
./fetch-sources.sh ../../build-web/sources
