#!/usr/bin/env bash
# The solver's strength: every seed of a range solved with a budget each, one search per process,
# several at once, under the plain rules, with one redeal, and with cards back from the foundations.
# Prints a Markdown table: won (replay-verified), proven lost (by the search that keeps whole
# positions), undecided, wins a pass claimed that the rules refused on replay (a fault of the
# search, counted rather than dropped), the median and 90th percentile time of the decided deals,
# and the highest peak memory of one search.
#
#   benchmarks/solver/run.sh [SOLVER] [FIRST] [LAST] [BUDGET] [JOBS] [VARIATIONS...]
#
# Defaults: build/tools/solver/morvaine-solver, seeds 0-199, 10 s, 4 at once, all three rule sets
# (plain, redeal, from-foundations). The raw verdict lines are kept in benchmarks/solver/out/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
solver=${1:-$here/../../build/tools/solver/morvaine-solver}
first=${2:-0}
last=${3:-199}
budget=${4:-10}
jobs=${5:-4}
shift $(( $# < 5 ? $# : 5 ))
variations=("$@")
[ ${#variations[@]} -gt 0 ] || variations=(plain redeal from-foundations)
[ -x "$solver" ] || { echo "no solver at $solver: build the morvaine-solver target first" >&2; exit 1; }
mkdir -p "$here/out"
# A copy, so that a rebuild during the run changes nothing.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$solver" "$copy/morvaine-solver"
solver=$copy/morvaine-solver

echo "Seeds $first-$last, $budget s each, $jobs at once, on $(nproc) cores; $(date -u +%Y-%m-%dT%H:%MZ)"
echo
echo "| rules | won (verified) | proven lost | undecided | decided | wins refused on replay | median s (decided) | 90th pct s (decided) | peak MiB |"
echo "|---|---|---|---|---|---|---|---|---|"
for v in "${variations[@]}"; do
    case $v in
        plain) flags="" ;;
        redeal) flags="--redeal" ;;
        from-foundations) flags="--from-foundations" ;;
        *) echo "unknown rule set $v" >&2; exit 1 ;;
    esac
    out="$here/out/$v-$first-$last-${budget}s.txt"
    seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
        "'$solver' --game {} --budget $budget $flags; true" > "$out"
    awk -v rules="$v" '
        { n++ }
        / won in / { won++ }
        / lost, / { lost++ }
        / won in | lost, / {
            match($0, /; [0-9.]+ s,/); t[++d] = substr($0, RSTART + 2, RLENGTH - 5) + 0
        }
        { match($0, /[0-9]+ MiB/); m = substr($0, RSTART, RLENGTH) + 0; if (m > peak) peak = m }
        match($0, /; [0-9]+ win\(s\) refused on replay/) { refused += substr($0, RSTART + 2) + 0 }
        END {
            # insertion sort of the decided times
            for (i = 2; i <= d; i++) { x = t[i]; j = i - 1; while (j > 0 && t[j] > x) { t[j + 1] = t[j]; j-- } t[j + 1] = x }
            med = d ? t[int((d + 1) / 2)] : 0; p90 = d ? t[int(0.9 * d + 0.999)] : 0
            printf "| %s | %d (%.1f %%) | %d | %d | %.1f %% | %d | %.2f | %.2f | %d |\n", rules, won, 100 * won / n,
                   lost, n - won - lost, 100 * (won + lost) / n, refused, med, p90, peak
        }' "$out"
done
