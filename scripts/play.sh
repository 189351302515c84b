#!/usr/bin/env bash
# Installs what is missing, builds the game alone (none of the tests) and starts it in a window of
# the desktop, in the folder it was called from: saved games are written where the player is.
# Arguments go to the game: scripts/play.sh --game 1234
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --game
cmake -S "$top" -B "$top/build" >/dev/null
# The program and all that `cmake --install build` takes besides: morvaine-solver and the icons.
cmake --build "$top/build" --target game -j"$(nproc)"
if [ ! -x "$top/build/shell/morvaine" ]; then
  echo "build/shell/morvaine was not built: is libsdl2-dev installed?" >&2
  exit 1
fi
exec "$top/build/shell/morvaine" "$@"
