#!/usr/bin/env bash
# Builds the game for the web browser into a folder of static files, BUILD_DIR/site (default
# build-web/site: index.html, morvaine.js, morvaine.wasm, the service worker sw.js, the manifest
# with its icons, the licence and the credits), which any static file server can serve. Installs
# what is missing first; the generators of the pictures, fonts and icons are built natively, in
# the build folder `build`, and run from there.
#   scripts/build-web.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
dir=${1:-build-web}
scripts/install-deps.sh

cmake -S "$top" -B "$top/build" >/dev/null
cmake --build "$top/build" --target fontgen cardgen morvaine_won_table morvaine_icon_png -j"$(nproc)"

# Debian's emscripten finds its JavaScript tools (acorn) among Debian's Node.js modules, also when
# the Node.js on the PATH is another one.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake -S "$top" -B "$top/$dir" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DMORVAINE_NATIVE_TOOLS="$top/build/morvaine-native-tools.cmake" >/dev/null
cmake --build "$top/$dir" --target morvaine -j"$(nproc)"
echo "The page is in $dir/site: serve that folder (python3 -m http.server -d $dir/site) and open it."
