#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window of the desktop.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/install-deps.sh
scripts/build.sh build
if [ ! -x build/morvaine ]; then
  echo "The game is not playable yet: build/morvaine does not exist." >&2
  exit 1
fi
exec build/morvaine "$@"
