#!/usr/bin/env bash
# check.sh WHAT SOURCE_DIR BUILD_DIR: checks one of the files that install the program on a desktop.
# Exits 77 (skipped), saying why, when the checking tool is not installed (scripts/install-deps.sh
# installs it).
set -euo pipefail
what=$1 src=$2 build=$3
needs() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "skipped: $1 is not installed (scripts/install-deps.sh installs $2)"
    exit 77
  fi
}
case $what in
  desktop-entry)
    needs desktop-file-validate desktop-file-utils
    desktop-file-validate "$src/packaging/morvaine.desktop"
    ;;
  metainfo)
    needs appstreamcli appstream
    appstreamcli validate --no-net "$src/packaging/io.github.morvaine.morvaine.metainfo.xml"
    ;;
  manual)
    needs man man-db
    # Every warning of the formatter is a fault of the page.
    for page in morvaine.6 morvaine-solver.6; do
      warnings=$(man --warnings -l -Tutf8 "$src/packaging/$page" 2>&1 >/dev/null)
      if [ -n "$warnings" ]; then echo "$page: $warnings"; exit 1; fi
    done
    # The pages as a reader sees them, without the overstrikes of bold and underline; read to their
    # ends, so that no writer of the pipe is cut off by a reader that stopped at the first match.
    man -l -Tutf8 "$src/packaging/morvaine.6" 2>/dev/null | sed 's/.\x08//g' | grep -- "--winnable" >/dev/null
    man -l -Tutf8 "$src/packaging/morvaine-solver.6" 2>/dev/null | sed 's/.\x08//g' | grep -- "--saved FILE" >/dev/null
    ;;
  install)
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for f in bin/morvaine bin/morvaine-solver share/applications/morvaine.desktop \
             share/metainfo/io.github.morvaine.morvaine.metainfo.xml \
             share/man/man6/morvaine.6 share/man/man6/morvaine-solver.6 \
             share/doc/morvaine/LICENSE share/doc/morvaine/CREDITS \
             share/icons/hicolor/32x32/apps/morvaine.png share/icons/hicolor/128x128/apps/morvaine.png; do
      if [ ! -f "$prefix/$f" ]; then echo "cmake --install did not install $f"; exit 1; fi
    done
    # Installed stripped, the programs keep no symbols for a debugger.
    rm -rf "${prefix:?}"/*
    cmake --install "$build" --prefix "$prefix" --strip >/dev/null
    for program in morvaine morvaine-solver; do
      if readelf -S "$prefix/bin/$program" | grep -q '\.debug_info'; then
        echo "cmake --install --strip left $program unstripped"; exit 1
      fi
    done
    ;;
  *)
    echo "unknown check $what" >&2
    exit 2
    ;;
esac
