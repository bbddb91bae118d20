#!/usr/bin/env bash
# Memory over many trips from the garage to a drift ride and back, in the headless game: after each trip, back in
# the garage, the process's resident memory and its live heap. Memory that keeps growing from trip to trip is a
# leak. The first trips fill caches (shaders, a location's meshes and textures), so growth is counted from the end
# of trip SETTLED to the end of the last. One "trip N rss_mib X heap_mib Y" line a trip goes to standard error.
# Usage: trips_bench.sh PLAYER SOURCE_FOLDER [TRIPS [SETTLED [MAX_HEAP_GROWTH_MIB]]]   (default: 50 trips, growth
# after trip 5, no limit). With a limit it fails when the heap grew by more, as a test.
set -euo pipefail
player="$1"
source="$2"
trips="${3:-50}"
settled="${4:-5}"
limit="${5:-}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

"$player" --data-dir "$data" --size 640x360 "$source/tests/play/scripts/ride_launch_setup.play" >/dev/null 2>&1

# A trip: the drift card, the first location, a moment of driving, finished from the pause panel, the results, and
# the garage again. Without ads, so that no offer stands in the way.
{
  echo "until play 60"
  for _ in $(seq "$trips"); do
    cat <<'TRIP'
tap play
until mode-drift
tap mode-drift
until location-0
tap location-0
until pause 60
wait 1
tap pause
until "PAUSED"
tap finish
until to-garage 60
tap to-garage
until play 60
memory
TRIP
  done
} >"$data/trips.play"

"$player" --data-dir "$data" --size 640x360 --set=ads=none "$data/trips.play" 2>/dev/null >"$data/trips.out" ||
  { echo "trips bench: $(grep -m1 '^error' "$data/trips.out")" >&2; exit 1; }
grep '^{"heapMib"' "$data/trips.out" | sed -E 's/.*"heapMib":([0-9.]+),"rssMib":([0-9.]+).*/\2 \1/' |
  awk -v settled="$settled" -v limit="$limit" '
    { n++; rss[n] = $1; heap[n] = $2; printf "trip %d rss_mib %.1f heap_mib %.1f\n", n, $1, $2 > "/dev/stderr" }
    END {
      if (n <= settled) { print "trips bench: too few trips" > "/dev/stderr"; exit 1 }
      printf "trip_rss_growth_mib %.1f\n", rss[n] - rss[settled]
      printf "trip_heap_growth_mib %.1f\n", heap[n] - heap[settled]
      if (limit != "" && heap[n] - heap[settled] > limit + 0) {
        printf "trips bench: the heap grew by %.1f MiB, more than %s\n", heap[n] - heap[settled], limit > "/dev/stderr"
        exit 1
      }
    }'
