#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window of the desktop.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/install-deps.sh
scripts/build.sh build
if [ ! -x build/shell/morvaine ]; then
  echo "build/shell/morvaine was not built: is libsdl2-dev installed?" >&2
  exit 1
fi
exec build/shell/morvaine "$@"
