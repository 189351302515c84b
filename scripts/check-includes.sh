#!/usr/bin/env bash
# Holds three walls of the layering, and fails naming every include that breaks one:
#  1. The runner, the monkey, the end-to-end and view tests and the benchmarks (tools/, tests/e2e/,
#     tests/view/, benchmarks/) see the stand-in only through its public headers: platform/win.h,
#     platform/inspect.h, the headless host's controls and the host interface they are made of, and
#     the replacing writer every program writes its files with.
#  2. The game (model/, history/, view/, shell/, resources/) sees the stand-in through win.h alone.
#  3. Only the SDL host (platform/host/sdl/) includes SDL.
# Usage: scripts/check-includes.sh [TOP]   (TOP: the source tree, by default this script's own)
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"

# The sources to look at: what git tracks, or, where there is no git checkout, every file but the
# build trees at the top and the installed node packages.
list_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -co --exclude-standard
    else
        find . \( -path ./.git -o -path './build*' -o -name node_modules \) -prune -o -type f -print | sed 's|^\./||'
    fi | grep -E '\.(c|cc|cpp|cxx|h|hh|hpp|hxx|inc|ipp|mm)$' || true
}

public='platform/(win\.h|inspect\.h|host/host\.h|host/headless/headless\.h|gdi/surface\.h|files/replacing_writer\.h)'
game='platform/win\.h'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
broken=0

# Every include of a platform or an SDL header, as FILE:LINE:TEXT, read in one pass.
hits=$(list_sources | tr '\n' '\0' |
    xargs -0 -r grep -nHE "${include}((\.\./)*platform/|SDL2?/|SDL[_.a-zA-Z0-9]*\.h)" -- 2>/dev/null || true)

platform_include='[<"](\.\./)*(platform/[^">]*)[">]'
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    text=${hit#*:*:}
    if [[ $text =~ $platform_include ]]; then
        header=${BASH_REMATCH[2]}
        case "$file" in
        tools/* | tests/e2e/* | tests/view/* | benchmarks/*)
            if ! [[ $header =~ ^${public}$ ]]; then
                echo "$hit: $header is internal to the stand-in; use platform/inspect.h" >&2
                broken=1
            fi ;;
        model/* | history/* | view/* | shell/* | resources/*)
            if ! [[ $header =~ ^${game}$ ]]; then
                echo "$hit: $header is internal to the stand-in; the game calls it through platform/win.h" >&2
                broken=1
            fi ;;
        esac
    else
        case "$file" in
        platform/host/sdl/*) ;;
        *)
            echo "$hit: only platform/host/sdl/ includes SDL" >&2
            broken=1 ;;
        esac
    fi
done <<<"$hits"

if [ "$broken" -ne 0 ]; then
    echo "check-includes: the layering is broken (see above)" >&2
    exit 1
fi
echo "check-includes: tools and tests see the stand-in through its public headers, the game through win.h; SDL stays in its host"
