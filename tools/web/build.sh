#!/usr/bin/env bash
# Builds the web target into build-web/site/: the page, the game and engine as bramblo.js and
# bramblo.wasm, and the built content as one data package. The libraries the engine uses are
# compiled for WebAssembly from Debian's source packages (tools/web/fetch-sources.sh fetches them
# at install time); the content is the desktop build's (build/content), built here if needed.
set -euo pipefail
cd "$(dirname "$0")/../.."

export NODE_PATH=/usr/share/nodejs
web=build-web
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

tools/web/fetch-sources.sh "$web/sources"
tools/web/build-deps.sh "$web/sources" "$web/deps"

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja >/dev/null
fi
cmake --build build --target content -j "$jobs" >/dev/null

PKG_CONFIG_LIBDIR="$PWD/$web/deps/lib/pkgconfig" PKG_CONFIG_PATH="" \
  emcmake cmake -S . -B "$web/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$PWD/$web/deps" -DCMAKE_CXX_FLAGS="-isystem $PWD/$web/deps/include" \
  -DRapidJSON_DIR="$PWD/$web/deps/lib/cmake/RapidJSON" >/dev/null
cmake --build "$web/cmake" -j "$jobs"

site="$web/site"
mkdir -p "$site"
cp "$web/cmake/host/web/bramblo.js" "$web/cmake/host/web/bramblo.wasm" tools/web/index.html "$site/"
rm -rf "$site/Parents"
cp -r build/content/Parents "$site/Parents"
if [ ! -f "$site/content.data" ] || [ -n "$(find build/content -newer "$site/content.data" -print -quit)" ]; then
  python3 /usr/share/emscripten/tools/file_packager.py "$site/content.data" --preload build/content@/content \
    --js-output="$site/content.js" --no-heap-copy >/dev/null
fi
echo "web: the page is $site/index.html"
