#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every test: once in a plain
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
scripts/install-deps.sh

jobs=$(nproc)
scripts/build.sh build
(cd build && ctest --output-on-failure -j"$jobs")

# The game in a web page, played in headless Chromium and compared with morvaine-headless.
web_missing=""
command -v node >/dev/null || web_missing="Node.js is not installed (the Debian package nodejs)"
command -v chromium >/dev/null || web_missing="Chromium is not installed (the Debian package chromium)"
command -v emcc >/dev/null || web_missing="emscripten is not installed (the Debian package emscripten)"
if [ -n "$web_missing" ]; then
  echo "web: the page's test is skipped: $web_missing"
else
  scripts/build-web.sh build-web
  node --test tests/web/page.test.mjs
fi

# The Windows program under Wine on Xvfb, compared with morvaine-headless (skipped, with the
# reason, where the cross compiler or Wine cannot be installed).
tests/windows/wine_stage.sh build

scripts/build.sh build-asan -DMORVAINE_SANITIZE=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp" \
  ctest --output-on-failure -j"$jobs")

# The saved-game reader under libFuzzer (clang, with the sanitizers): a short run from a seed
# corpus of real saved games.
CC=clang CXX=clang++ cmake -S "$top" -B build-fuzz -DMORVAINE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target saved_game_fuzzer saved_game_seeds profile_text_fuzzer script_fuzzer -j"$jobs"
rm -rf build-fuzz/seeds && mkdir -p build-fuzz/seeds
build-fuzz/tests/history/fuzz/saved_game_seeds build-fuzz/seeds 64
build-fuzz/tests/history/fuzz/saved_game_fuzzer -max_total_time=30 -max_len=60000 build-fuzz/seeds
echo "fuzz: the saved-game reader ran 30 seconds with no finding"

# The settings text's reader and editor, and the runner's script parser: short runs from a few
# seeds of their own.
rm -rf build-fuzz/seeds-ini build-fuzz/seeds-script && mkdir -p build-fuzz/seeds-ini build-fuzz/seeds-script
printf 'Variation\n[morvai_f]\r\nVariation=3\r\n\r\n[other]\r\nkey = value\r\n' > build-fuzz/seeds-ini/settings
printf 'drag 564 317 115 300 8\n' > build-fuzz/seeds-script/drag
printf 'type caf\303\251 \342\202\254\n' > build-fuzz/seeds-script/type
printf 'key shift+Tab\n' > build-fuzz/seeds-script/key
build-fuzz/tests/platform/kernel/fuzz/profile_text_fuzzer -max_total_time=30 -max_len=4096 build-fuzz/seeds-ini
echo "fuzz: the settings reader and editor ran 30 seconds with no finding"
build-fuzz/tests/e2e/fuzz/script_fuzzer -max_total_time=30 -max_len=512 build-fuzz/seeds-script
echo "fuzz: the runner's script parser ran 30 seconds with no finding"
