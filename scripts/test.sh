#!/usr/bin/env bash
# The test command. Installs what is missing, then runs each stage in turn: the plain build and
# every test, the lint, the game in a web page, the Windows program under Wine, the tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and short runs of the fuzzers. Every stage runs even when one before
# it failed; the end lists each stage that failed, and the command fails if any did. The builds
# turn compiler warnings into errors.
#   scripts/test.sh           every stage
#   scripts/test.sh --quick   the plain build and the fast tests alone (those without the CTest
#                             label `slow`), in a few seconds once built
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top" || exit

quick=0
case "${1:-}" in
"") ;;
--quick) quick=1 ;;
-h | --help)
    sed -n '2,9s/^# \{0,1\}//p' "$0"
    exit 0 ;;
*)
    echo "test.sh: unknown option $1 (scripts/test.sh [--quick])" >&2
    exit 2 ;;
esac

jobs=$(nproc)
# The builds of the test command hold the tests (a missing GoogleTest fails them) and turn
# warnings into errors; a developer's own build does not.
options=(-DMORVAINE_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# --- The stages: each is one function, run by `stage NAME FUNCTION` below. ---

packages() {
    scripts/install-deps.sh --tests
}

plain_build_and_tests() {
    scripts/build.sh build "${options[@]}"
    (cd build && ctest --output-on-failure -j"$jobs")
}

plain_build_and_fast_tests() {
    scripts/build.sh build "${options[@]}"
    (cd build && ctest --output-on-failure -j"$jobs" -LE slow)
}

lint() {
    scripts/lint.sh build
}

# The game in a web page, played in headless Chromium and compared with morvaine-headless.
web_page() {
    local web_missing=""
    command -v node >/dev/null || web_missing="Node.js is not installed (the Debian package nodejs)"
    command -v chromium >/dev/null || web_missing="Chromium is not installed (the Debian package chromium)"
    command -v emcc >/dev/null || web_missing="emscripten is not installed (the Debian package emscripten)"
    if [ -n "$web_missing" ]; then
        echo "web: the page's test is skipped: $web_missing"
        return 0
    fi
    scripts/build-web.sh build-web
    node --test tests/web/page.test.mjs
}

# The Windows program under Wine on Xvfb, compared with morvaine-headless (skipped, with the
# reason, where the cross compiler or Wine cannot be installed).
windows_under_wine() {
    tests/windows/wine_stage.sh build
}

sanitizers() {
    scripts/build.sh build-asan -DMORVAINE_SANITIZE=ON "${options[@]}"
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp" \
        ctest --output-on-failure -j"$jobs")
}

# The saved-game reader, the settings text's reader and editor, and the runner's script parser
# under libFuzzer (clang, with the sanitizers): short runs, from a corpus of real saved games and
# from a few seeds of their own.
fuzzers() {
    CC=clang CXX=clang++ cmake -S "$top" -B build-fuzz -DMORVAINE_FUZZ=ON "${options[@]}" >/dev/null
    cmake --build build-fuzz --target saved_game_fuzzer saved_game_seeds profile_text_fuzzer script_fuzzer -j"$jobs"

    rm -rf build-fuzz/seeds && mkdir -p build-fuzz/seeds
    build-fuzz/tests/history/fuzz/saved_game_seeds build-fuzz/seeds 64
    build-fuzz/tests/history/fuzz/saved_game_fuzzer -max_total_time=30 -max_len=60000 build-fuzz/seeds
    echo "fuzz: the saved-game reader ran 30 seconds with no finding"

    rm -rf build-fuzz/seeds-ini build-fuzz/seeds-script && mkdir -p build-fuzz/seeds-ini build-fuzz/seeds-script
    printf 'Variation\n[morvai_f]\r\nVariation=3\r\n\r\n[other]\r\nkey = value\r\n' >build-fuzz/seeds-ini/settings
    printf 'drag 564 317 115 300 8\n' >build-fuzz/seeds-script/drag
    printf 'type caf\303\251 \342\202\254\n' >build-fuzz/seeds-script/type
    printf 'key shift+Tab\n' >build-fuzz/seeds-script/key
    build-fuzz/tests/platform/kernel/fuzz/profile_text_fuzzer -max_total_time=30 -max_len=4096 build-fuzz/seeds-ini
    echo "fuzz: the settings reader and editor ran 30 seconds with no finding"
    build-fuzz/tests/e2e/fuzz/script_fuzzer -max_total_time=30 -max_len=512 build-fuzz/seeds-script
    echo "fuzz: the runner's script parser ran 30 seconds with no finding"
}

# --- Running them. ---

failed=()
passed=0
# Runs one stage in a subshell that stops at its first failing command, and notes the outcome.
stage() {
    local name=$1 function=$2 status
    echo
    echo "=== $name"
    (
        set -e
        "$function"
    )
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "=== $name: passed"
        passed=$((passed + 1))
    else
        echo "=== $name: FAILED (status $status)"
        failed+=("$name")
    fi
}

stage "packages" packages
if [ "$quick" -eq 1 ]; then
    stage "plain build and fast tests" plain_build_and_fast_tests
else
    stage "plain build and tests" plain_build_and_tests
    stage "lint" lint
    stage "web page" web_page
    stage "Windows under Wine" windows_under_wine
    stage "sanitizers" sanitizers
    stage "fuzzers" fuzzers
fi

echo
if [ ${#failed[@]} -ne 0 ]; then
    echo "test.sh: these stages failed:"
    printf '  %s\n' "${failed[@]}"
fi
echo "stages: $passed passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
