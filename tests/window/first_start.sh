#!/usr/bin/env bash
# The real game in a real X window: a first start answered with the mouse and the keyboard through the X server,
# up to the garage, then a polite quit. Usage: first_start.sh ZARVO_BINARY WORK_FOLDER
set -euo pipefail
zarvo="$1"
work="$2"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
data="$work/data"

# A display number of our own: the first free one from 90 up.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$zarvo" --data-dir "$data" --size 1280x720 >"$work/game.log" 2>&1 &
game=$!
xdotool search --sync --name '^Zarvo$' >/dev/null

# Waits until FILE exists, or fails after SECONDS with what the game printed.
wait_for() {
  local seconds="$2"
  for _ in $(seq $((seconds * 10))); do
    compgen -G "$1" >/dev/null && return 0
    kill -0 "$game" 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
    sleep 0.1
  done
  echo "timed out waiting for $1"
  tail -20 "$work/game.log"
  exit 1
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 1; }
# Waits until the window point X Y shows the theme's accent (a bright orange), or fails after SECONDS.
wait_for_accent() {
  for _ in $(seq $(($3 * 4))); do
    local rgb
    rgb=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p')
    read -r r g b <<<"${rgb:-0 0 0}"
    [ "$r" -gt 200 ] && [ "$g" -lt 120 ] && [ "$b" -lt 80 ] && return 0
    kill -0 "$game" 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
    sleep 0.25
  done
  [ "${4:-}" = "or-retry" ] && return 1
  echo "timed out waiting for the button at $1,$2"
  import -window root "$work/screen.png" 2>/dev/null || true
  exit 1
}

# The form: age, nickname, the policy box, confirm (positions on the 1920x1080 layout scaled to 1280x720). Each
# click is given a frame or more before the keys, as a hand would.
wait_for_accent 640 611 60
# One key at a time with a pause between, as a hand types: a burst lost a digit on a loaded machine.
type_slowly() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    xdotool type "${1:i:1}"
    sleep 0.3
  done
}
click 640 361
type_slowly 25
click 640 465
type_slowly Windowed
click 873 537
click 640 611
# The ad-consent form; its answer is written at once.
# Under load the window may take the confirm click before the form has its text; a player taps again.
if ! wait_for_accent 640 414 30 or-retry; then
  click 640 611
  wait_for_accent 640 414 60
fi
click 640 414
wait_for "$data/ad_consent.json" 20
grep -q '"personalised":true' "$data/ad_consent.json" || { echo "the consent answer is not the one clicked"; cat "$data/ad_consent.json"; exit 1; }
# The start-up stages end in the garage, after the wallet's first write to the player's store.
wait_for "$data/cloud/*.value" 90
sleep 2
import -window root "$work/garage.png" 2>/dev/null || true

# A polite quit, as a desktop sends it: the game saves and ends with status 0.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; tail -20 "$work/game.log"; exit 1; }

echo "first start through the window: ok"
