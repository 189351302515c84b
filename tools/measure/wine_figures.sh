#!/usr/bin/env bash
# Times the Windows program under Wine on a private Xvfb: from its start to its first window (the
# notice) mapped, and its peak resident memory (the Wine process's, as Linux counts it) once the
# notice is taken and the main window has dealt. A warm-up start first, then ROUNDS starts; prints
# the medians. Asserts nothing: Wine is not Windows, and the machine may be busy.
#   tools/measure/wine_figures.sh [EXE] [ROUNDS]   (default build-windows/morvaine.exe, 5)
set -euo pipefail
exe=$(realpath "${1:-build-windows/morvaine.exe}")
rounds=${2:-5}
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
wineboot -i >/dev/null 2>&1 || true

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

starts=() peaks=()
for round in $(seq 0 "$rounds"); do
  rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Morvaine"
  begun=$(date +%s%N)
  (cd "$work" && exec wine "$exe" --game 4242 >/dev/null 2>&1) &
  until [ -n "$(visible 'FREEWARE NOTICE')" ]; do sleep 0.01; done
  mapped=$(date +%s%N)
  xdotool windowfocus --sync "$(visible 'FREEWARE NOTICE')"
  xdotool key Return
  until [ -n "$(visible 'Morvaine \(Forty Thieves\)')" ]; do sleep 0.05; done
  sleep 1
  pid=$(pgrep -f 'morvaine\.exe' | head -1)
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  wineserver -k 2>/dev/null || true
  wait 2>/dev/null || true
  [ "$round" -eq 0 ] && continue  # the warm-up
  starts+=($(((mapped - begun) / 1000000)))
  peaks+=("$peak")
done
echo "under Wine $(wine --version), $rounds rounds after a warm-up:"
echo "  start to the first window mapped: $(printf '%s\n' "${starts[@]}" | median) ms (median)"
echo "  peak resident memory: $(printf '%s\n' "${peaks[@]}" | median | awk '{printf "%.1f", $1 / 1024}') MB (median)"
