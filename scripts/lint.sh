#!/usr/bin/env bash
# The lint: every check runs, and the script fails naming each one that found something.
#  - shellcheck on the shell scripts;
#  - the format: every C and C++ file as clang-format writes it with .clang-format;
#  - the layering of includes (scripts/check-includes.sh).
# Usage: scripts/lint.sh
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top" || exit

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

if [ ${#failed[@]} -ne 0 ]; then
    echo "lint: found something in: ${failed[*]}" >&2
    exit 1
fi
