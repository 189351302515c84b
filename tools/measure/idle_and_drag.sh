#!/usr/bin/env bash
# idle_and_drag.sh: the real program's processor use on a private Xvfb: while it waits for input,
# and while the button carries a card over the table for a number of pointer steps.
#
#   tools/measure/idle_and_drag.sh [PROGRAM] [IDLE_SECONDS] [DRAG_STEPS]
#
# PROGRAM defaults to build/shell/morvaine. Needs Xvfb and xdotool. Prints figures, asserts none.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$top/build/shell/morvaine}
idle_seconds=${2:-5}
drag_steps=${3:-500}
# The large cards' table, in client coordinates: column 0's top card of four, and a point in the
# foundation row on no foundation; the client area starts below the menu band.
card_x=39 card_y=318 far_x=715 far_y=54 menu_band=19
leg_steps=50

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
program=$(realpath "$program")

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb writes the number it took once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/config"
(cd "$work" && XDG_CONFIG_HOME="$work/config" MORVAINE_SCALE=1 exec "$program" >"$work/log" 2>&1) &
game_pid=$!

# Waits for the program's visible window named $1; prints its id.
window_named() {
  for _ in $(seq 200); do
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  echo "no window named $1" >&2
  return 1
}

# The program's processor time so far, in clock ticks (utime + stime of /proc/PID/stat).
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$game_pid/stat"; }
tick_hz=$(getconf CLK_TCK)
ms() { echo $(( $1 * 1000 / tick_hz )); }

# Waits until the program has used no processor time for half a second.
quiet() {
  local before after
  after=$(ticks)
  while :; do
    before=$after
    sleep 0.5
    after=$(ticks)
    [ "$before" = "$after" ] && return 0
  done
}

notice=$(window_named "FREEWARE NOTICE")
xdotool windowfocus --sync "$notice" key Return
main=$(window_named "Morvaine (Forty Thieves)")
sleep 4  # the splash stays 3 seconds, then the first deal is painted
quiet

start=$(ticks)
sleep "$idle_seconds"
idle=$(( $(ticks) - start ))
rss=$(awk '/VmRSS/ { print $2, $3 }' "/proc/$game_pid/status")

# The card carried back and forth between its column and the far point, leg by leg.
xdotool mousemove --window "$main" "$card_x" $((card_y + menu_band)) mousedown 1
quiet
moves=()
for ((i = 1; i <= drag_steps; i++)); do
  leg=$(( (i - 1) / leg_steps )) step=$(( (i - 1) % leg_steps + 1 ))
  if (( leg % 2 == 0 )); then
    from_x=$card_x from_y=$card_y to_x=$far_x to_y=$far_y
  else
    from_x=$far_x from_y=$far_y to_x=$card_x to_y=$card_y
  fi
  x=$(( from_x + (to_x - from_x) * step / leg_steps ))
  y=$(( from_y + (to_y - from_y) * step / leg_steps ))
  moves+=(mousemove --window "$main" "$x" $((y + menu_band)) sleep 0.005)
done
start=$(ticks)
began=$(date +%s%N)
xdotool "${moves[@]}"
quiet
drag=$(( $(ticks) - start ))
took=$(( ($(date +%s%N) - began) / 1000000 ))
xdotool mouseup 1

echo "program:          $program"
echo "resident memory:  $rss after the first deal"
echo "idle, no input:   $(ms "$idle") ms of processor time in $idle_seconds s" \
     "($idle ticks at $tick_hz Hz)"
echo "drag steps:       $drag_steps, given in $took ms"
echo "drag:             $(ms "$drag") ms of processor time ($drag ticks)," \
     "about $(( $(ms "$drag") * 1000 / drag_steps )) us a step"
