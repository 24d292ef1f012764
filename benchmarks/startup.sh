#!/usr/bin/env bash
# Seconds from the launch of the real program to its first frame with a world, the loading screen included. That frame
# is the first with the progress bar full: the cover that then fades off the world takes over the full bar.
# usage: startup.sh PROGRAM [RUNS]   prints the slowest of the runs
set -euo pipefail
program=$1
runs=${2:-3}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=none

mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
read -r display <"$scratch/display"
export DISPLAY=:$display

# The last tenth of the bar at 1280 x 720, where a unit is two pixels: the bar reaches it only with the world.
readonly LAST_TENTH="1x1+868+632"

barFull() {
    local colour
    colour=$(import -window root -crop "$LAST_TENTH" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}')
    # The bar's green, not the dark of its empty part.
    [ -n "$colour" ] && [ $((16#${colour:3:2})) -gt 150 ]
}

# since START: whole seconds since then.
since() {
    awk -v now="$(date +%s.%N)" -v start="$1" 'BEGIN { printf "%d", now - start }'
}

slowest=0
for _ in $(seq "$runs"); do
    rm -rf "$scratch/vellmora"
    start=$(date +%s.%N)
    "$program" 2>/dev/null &
    game=$!
    # With no window manager to frame it, the game keeps its window clear of where a title bar would be: lay it over
    # the whole screen, so that the bar is where this looks for it.
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vellmora$' | head -1)
    xdotool windowmove "$window" 0 0 windowsize "$window" 1280 720
    until barFull; do
        kill -0 $game 2>/dev/null || { echo "the program ended by itself" >&2; exit 1; }
        [ "$(since "$start")" -lt 30 ] || { echo "no world after 30 s" >&2; exit 1; }
    done
    seconds=$(awk -v now="$(date +%s.%N)" -v start="$start" 'BEGIN { print now - start }')
    kill $game
    wait $game || true
    slowest=$(awk -v a="$seconds" -v b="$slowest" 'BEGIN { print (a > b ? a : b) }')
done
printf '%.2f\n' "$slowest"
