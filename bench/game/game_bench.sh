#!/usr/bin/env bash
# The whole game, headless and in real time, as a player meets it: the start-up time to a usable garage on a second
# run, and the most memory a run takes. Usage: game_bench.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$1"
source="$2"
player="$build/zarvo-play"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# The first run makes the profile; it is not measured.
"$player" --data-dir "$data" "$source/tests/play/scripts/first_run.play" >/dev/null 2>&1

# The second run: from the process's start to the moment PLAY can be tapped, then a look round the garage screens.
start=$(date +%s.%N)
ready=""
while IFS= read -r line; do
  if [ -z "$ready" ]; then
    [ "$line" = "ok" ] && ready=$(date +%s.%N)
    [[ "$line" == error* ]] && { echo "game bench: $line" >&2; exit 1; }
  fi
done < <(/usr/bin/time -f "rss_kib %M" -o "$data/time.txt" "$player" --realtime --data-dir "$data" - 2>/dev/null <<'SCRIPT'
until play 60
tap cars
wait 2
tap "KESTREL"
wait 2
SCRIPT
)
[ -n "$ready" ] || { echo "game bench: the garage never became usable" >&2; exit 1; }
awk -v a="$start" -v b="$ready" 'BEGIN { printf "startup_s %.2f\n", b - a }'
awk '/rss_kib/ { printf "peak_rss_mib %.0f\n", $2 / 1024 }' "$data/time.txt"
