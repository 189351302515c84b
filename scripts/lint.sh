#!/usr/bin/env bash
# The lint: every check runs, and the script fails naming each one that found something.
#  - shellcheck on the shell scripts;
#  - the format: every C and C++ file as clang-format writes it with .clang-format;
#  - the layering of includes (scripts/check-includes.sh);
#  - clang-tidy, with the checks .clang-tidy names, over every source of the program, the stand-in
#    and the tools in the compile database of BUILD_DIR, on every core. tests/ and benchmarks/ are
#    left out: they took three quarters of its time, and their own runs show their faults.
# Usage: scripts/lint.sh [BUILD_DIR]   (default build, configured first when it has no database)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top" || exit
build=${1:-build}

failed=()

# The files git tracks, or would track, whose names match the extended regular expression $1.
tracked() {
    git ls-files -co --exclude-standard | grep -E "$1" || true
}

shell_scripts() {
    tracked '\.sh$'
    echo .ci/run
}

check_shell() {
    shell_scripts | tr '\n' '\0' | xargs -0 shellcheck --format=gcc
}

check_format() {
    tracked '\.(c|cc|cpp|h|hpp)$' | tr '\n' '\0' |
        xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run -Werror
}

check_includes() {
    scripts/check-includes.sh
}

# The sources of the compile database that clang-tidy looks at, each once, from the top.
tidy_sources() {
    python3 -c '
import json, os, sys
top, database = sys.argv[1], sys.argv[2]
seen = set()
for entry in json.load(open(database)):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), top)
    if path.split("/")[0] in ("tests", "benchmarks") or path.startswith(("..", "build")):
        continue
    if path not in seen:
        seen.add(path)
        print(path)
' "$top" "$build/compile_commands.json"
}

check_tidy() {
    if [ ! -f "$build/compile_commands.json" ]; then
        cmake -S "$top" -B "$build" >/dev/null || return 1
    fi
    local sources
    sources=$(tidy_sources) || return 1
    # clang-tidy's count of the notes it leaves out (those of headers) is left out in turn.
    printf '%s\n' "$sources" | tr '\n' '\0' |
        xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p "$build" \
            2> >(grep -v '^[0-9]* warnings\{0,1\} generated\.$' >&2)
}

check() {
    local name=$1 function=$2
    if "$function"; then
        echo "lint: $name: clean"
    else
        echo "lint: $name: see above" >&2
        failed+=("$name")
    fi
}

check "shellcheck" check_shell
check "format (clang-format --dry-run; clang-format -i FILE mends it)" check_format
check "includes" check_includes
check "clang-tidy" check_tidy

if [ ${#failed[@]} -ne 0 ]; then
    echo "lint: found something in: ${failed[*]}" >&2
    exit 1
fi
