#!/usr/bin/env bash
# Fetches the Debian 12 source packages of the libraries the web build compiles for WebAssembly
# (zlib, libpng, FreeType, pugixml) into DIR, unless they are there already. apt reads a private
# configuration that adds bookworm's deb-src lines, so the system's sources stay as they are.
set -euo pipefail

sources_dir=${1:?usage: fetch-sources.sh DIR}
packages=(zlib libpng1.6 freetype pugixml)

mkdir -p "$sources_dir"
sources_dir=$(cd "$sources_dir" && pwd)
missing=()
for package in "${packages[@]}"; do
  [ -f "$sources_dir/$package.ready" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

apt_root="$sources_dir/apt"
mkdir -p "$apt_root/lists/partial" "$apt_root/archives/partial" "$apt_root/sources.list.d"
cat >"$apt_root/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
apt_options=(
  -o "Dir::Etc::sourcelist=$apt_root/sources.list"
  -o "Dir::Etc::sourceparts=$apt_root/sources.list.d"
  -o "Dir::State::Lists=$apt_root/lists"
  -o "Dir::Cache::Archives=$apt_root/archives"
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" update -qq
for package in "${missing[@]}"; do
  rm -rf "${sources_dir:?}/$package"
  mkdir -p "$sources_dir/$package"
  (cd "$sources_dir/$package" && apt-get "${apt_options[@]}" source -qq --download-only "$package/bookworm" >/dev/null &&
     dpkg-source --no-check -x ./*.dsc tree >/dev/null)
  touch "$sources_dir/$package.ready"
done
