#!/usr/bin/env bash
# Builds zlib, libpng, FreeType and pugixml for WebAssembly from Debian's source packages into
# PREFIX (static libraries, headers, CMake and pkg-config files). A library already built is kept.
# FreeType keeps only what TrueType fonts need (its other drivers would add half its size) and
# uses this zlib, not a copy of its own.
set -euo pipefail

sources_dir=$(cd "${1:?usage: build-deps.sh SOURCES PREFIX}" && pwd)
prefix=${2:?usage: build-deps.sh SOURCES PREFIX}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
work_dir="$prefix/../deps-build"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

build() {
  local name=$1 source=$2
  shift 2
  [ -f "$prefix/$name.built" ] && return 0
  rm -rf "${work_dir:?}/$name"
  emcmake cmake -S "$source" -B "$work_dir/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work_dir/$name.log" 2>&1
  cmake --build "$work_dir/$name" -j "$jobs" >>"$work_dir/$name.log" 2>&1
  cmake --install "$work_dir/$name" >>"$work_dir/$name.log" 2>&1
  touch "$prefix/$name.built"
}

# zlib's own configure script: Debian's source leaves out the files its CMake list names.
build_zlib() {
  [ -f "$prefix/zlib.built" ] && return 0
  rm -rf "${work_dir:?}/zlib"
  cp -r "$sources_dir/zlib/tree" "$work_dir/zlib"
  (cd "$work_dir/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j "$jobs" libz.a && emmake make install) >"$work_dir/zlib.log" 2>&1
  touch "$prefix/zlib.built"
}

mkdir -p "$work_dir"
build_zlib
build libpng "$sources_dir/libpng1.6/tree" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cp "$(dirname "$0")/ftmodule.h" "$sources_dir/freetype/tree/include/freetype/config/ftmodule.h"
build freetype "$sources_dir/freetype/tree" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
build pugixml "$sources_dir/pugixml/tree" -DPUGIXML_BUILD_TESTS=OFF

# Header-only libraries come from the system's packages, linked in one by one: the system's own
# include folder must not be on the WebAssembly compiler's path.
mkdir -p "$prefix/include" "$prefix/lib/cmake/RapidJSON"
ln -sfn /usr/include/rapidjson "$prefix/include/rapidjson"
ln -sfn /usr/include/stb "$prefix/include/stb"
echo "set(RAPIDJSON_INCLUDE_DIRS \"$prefix/include\")" >"$prefix/lib/cmake/RapidJSON/RapidJSONConfig.cmake"
