#!/usr/bin/env bash
# Times the Windows program under Wine beside the Linux program, on one private Xvfb, by one
# method: from its start to its first window (the notice) shown, and its peak resident memory (the
# process's, as Linux counts it: under Wine, the Wine process that runs the program) once the notice
# is taken and the main window has dealt. A warm-up start of each first, then ROUNDS starts of each,
# interleaved; prints the medians. Each Wine start begins with no Wine server running, as a first
# start after logging in does (with one kept running, Wine waits seconds on the previous start's
# desktop process at each start). Asserts nothing: Wine is not Windows, and the machine may be busy.
#   tools/measure/wine_figures.sh [EXE [LINUX_PROGRAM [ROUNDS]]]
#   (default build-windows/morvaine.exe, build/shell/morvaine, 5)
set -euo pipefail
exe=$(realpath "${1:-build-windows/morvaine.exe}")
linux=$(realpath "${2:-build/shell/morvaine}")
rounds=${3:-5}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 60 display <&3
export DISPLAY=":$display" WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export XDG_CONFIG_HOME="$work/config" MORVAINE_SCALE=1
wineboot -i >/dev/null 2>&1 || true
wineserver -k 2>/dev/null || true

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# One start of COMMAND...: sets `ms` (start to the notice shown) and `kb` (the peak resident
# memory of the largest process whose command line matches PATTERN: the one that runs the game).
measure() {
  local pattern=$1 begun mapped pid
  shift
  rm -rf "$work/config" "$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Morvaine"
  begun=$(date +%s%N)
  (cd "$work" && exec "$@" --game 4242 >/dev/null 2>&1) &
  local started=$!
  until [ -n "$(visible 'FREEWARE NOTICE')" ]; do sleep 0.01; done
  mapped=$(date +%s%N)
  xdotool windowfocus --sync "$(visible 'FREEWARE NOTICE')"
  xdotool key Return
  until [ -n "$(visible 'Morvaine \(Forty Thieves\)')" ]; do sleep 0.05; done
  sleep 1
  kb=0
  local pids
  pids=$(pgrep -f "$pattern" || true)
  for pid in $pids; do
    local hwm
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ "${hwm:-0}" -gt "$kb" ] && kb=$hwm
  done
  # The game ends as a player ends it (Game, Exit), so that Wine sees it end; the processes of
  # this start alone are ended should it not.
  xdotool windowfocus --sync "$(visible 'Morvaine \(Forty Thieves\)')"
  xdotool key alt+g e
  local deadline=$((SECONDS + 30))
  while kill -0 "$started" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
  # shellcheck disable=SC2086  # one id a word
  kill $pids "$started" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  ms=$(((mapped - begun) / 1000000))
}

# This program file's own processes, however Wine writes its path (Z:\work\... or /work/...): never
# another program of the same name.
exe_pattern=$(sed -e 's/[][().*+?^$|{}]/\\&/g' -e 's|/|[/\\\\]|g' <<<"${exe#/}")
wine_starts=() wine_peaks=() linux_starts=() linux_peaks=()
for round in $(seq 0 "$rounds"); do
  measure "$exe_pattern" wine "$exe"
  [ "$round" -eq 0 ] || { wine_starts+=("$ms") wine_peaks+=("$kb"); }
  measure "^$linux" "$linux"
  [ "$round" -eq 0 ] || { linux_starts+=("$ms") linux_peaks+=("$kb"); }
done
mb() { median | awk '{printf "%.1f", $1 / 1024}'; }
echo "$rounds rounds after a warm-up, medians; Windows program under $(wine --version), each start starting its Wine server; Linux program on X11:"
echo "  start to the first window shown: $(printf '%s\n' "${wine_starts[@]}" | median) ms under Wine, $(printf '%s\n' "${linux_starts[@]}" | median) ms on Linux"
echo "  peak resident memory: $(printf '%s\n' "${wine_peaks[@]}" | mb) MB under Wine, $(printf '%s\n' "${linux_peaks[@]}" | mb) MB on Linux"
