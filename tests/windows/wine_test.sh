#!/usr/bin/env bash
# The Windows program under Wine on a virtual X server. First the checks of the Windows files
# (FILES_TEST, in an empty folder); then the program, judged against morvaine-headless with the
# same input: the notice appears and takes Return; `--game 4242` deals the runner's table (the main
# window's client area read back and compared pixel for pixel, at scale 1); a click on the stock
# turns it as in the runner; Save with a typed name writes the runner's bytes; a changed variation
# lands in the settings file under Wine's %APPDATA%. Then again at twice the standard density: the
# program chooses to show each of its pixels as 2 x 2, and the table and the stock's turn are the
# runner's, enlarged. Each wait is for what it needs, with a generous bound.
#   tests/windows/wine_test.sh MORVAINE_EXE FILES_TEST MORVAINE_HEADLESS
set -euo pipefail
exe=$(realpath "$1")
files_test=$(realpath "$2")
runner=$(realpath "$3")
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

screen_w=2560 screen_h=1600  # large enough for the program at twice the density
TITLE="Morvaine (Forty Thieves)"
NOTICE="FREEWARE NOTICE"
BOUND=60  # seconds for any one thing to happen
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# A display of our own: Xvfb picks a free number and tells it.
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t "$BOUND" display <&3 || { echo "wine: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" MORVAINE_SCALE=1
wineboot -i >/dev/null 2>&1 || true
user=$(whoami)
appdata="$WINEPREFIX/drive_c/users/$user/AppData/Roaming"

mkdir -p "$work/files"
(cd "$work/files" && wine "$files_test") || fail "the checks of the Windows files"

# The solver's command beside the program gives the native one's verdict and line for a deal it
# wins at once (the figures after the ';' are the machine's).
solver_exe="$(dirname "$exe")/morvaine-solver.exe"
solver_native="$(dirname "$runner")/../solver/morvaine-solver"
if [ -x "$solver_native" ] && [ -f "$solver_exe" ]; then
  theirs=$("$solver_native" --game 7 --budget 30 | cut -d';' -f1)
  ours=$(wine "$solver_exe" --game 7 --budget 30 | tr -d '\r' | cut -d';' -f1)
  if [ -n "$ours" ] && [ "$ours" = "$theirs" ]; then
    echo "wine: morvaine-solver.exe says what the native solver says: $ours"
  else
    fail "morvaine-solver.exe says '$ours' where the native solver says '$theirs'"
  fi
else
  fail "the solvers to compare are not there: $solver_exe and $solver_native"
fi

# Waits until COMMAND succeeds, for at most BOUND seconds.
wait_for() {
  local what=$1 deadline=$((SECONDS + BOUND))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ]; then
      fail "$what did not happen within $BOUND s"
      return 1
    fi
    sleep 0.2
  done
}
window_of() {  # the visible window of that exact title
  # shellcheck disable=SC2001  # every special character of a regular expression, escaped
  xdotool search --onlyvisible --name "^$(sed 's/[][()\\.*+?^$|{}]/\\&/g' <<<"$1")\$" | head -1
}
shown() { [ -n "$(window_of "$1")" ]; }
gone() { [ -z "$(window_of "$1")" ]; }
# A visible window of the program other than the main window (a dialog, whatever its title).
dialog_shown() { xdotool search --onlyvisible --name '.' | while read -r w; do
  [ "$(xdotool getwindowname "$w")" != "$TITLE" ] && echo "$w"; done | grep -q .; }
keys() {  # keys WINDOW KEY...: XTEST keys into the window given the focus
  xdotool windowfocus --sync "$1"
  shift
  xdotool key --delay 60 "$@"
}
# The client area of the main window (its framebuffer less the menu bar above and the scroll bar
# to the right), as large as the runner's picture REFERENCE, into OUT.
client_area() {
  local window=$1 reference=$2 out=$3 height shot_w shot_h
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  read -r shot_w shot_h < <(identify -format '%w %h' "$reference")
  import -window "$window" -crop "${shot_w}x${shot_h}+0+$((height - shot_h))" +repage "$out"
}
same_picture() {  # same_picture A B: every pixel alike
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "$differing" = "0" ]
}
# Waits until the main window's client area is the runner's picture REFERENCE.
wait_for_picture() {
  local what=$1 window=$2 reference=$3 deadline=$((SECONDS + BOUND))
  until client_area "$window" "$reference" "$work/seen.png" && same_picture "$work/seen.png" "$reference"; do
    if [ $SECONDS -ge $deadline ]; then
      fail "$what: the client area differs from the runner's ($(compare -metric AE "$work/seen.png" "$reference" null: 2>&1) pixels)"
      return 1
    fi
    sleep 0.3
  done
}

# The runner plays the same input: the notice taken with Return, the deal, a click on the stock, a
# save under a typed name. It keeps its settings in a folder of its own.
mkdir -p "$work/runner/config"
(cd "$work/runner" && "$runner" --screen "${screen_w}x${screen_h}" --config-dir config --game 4242 - >/dev/null) <<SCRIPT
key Return
shot deal.png
click 48 150
shot stock.png
key alt+g
key s
type wine.sav
key alt+o
key Return
SCRIPT
for f in deal.png stock.png wine.sav; do
  [ -s "$work/runner/$f" ] || { echo "wine: the runner wrote no $f"; exit 1; }
done

mkdir -p "$work/play"
started=$(date +%s%N)
(cd "$work/play" && exec wine "$exe" --game 4242 >"$work/program.log" 2>&1) &
program=$!
if wait_for "the notice appearing" shown "$NOTICE"; then
  echo "wine: the notice appeared $((($(date +%s%N) - started) / 1000000)) ms after the start"
  keys "$(window_of "$NOTICE")" Return
  wait_for "the notice going at Return" gone "$NOTICE" && echo "wine: the notice took Return"
fi
main=""
wait_for "the main window" shown "$TITLE" && main=$(window_of "$TITLE")
if [ -n "$main" ]; then
  wait_for_picture deal "$main" "$work/runner/deal.png" && echo "wine: --game 4242 deals the runner's table, pixel for pixel"
  eval "$(xdotool getwindowgeometry --shell "$main")"  # X, Y, WIDTH, HEIGHT
  # shellcheck disable=SC2153  # HEIGHT is the window's, from the line above
  menu_rows=$((HEIGHT - $(identify -format '%h' "$work/runner/deal.png")))
  xdotool mousemove --sync $((X + 48)) $((Y + menu_rows + 150)) click 1
  wait_for_picture stock "$main" "$work/runner/stock.png" && echo "wine: a click on the stock turns it as in the runner"
  keys "$main" alt+g s
  wait_for "the name dialog" dialog_shown
  xdotool type --delay 60 wine.sav
  xdotool key alt+o
  if wait_for "the saved game" test -s "$work/play/wine.sav"; then
    sleep 0.5
    if cmp -s "$work/play/wine.sav" "$work/runner/wine.sav"; then
      echo "wine: Save writes the runner's bytes"
    else
      fail "the saved game differs from the runner's"
    fi
  fi
  # The message that says where the game went, taken with Return.
  wait_for "the saved message" shown "wine.sav" && keys "$(window_of wine.sav)" Return
  wait_for "the saved message going" gone "wine.sav"
  # The clipboard both ways: the proposed name copied from the name dialog, the field emptied, and
  # the name pasted twice is the name the game is saved under.
  keys "$main" alt+g s
  wait_for "the name dialog again" dialog_shown
  xdotool key --delay 60 ctrl+c BackSpace ctrl+v ctrl+v alt+o
  doubled=morvsave.000morvsave.000
  if wait_for "the game saved under the name pasted twice" test -s "$work/play/$doubled"; then
    echo "wine: the clipboard takes the name copied and gives it back when pasted"
  fi
  wait_for "the second saved message" shown "$doubled" && keys "$(window_of "$doubled")" Return
  wait_for "the second saved message going" gone "$doubled"
  # A variation changed: the settings file appears under %APPDATA%\Morvaine.
  keys "$main" alt+g v
  wait_for "the variations dialog" shown "Game Variations"
  xdotool key space alt+n
  if wait_for "the settings file" test -s "$appdata/Morvaine/tavrine.ini"; then
    printf '%s\n' 'wine: the settings landed in %APPDATA%\Morvaine\tavrine.ini'
  fi
fi
kill "$program" 2>/dev/null || true
# The density is written to the registry of a server started afresh: one still going down could
# take the write with it.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

# At 192 dots to the inch the program shows each of its pixels as 2 x 2 screen pixels on a screen
# half as large: the runner's pictures on that screen, enlarged twice, are what it shows.
half_w=$((screen_w / 2)) half_h=$((screen_h / 2))
mkdir -p "$work/runner2/config"
(cd "$work/runner2" && "$runner" --screen "${half_w}x${half_h}" --config-dir config --game 4242 - >/dev/null) <<SCRIPT
key Return
shot deal.png
click 48 150
shot stock.png
SCRIPT
for f in deal stock; do convert "$work/runner2/$f.png" -sample 200% "$work/runner2/$f-2x.png"; done
rm -rf "$appdata/Morvaine"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
mkdir -p "$work/play2"
(cd "$work/play2" && exec env -u MORVAINE_SCALE wine "$exe" --game 4242 >>"$work/program.log" 2>&1) &
program=$!
if wait_for "the notice at 192 dpi" shown "$NOTICE"; then
  keys "$(window_of "$NOTICE")" Return
  main=""
  wait_for "the main window at 192 dpi" shown "$TITLE" && main=$(window_of "$TITLE")
  if [ -n "$main" ]; then
    wait_for_picture deal-2x "$main" "$work/runner2/deal-2x.png" &&
      echo "wine: at 192 dpi the table is the runner's, each pixel 2 x 2"
    eval "$(xdotool getwindowgeometry --shell "$main")"  # X, Y, WIDTH, HEIGHT
    # shellcheck disable=SC2153  # HEIGHT is the window's, from the line above
    menu_rows=$((HEIGHT - $(identify -format '%h' "$work/runner2/deal-2x.png")))
    xdotool mousemove --sync $((X + 2 * 48)) $((Y + menu_rows + 2 * 150)) click 1
    wait_for_picture stock-2x "$main" "$work/runner2/stock-2x.png" &&
      echo "wine: at 192 dpi a click on the stock turns it as in the runner"
  fi
fi
kill "$program" 2>/dev/null || true
wineserver -k 2>/dev/null || true
[ "$failed" -eq 0 ] || { echo "wine: the program's output:"; cat "$work/program.log"; exit 1; }
echo "wine: every check passed"
