#!/usr/bin/env bash
# Builds the game for today's Windows: BUILD_DIR/morvaine.exe (default build-windows), 64-bit and
# statically linked, with nothing beside it but morvaine-solver.exe, and
# BUILD_DIR/morvaine-windows.zip holding both with the licence and the credits. Installs what is
# missing first (Debian's MinGW-w64 cross compiler: scripts/install-windows-deps.sh); the
# generators of the pictures, fonts and icon are built natively, in the build folder `build`, and
# run from there, as for the web build.
#   scripts/build-windows.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
dir=${1:-build-windows}
jobs=$(nproc)

scripts/install-deps.sh
scripts/install-windows-deps.sh

cmake -S "$top" -B "$top/build" >/dev/null
cmake --build "$top/build" --target fontgen cardgen morvaine_won_table morvaine_icon_png -j"$jobs"

cmake -S "$top" -B "$top/$dir/tree" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$top/platform/host/win32/mingw-toolchain.cmake" \
  -DMORVAINE_NATIVE_TOOLS="$top/build/morvaine-native-tools.cmake" >/dev/null
# The checks of the Windows files are built with them, for the test command to run under Wine.
cmake --build "$top/$dir/tree" --target morvaine morvaine-solver windows_files_test -j"$jobs"

cp "$top/$dir/tree/shell/morvaine.exe" "$top/$dir/tree/tools/solver/morvaine-solver.exe" "$top/$dir/"
# What the programs load is Windows' own: any other DLL would have to lie beside them.
for exe in "$dir/morvaine.exe" "$dir/morvaine-solver.exe"; do
  foreign=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' |
    grep -viE '^(kernel32|user32|gdi32|msvcrt|advapi32|shell32|psapi)\.dll$' || true)
  if [ -n "$foreign" ]; then
    echo "build-windows: $exe needs DLLs Windows does not have: $foreign" >&2
    exit 1
  fi
done

rm -f "$dir/morvaine-windows.zip"
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
mkdir "$staging/Morvaine"
cp "$dir/morvaine.exe" "$dir/morvaine-solver.exe" "$staging/Morvaine/"
cp LICENSE "$staging/Morvaine/LICENSE.txt"
cp CREDITS "$staging/Morvaine/CREDITS.txt"
(cd "$staging" && zip -q -9 -r - Morvaine) >"$dir/morvaine-windows.zip"
echo "The Windows program is $dir/morvaine.exe; $dir/morvaine-windows.zip ($(stat -c %s "$dir/morvaine-windows.zip") bytes) holds it with the solver, the licence and the credits."
