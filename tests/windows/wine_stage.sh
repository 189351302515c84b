#!/usr/bin/env bash
# The test command's Windows stage: installs the cross compiler and Wine, builds the Windows
# program (scripts/build-windows.sh) and plays it under Wine against morvaine-headless
# (tests/windows/wine_test.sh). Skipped, with the reason, where they cannot be installed; a build
# or a check that fails fails the stage.
#   tests/windows/wine_stage.sh NATIVE_BUILD   (the native build that holds morvaine-headless)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
native=${1:-build}

if ! scripts/install-windows-deps.sh --wine; then
  echo "windows: the Wine checks are skipped: the cross compiler or Wine cannot be installed here"
  exit 0
fi
scripts/build-windows.sh build-windows
tests/windows/wine_test.sh build-windows/morvaine.exe \
  build-windows/tree/tests/windows/windows_files_test.exe "$native/tools/runner/morvaine-headless"
