#!/usr/bin/env bash
# Hint latency: every 10th table along the solver's own lines and along lines of random legal moves
# of the first COUNT won deals of the atlas, each searched as a hint searches (2 s of processor
# time, 256 MiB), JOBS at once. Prints the median and 90th percentile time, the share decided
# within the 2 s, and the highest peak memory, for each kind of line and for all; the raw lines are
# kept in benchmarks/hint/out/.
#   benchmarks/hint/run.sh [COUNT] [JOBS]      (defaults: 200 deals, 4 at once)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$here/../..
count=${1:-200}
jobs=${2:-4}
tool=$top/build/benchmarks/hint/hint_latency
[ -x "$tool" ] || { echo "no $tool: build the hint_latency target first" >&2; exit 1; }
mkdir -p "$here/out"
share=$(( (count + jobs - 1) / jobs ))
for j in $(seq 0 $((jobs - 1))); do
    "$tool" "$top/data/atlas.txt" $((j * share)) "$share" >"$here/out/part$j.txt" &
done
wait
cat "$here/out"/part*.txt >"$here/out/all.txt"
python3 - "$here/out/all.txt" <<'PY'
import sys
rows = [l.split() for l in open(sys.argv[1]) if l.strip()]
def figures(name, rs):
    if not rs: return
    t = sorted(float(r[3]) for r in rs)
    decided = sum(1 for r in rs if r[4] != 'unknown')
    def pct(p): return t[min(len(t) - 1, int(p * len(t)))]
    print(f"| {name} | {len(rs)} | {pct(0.5):.3f} | {pct(0.9):.3f} | {100.0 * decided / len(rs):.1f} % | {max(float(r[5]) for r in rs):.0f} |")
print("| tables | searched | median s | 90th pct s | decided within 2 s | peak MiB |")
print("|---|---|---|---|---|---|")
figures("along the solver's lines", [r for r in rows if r[0] == 'line'])
figures("along random legal moves", [r for r in rows if r[0] == 'random'])
figures("all", rows)
PY
