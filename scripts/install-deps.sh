#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that Morvaine needs, skipping what is present. Run
# as root or as a user who may use sudo.
#   scripts/install-deps.sh --game    what building, installing and running the game needs
#   scripts/install-deps.sh [--tests] that and what the tests, the lint, the web page and the
#                                     fuzzers need (the test command's)
set -euo pipefail

tier=tests
case "${1:---tests}" in
--game) tier=game ;;
--tests) ;;
*)
  echo "install-deps.sh: unknown option $1 (--game or --tests)" >&2
  exit 2 ;;
esac

# The game: its compiler and build, its libraries, and what its pictures and fonts are made from.
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libx11-dev libxext-dev libpng-dev libfreetype-dev nlohmann-json3-dev
  librsvg2-bin kdegames-card-data-kf5 fonts-wine
)
if [ "$tier" = tests ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core imagemagick xvfb xdotool x11-utils openbox parallel
    desktop-file-utils appstream man-db weston
    clang libclang-rt-14-dev clang-tidy clang-format shellcheck
    emscripten chromium nodejs
  )
  # npm comes with some builds of Node.js; Debian's Node.js has it apart.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The page's test drives the system's Chromium with the npm packages of tests/web, at the versions
# its package-lock.json records.
install_page_test_packages() {
  local web
  web=$(cd "$(dirname "$0")/../tests/web" && pwd)
  # node_modules keeps a copy of the lock file it was installed from.
  if ! cmp -s "$web/package-lock.json" "$web/node_modules/.installed-from-lock" 2>/dev/null; then
    echo "Installing the page test's npm packages in tests/web"
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error &&
      cp package-lock.json node_modules/.installed-from-lock)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  if [ "$tier" = tests ]; then install_page_test_packages; fi
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
if [ "$tier" = tests ]; then install_page_test_packages; fi
