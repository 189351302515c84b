#!/usr/bin/env bash
# side_by_side.sh: the real program next to the patience games of the desktop, measured the same
# way under one private Xvfb, interleaved (each round runs every peer once, the first round being a
# warm-up), and their medians printed side by side with the ratios to the first peer found.
#
#   tools/measure/side_by_side.sh [--runs N] [--steps N] [--idle SECONDS] [--program PATH]
#                                 [--only PEER,...] [--compare PATH]
#
# Peers: Morvaine at scale 1 and at scale 2, with --compare another build of it at scale 1 (`earlier`),
# and, where installed, Aisleriot's Forty Thieves (`sol`)
# and KPatience's Forty & Eight (`kpat`); a peer that is not installed is skipped. Each window is
# made 800 x 600. Figures:
#   start      exec to the first window mapped (Morvaine: its notice), in ms
#   peak       peak resident memory with a game showing, after the drag, in MB
#   drag prog  processor time of the program per 100 pointer steps carrying a card, in ms
#   drag X     the X server's processor time in the same steps, in ms
#   idle       processor time of the program over the idle period, in ms
# and, once a round, the X server's time for the same pointer steps with no program at all: the part
# of `drag X` that moving the pointer costs whatever the program.
# For Morvaine at scale 1 (and the earlier build) it then times, per action, the program and the X server together: a
# stock turn, a click on a column's top card, Undo and Redo from the menu by keyboard, New, and a
# menu opened and closed. `--only morvaine` measures the program alone. MEASURE_SHOTS=DIR saves
# each peer's window as it starts. Processor times are summed over all threads from /proc/PID/task/*/schedstat.
# Run as root, it runs every peer as the unprivileged user nobody, as a desktop runs its programs
# (some libraries keep no cache for root: libX11 its compiled Compose table). Each peer's cache
# folder (XDG_CACHE_HOME) is kept from the warm-up on, as a desktop keeps it; its home and settings
# start afresh at every launch.
# The machine may be shared: compare the ratios of one run, not times between runs. Asserts nothing.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
program=$top/build/shell/morvaine
runs=3 steps=500 idle=10 only="" earlier=""
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --only) only=,$2,; shift 2 ;;
    --compare) earlier=$(realpath "$2"); shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool xev xwininfo stdbuf; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
program=$(realpath "$program")
find_game() { PATH=$PATH:/usr/games command -v "$1" 2>/dev/null || true; }
sol=$(find_game sol) kpat=$(find_game kpat)

peers=(morvaine morvaine2)
[ -n "$earlier" ] && peers+=(earlier)
[ -n "$sol" ] && peers+=(aisleriot) || echo "Aisleriot (sol) is not installed: skipped"
if [ -n "$kpat" ] && command -v dbus-run-session >/dev/null; then peers+=(kpatience)
else echo "KPatience (kpat, with dbus-run-session) is not installed: skipped"; fi
if [ -n "$only" ]; then
  chosen=()
  for peer in "${peers[@]}"; do [[ $only == *",$peer,"* ]] && chosen+=("$peer"); done
  peers=("${chosen[@]}")
fi

work=$(mktemp -d)
as_user=() owner=""
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  owner=nobody
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chmod 755 "$work"
  # A build in a folder that only root may enter is measured as root.
  for build in "$program" ${earlier:+"$earlier"}; do
    if ! "${as_user[@]}" test -x "$build"; then
      echo "nobody cannot run $build: every peer runs as root" >&2
      owner="" as_user=()
      break
    fi
  done
fi
xvfb_pid="" game_pid="" xev_pid=""
stop_game() {
  # KPatience's session bus ends with KPatience: the game goes first, then what started it.
  if [ -n "${pid:-}" ] && [ "$pid" != "$game_pid" ]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then wait "$game_pid" 2>/dev/null || true; fi
  game_pid="" pid=""
}
cleanup() {
  stop_game
  if [ -n "$xev_pid" ]; then kill "$xev_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

# Processor time of every thread of a process so far, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Waits until process $1 has used under a millisecond of processor time in half a second.
quiet() {
  local before after
  after=$(cpu_ns "$1")
  for _ in $(seq 60); do
    before=$after
    sleep 0.5
    after=$(cpu_ns "$1")
    (( after - before < 1000000 )) && return 0
  done
}
# The visible window of process $1 whose name contains $2; prints its id.
window_of() {
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == *"$2"* ]] && { echo "$w"; return 0; }
    done
    sleep 0.05
  done
  echo "no window named $2" >&2
  return 1
}
# The pid of the game itself: KPatience runs under dbus-run-session.
game_process() {
  if [ "$1" = kpatience ]; then
    for _ in $(seq 100); do
      local child
      child=$(pgrep -P "$game_pid" -x kpat || true)
      [ -n "$child" ] && { echo "$child"; return 0; }
      sleep 0.05
    done
    return 1
  fi
  echo "$game_pid"
}

# Per peer: where a column's top card and a far point of the cloth lie in the 800 x 600 window.
declare -A card_at far_at
card_at[morvaine]="39 337" far_at[morvaine]="715 73"
card_at[morvaine2]="78 674" far_at[morvaine2]="1430 146"
card_at[earlier]=${card_at[morvaine]} far_at[earlier]=${far_at[morvaine]}
card_at[aisleriot]="39 400" far_at[aisleriot]="715 230"
card_at[kpatience]="128 300" far_at[kpatience]="400 450"

# Starts peer $1 and leaves start (exec to the first window mapped, ms), game_pid, pid and window
# set, with the table showing.
launch() {
  local peer=$1 home="$work/home-$1" cache="$work/cache-$1" line t0 t1
  rm -rf "$home"
  mkdir -p "$home/config" "$home/runtime" "$cache"
  chmod 700 "$home/runtime" "$cache"
  [ -n "$owner" ] && chown -R "$owner" "$home" "$cache"
  rm -f "$work/maps"
  mkfifo "$work/maps"
  stdbuf -oL xev -root -event substructure >"$work/maps" 2>/dev/null &
  xev_pid=$!
  exec 4<"$work/maps"
  sleep 0.2
  t0=$EPOCHREALTIME
  case $peer in
    morvaine | morvaine2 | earlier)
      (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$cache" \
        MORVAINE_SCALE=$([ "$peer" = morvaine2 ] && echo 2 || echo 1) \
        exec "${as_user[@]}" "$([ "$peer" = earlier ] && echo "$earlier" || echo "$program")" >/dev/null 2>&1) & ;;
    aisleriot)
      (HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$cache" XDG_RUNTIME_DIR="$home/runtime" \
        exec "${as_user[@]}" "$sol" --variation=forty-thieves >/dev/null 2>&1) & ;;
    kpatience)
      (HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$cache" XDG_RUNTIME_DIR="$home/runtime" \
        exec "${as_user[@]}" dbus-run-session -- "$kpat" --gametype fortyeight --start 1 >/dev/null 2>&1) & ;;
  esac
  game_pid=$!
  t1=""
  while read -r -t 20 line <&4; do
    [[ $line == MapNotify* ]] && { t1=$EPOCHREALTIME; break; }
  done
  exec 4<&-
  kill "$xev_pid" 2>/dev/null || true
  wait "$xev_pid" 2>/dev/null || true
  xev_pid=""
  pid=$(game_process "$peer")
  case $peer in
    morvaine | morvaine2 | earlier)
      xdotool windowfocus --sync "$(window_of "$pid" "FREEWARE NOTICE")" key Return
      window=$(window_of "$pid" "Morvaine (Forty Thieves)")
      sleep 3.5 ;;  # the splash stays 3 seconds, then the first deal is painted
    aisleriot) window=$(window_of "$pid" "Forty Thieves") ;;
    kpatience) window=$(window_of "$pid" "KPatience") ;;
  esac
  local side=800 high=600
  [ "$peer" = morvaine2 ] && side=1600 high=1200
  xdotool windowsize --sync "$window" "$side" "$high" 2>/dev/null || xdotool windowsize "$window" "$side" "$high"
  sleep 1
  quiet "$pid"
  start=-
  [ -n "$t1" ] && start=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }')
  if [ -n "${MEASURE_SHOTS:-}" ] && command -v import >/dev/null; then
    mkdir -p "$MEASURE_SHOTS"
    import -window "$window" "$MEASURE_SHOTS/$peer.png" 2>/dev/null || true
  fi
}

# Carries the top card of a column to the far point and back, leg by leg; prints the program's and
# the X server's processor time per 100 steps, in ms.
drag() {
  local peer=$1 cx cy fx fy leg_steps=50 i leg step x y p0 x0 p1 x1
  read -r cx cy <<<"${card_at[$peer]}"
  read -r fx fy <<<"${far_at[$peer]}"
  xdotool mousemove --window "$window" "$cx" "$cy" mousedown 1
  quiet "$pid"
  local moves=()
  for ((i = 1; i <= steps; i++)); do
    leg=$(((i - 1) / leg_steps)) step=$(((i - 1) % leg_steps + 1))
    if ((leg % 2 == 0)); then
      x=$((cx + (fx - cx) * step / leg_steps)) y=$((cy + (fy - cy) * step / leg_steps))
    else
      x=$((fx + (cx - fx) * step / leg_steps)) y=$((fy + (cy - fy) * step / leg_steps))
    fi
    moves+=(mousemove --window "$window" "$x" "$y" sleep 0.005)
  done
  p0=$(cpu_ns "$pid") x0=$(cpu_ns "$xvfb_pid")
  xdotool "${moves[@]}"
  quiet "$pid"
  p1=$(cpu_ns "$pid") x1=$(cpu_ns "$xvfb_pid")
  [ -n "${MEASURE_DEBUG:-}" ] && echo "debug $pid $p0 $p1 xvfb $xvfb_pid $x0 $x1" >&2
  xdotool mouseup 1
  quiet "$pid"
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v n="$steps" \
    'BEGIN { printf "%.1f %.1f\n", p / 1e6 * 100 / n, x / 1e6 * 100 / n }'
}

# The X server's processor time per 100 of the same steps over the bare root window, in ms.
pointer_alone() {
  local root i x0 x1 moves=()
  root=$(xwininfo -root | awk '/Window id/ { print $4 }')
  for ((i = 1; i <= steps; i++)); do moves+=(mousemove --window "$root" $((100 + i % 600)) $((100 + i % 250)) sleep 0.005); done
  x0=$(cpu_ns "$xvfb_pid")
  xdotool "${moves[@]}"
  x1=$(cpu_ns "$xvfb_pid")
  awk -v x=$((x1 - x0)) -v n="$steps" 'BEGIN { printf "%.1f\n", x / 1e6 * 100 / n }'
}

# The program's processor time while it waits for nothing, in ms.
idle_time() {
  local a b
  a=$(cpu_ns "$pid")
  sleep "$idle"
  b=$(cpu_ns "$pid")
  awk -v d=$((b - a)) 'BEGIN { printf "%.1f\n", d / 1e6 }'
}

peak_mb() { awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' "/proc/$pid/status"; }

# Morvaine's actions, each repeated `reps` times.
declare -a actions=(stock click undo redo new menu)
reps=20
# Sets `keys` to xdotool's steps for action $1, the pointer's aimed at window $2.
action_keys() {
  local i
  keys=()
  case $1 in
    stock) for ((i = 0; i < reps; i++)); do keys+=(mousemove --window "$2" 40 194 click 1 sleep 0.05); done ;;
    click) for ((i = 0; i < reps; i++)); do keys+=(mousemove --window "$2" 39 337 click 1 sleep 0.05); done ;;
    undo) for ((i = 0; i < reps; i++)); do keys+=(key alt+g u sleep 0.05); done ;;
    redo) for ((i = 0; i < reps; i++)); do keys+=(key alt+g d sleep 0.05); done ;;
    new) for ((i = 0; i < reps; i++)); do keys+=(key alt+g n sleep 0.05); done ;;
    menu) for ((i = 0; i < reps; i++)); do keys+=(key alt+g sleep 0.05 key Escape Escape sleep 0.05); done ;;
  esac
}
# Prints the program's and the X server's processor time per action $1, in ms, together.
action_time() {
  local p0 x0 p1 x1 keys
  action_keys "$1" "$window"
  xdotool windowfocus --sync "$window"
  quiet "$pid"
  p0=$(cpu_ns "$pid") x0=$(cpu_ns "$xvfb_pid")
  xdotool "${keys[@]}"
  quiet "$pid"
  p1=$(cpu_ns "$pid") x1=$(cpu_ns "$xvfb_pid")
  [ -n "${MEASURE_DEBUG:-}" ] && echo "debug $pid $p0 $p1 xvfb $xvfb_pid $x0 $x1" >&2
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v n="$reps" 'BEGIN { printf "%.2f %.2f\n", p / 1e6 / n, x / 1e6 / n }'
}

declare -A results  # "peer figure" -> the values of the measured rounds, space-separated
record() { results["$1 $2"]="${results["$1 $2"]:-} $3"; }

for ((round = 0; round <= runs; round++)); do
  alone=$(pointer_alone)
  ((round > 0)) && record pointer dragx "$alone"
  for peer in "${peers[@]}"; do
    launch "$peer"
    read -r drag_prog drag_x <<<"$(drag "$peer")"
    peak=$(peak_mb)
    quiet "$pid"
    idle_ms=$(idle_time)
    if ((round > 0)); then
      record "$peer" start "$start"
      record "$peer" peak "$peak"
      record "$peer" dragp "$drag_prog"
      record "$peer" dragx "$drag_x"
      record "$peer" idle "$idle_ms"
    fi
    if [[ $peer == morvaine || $peer == earlier ]] && ((round > 0)); then
      for a in "${actions[@]}"; do
        read -r ap ax <<<"$(action_time "$a")"
        record "$peer" "act-$a-p" "$ap"
        record "$peer" "act-$a-x" "$ax"
      done
    fi
    stop_game
    sleep 0.5
  done
  ((round == 0)) && echo "warm-up round done" || echo "round $round of $runs done"
done

median() { tr ' ' '\n' <<<"$1" | grep -v '^$' | grep -v '^-$' | sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f\n", a / b }'; }

echo
echo "Medians of $runs interleaved runs, $steps drag steps, ${idle} s idle; ratio = Morvaine / peer."
printf "%-22s" "figure"
for peer in "${peers[@]}"; do printf "%12s" "$peer"; done
for peer in "${peers[@]:2}"; do printf "%14s" "1 / $peer"; done
echo
for figure in start peak dragp dragx idle; do
  case $figure in
    start) label="start, ms" ;;
    peak) label="peak resident, MB" ;;
    dragp) label="drag /100, prog ms" ;;
    dragx) label="drag /100, X ms" ;;
    idle) label="idle ${idle} s, ms" ;;
  esac
  printf "%-22s" "$label"
  declare -A m=()
  for peer in "${peers[@]}"; do
    m[$peer]=$(median "${results["$peer $figure"]:-}")
    printf "%12s" "${m[$peer]}"
  done
  for peer in "${peers[@]:2}"; do printf "%14s" "$(ratio "${m[morvaine]}" "${m[$peer]}")"; done
  echo
done
printf "%-22s%12s\n" "drag /100, X ms, pointer alone" "$(median "${results["pointer dragx"]:-}")"
printf "%-22s%12s\n" "scale 2 / scale 1, drag prog" "$(ratio "$(median "${results["morvaine2 dragp"]:-}")" "$(median "${results["morvaine dragp"]:-}")")"
printf "%-22s%12s\n" "scale 2 / scale 1, drag X" "$(ratio "$(median "${results["morvaine2 dragx"]:-}")" "$(median "${results["morvaine dragx"]:-}")")"
echo
echo "Morvaine, processor time per action, ms (program, X server; then the earlier build's):"
for a in "${actions[@]}"; do
  printf "  %-8s %8s %8s" "$a" "$(median "${results["morvaine act-$a-p"]:-}")" "$(median "${results["morvaine act-$a-x"]:-}")"
  [ -n "$earlier" ] && printf "   %8s %8s" "$(median "${results["earlier act-$a-p"]}")" "$(median "${results["earlier act-$a-x"]}")"
  echo
done
