#!/usr/bin/env bash
# The include check against a small tree made to order: it passes the doors it should, and names
# each include that breaks a wall.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

put() {  # put FILE LINE...: writes a source file of the given lines
    mkdir -p "$tree/$(dirname "$1")"
    local file=$1
    shift
    printf '%s\n' "$@" >"$tree/$file"
}
expect() {  # expect WHAT STATUS PATTERN: the check's exit status and a line of its report
    local what=$1 status=$2 pattern=$3 output rc
    output=$("$check" "$tree" 2>&1)
    rc=$?
    if [ "$rc" -ne "$status" ] || ! grep -qE -- "$pattern" <<<"$output"; then
        echo "FAILED: $what (status $rc, wanted $status; output below)"
        echo "$output"
        failed=1
    fi
}

put tools/runner/ok.cpp '#include "platform/inspect.h"' '#include "platform/host/headless/headless.h"' \
    '#include "platform/win.h"' '#include "tools/drive/hand.h"'
put tests/view/ok.cpp '#include "platform/host/host.h"' '#include "platform/gdi/surface.h"'
put shell/ok.cpp '#include "platform/win.h"' '#include "model/table.h"'
put platform/user/inside.cpp '#include "platform/user/window_internal.h"'
put tests/platform/own_test.cpp '#include "platform/gdi/gdi_internal.h"'
put platform/host/sdl/host.cpp '#include <SDL.h>' '#include <SDL2/SDL_syswm.h>'
put platform/host/win32/window_list.cpp '#include <windows.h>' '#include "platform/host/win32/native.h"' \
    '#include "platform/gdi/surface.h"'
put platform/host/win32/bridge.cpp '#include "platform/host/host.h"' '#include "platform/host/win32/desktop.h"'
expect "the public doors, the stand-in's own files and the SDL and Windows hosts pass" 0 "check-includes: tools and tests"

put benchmarks/gdi/bad.cpp '#include "platform/gdi/gdi_internal.h"'
expect "a benchmark including GDI's internals" 1 "benchmarks/gdi/bad.cpp:1:.*platform/gdi/gdi_internal.h"
rm "$tree/benchmarks/gdi/bad.cpp"

put tests/e2e/bad.cpp '#include "../../platform/user/window_internal.h"'
expect "an end-to-end test reaching an internal header by a relative path" 1 "tests/e2e/bad.cpp:1:.*platform/user/window_internal.h"
rm "$tree/tests/e2e/bad.cpp"

put tools/monkey/bad.h '  #  include <platform/kernel/kernel_internal.h>'
expect "a tool including the kernel's internals with spaces and angle brackets" 1 "tools/monkey/bad.h:1:"
rm "$tree/tools/monkey/bad.h"

put view/bad.cpp '#include "platform/inspect.h"'
expect "the game including more of the stand-in than win.h" 1 "view/bad.cpp:1:.*platform/win.h"
rm "$tree/view/bad.cpp"

put model/bad.cpp '#include <SDL2/SDL.h>'
expect "the game including SDL" 1 "model/bad.cpp:1:.*only platform/host/sdl/"
rm "$tree/model/bad.cpp"

put tests/sdl/bad_test.cpp '#include "SDL_video.h"'
expect "a test of the SDL host including SDL itself" 1 "tests/sdl/bad_test.cpp:1:"
rm "$tree/tests/sdl/bad_test.cpp"

# The Windows host's words and the stand-in's never meet in one file.
windows_cases=(
    "platform/user/bad.cpp|#include <windows.h>|only the Windows host's win32/ folders|the stand-in including Windows' own header"
    "model/bad.cpp|#include <WinUser.h>|only the Windows host's win32/ folders|the game including a Windows header in another case"
    "platform/host/win32/bad.cpp|#include <windows.h>\n#include \"platform/win.h\"|platform/win.h brings the stand-in's|a Windows file including win.h"
    "platform/kernel/win32/bad.cpp|#include <windows.h>\n#include \"platform/host/host.h\"|platform/host/host.h brings the stand-in's|a Windows file including host.h, which brings win.h"
    "platform/host/win32/bad.h|#include \"platform/win.h\"|platform/win.h brings the stand-in's|a header of the Windows host including win.h"
)
for case in "${windows_cases[@]}"; do
    IFS='|' read -r file lines pattern what <<<"$case"
    mkdir -p "$tree/$(dirname "$file")"
    printf '%b\n' "$lines" >"$tree/$file"
    expect "$what" 1 "$file:[0-9]+:.*$pattern"
    rm "$tree/$file"
done

exit "$failed"
