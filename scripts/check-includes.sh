#!/usr/bin/env bash
# Holds three walls of the layering, and fails naming every include that breaks one:
#  1. The runner, the monkey, the end-to-end and view tests and the benchmarks (tools/, tests/e2e/,
#     tests/view/, benchmarks/) see the stand-in only through its public headers: platform/win.h,
#     platform/inspect.h, the headless host's controls and the host interface they are made of, and
#     the replacing writer every program writes its files with.
#  2. The game (model/, history/, view/, shell/, resources/) sees the stand-in through win.h alone.
#  3. Only the SDL host (platform/host/sdl/) includes SDL.
#  4. Only the Windows host's own files, in folders named win32/, include Windows' headers; the
#     stand-in's names are its own and never come from them.
#  5. A file that includes a Windows header includes none of the stand-in's words (win.h, host.h):
#     of platform/ only the headers made of plain types (gdi/surface.h, common/codepage.h,
#     files/posix_files.h) and the win32/ folders' own headers, which include neither either.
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

windows_header='(windows|windowsx|winbase|winuser|wingdi|winnt|winerror|psapi|shlobj|shellapi|commctrl)\.h'
plain_for_windows='platform/(gdi/surface\.h|common/codepage\.h|files/posix_files\.h|(.*/)?win32/[^/]*\.h)'

# Every include of a platform, an SDL or a Windows header, as FILE:LINE:TEXT, read in one pass.
hits=$(list_sources | tr '\n' '\0' |
    xargs -0 -r grep -inHE "${include}((\.\./)*platform/|SDL2?/|SDL[_.a-zA-Z0-9]*\.h|${windows_header}[>\"])" -- 2>/dev/null || true)
# The files that include a Windows header.
windows_files=$(grep -iE "^[^:]*:[0-9]+:${include#^}${windows_header}[>\"]" <<<"$hits" | cut -d: -f1 | sort -u || true)

platform_include='[<"](\.\./)*(platform/[^">]*)[">]'
while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    text=${hit#*:*:}
    if [[ $text =~ $platform_include ]]; then
        header=${BASH_REMATCH[2]}
        if grep -qxF -- "$file" <<<"$windows_files" || { [[ $file == */win32/*.h ]] && [[ $file == platform/* ]]; }; then
            if ! [[ $header =~ ^${plain_for_windows}$ ]]; then
                echo "$hit: a file of the Windows host speaks Windows' words only: $header brings the stand-in's" >&2
                broken=1
            fi
        fi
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
    elif shopt -s nocasematch; [[ $text =~ $windows_header ]]; then
        shopt -u nocasematch
        case "$file" in
        */win32/*) ;;
        *)
            echo "$hit: only the Windows host's win32/ folders include Windows' headers" >&2
            broken=1 ;;
        esac
    else
        shopt -u nocasematch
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
echo "check-includes: tools and tests see the stand-in through its public headers, the game through win.h; SDL and Windows stay in their hosts"
