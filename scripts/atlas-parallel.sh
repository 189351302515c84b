#!/usr/bin/env bash
# Solves a range of the atlas's seeds through GNU parallel, a chunk of 64 seeds a job, on this
# machine or over the hosts of an --sshloginfile, then merges every part into the atlas. The ranges
# of the chunks are independent, so each job is one morvaine-solver --atlas run of its own.
#
#   scripts/atlas-parallel.sh FROM-TO [--budget SECONDS] [--jobs N] [--parts DIR] [--out FILE]
#                             [--solver PATH] [--sshloginfile FILE]
#
# Defaults: a budget of 1 s, one job per core (on each host), data/atlas.parts, data/atlas.txt and
# build/tools/solver/morvaine-solver. With --sshloginfile (GNU parallel's format; ":" is this
# machine) the solver is copied to each host, the jobs run in a folder of their own there, and each
# part comes back into --parts; a host must be able to run the same binary. On this machine a part
# that is already whole is kept; a remote host solves every chunk it is given.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() {
    sed -n '5,6p' "$0" | sed 's/^# *//' >&2
    exit 2
}
[ $# -ge 1 ] || usage
range=$1
shift
budget=1 jobs=100% parts=$top/data/atlas.parts out=$top/data/atlas.txt
solver=$top/build/tools/solver/morvaine-solver remote=()
while [ $# -gt 0 ]; do
    [ $# -ge 2 ] || usage
    case $1 in
        --budget) budget=$2 ;;
        --jobs) jobs=$2 ;;
        --parts) parts=$2 ;;
        --out) out=$2 ;;
        --solver) solver=$2 ;;
        --sshloginfile)
            # The solver goes to each host and each part comes back; a job runs in a folder of its
            # own there, removed after it.
            remote=(--sshloginfile "$2" --basefile morvaine-solver --workdir ... --return 'parts/{3}'
                --cleanup)
            ;;
        *) usage ;;
    esac
    shift 2
done
if ! [[ $range =~ ^([0-9]+)-([0-9]+)$ ]] || ((10#${BASH_REMATCH[1]} > 10#${BASH_REMATCH[2]})) ||
    ((10#${BASH_REMATCH[2]} > 65535)); then
    echo "atlas-parallel: FROM-TO is a range of game numbers, 0 to 65535" >&2
    exit 2
fi
first=$((10#${BASH_REMATCH[1]})) last=$((10#${BASH_REMATCH[2]}))
command -v parallel >/dev/null || {
    echo "atlas-parallel: GNU parallel is not installed (the Debian package parallel)" >&2
    exit 1
}
[ -x "$solver" ] || {
    echo "atlas-parallel: no solver at $solver: build the morvaine-solver target first" >&2
    exit 1
}
mkdir -p "$parts"
parts=$(cd "$parts" && pwd)

# The jobs run in a staging folder: a copy of the solver, so that a rebuild changes nothing, and
# parts/, which here leads to the parts folder and on a remote host is where a job's part is made.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$solver" "$stage/morvaine-solver"
ln -s "$parts" "$stage/parts"
cd "$stage"

# One line per chunk: its first seed, its last, the name of its part.
for ((start = first; start <= last; start = end + 1)); do
    end=$(((start / 64 + 1) * 64 - 1))
    ((end <= last)) || end=$last
    printf '%d %d %05d-%05d.txt\n' "$start" "$end" "$start" "$end"
done | parallel --will-cite --colsep ' ' --jobs "$jobs" --halt never "${remote[@]}" \
    ./morvaine-solver --atlas '{1}-{2}' --budget "$budget" --parts parts --no-merge ||
    failed=$?
if [ -n "${failed:-}" ]; then
    echo "atlas-parallel: $failed jobs failed; the parts that are done stay in $parts" >&2
    exit 1
fi
./morvaine-solver --merge --parts "$parts" --out "$out"
