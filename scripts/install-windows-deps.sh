#!/usr/bin/env bash
# Installs, through apt-get, what building the Windows program needs (Debian's MinGW-w64 cross
# compiler, zip, ImageMagick for its icon) and, with --wine, what running it under Wine needs
# (wine, wine64), skipping what is present. Fails, saying what could not be installed, when apt-get
# cannot install it. Run as root or as a user who may use sudo.
#   scripts/install-windows-deps.sh [--wine]
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix zip imagemagick)
case "${1:-}" in
"") ;;
--wine) packages+=(wine wine64 xvfb xdotool) ;;
*)
  echo "install-windows-deps.sh: unknown option $1 (scripts/install-windows-deps.sh [--wine])" >&2
  exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get update -q || ! "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "install-windows-deps.sh: apt-get could not install ${missing[*]}" >&2
  exit 1
fi
