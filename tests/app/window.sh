#!/usr/bin/env bash
# The real program, on a display of its own and with no sound device, started from a folder far from its own: it opens
# its window, outlives a resize, and ends without an error when asked to. With no display it says so, in one line.
# usage: window.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/err" >&2
    exit 1
}

program=$(realpath "$program")
cd /
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=none
# The graphics drivers leave memory behind when they are unloaded.
export ASAN_OPTIONS=detect_leaks=0

# On a text console the system could take over the screen itself.
SDL_VIDEODRIVER=x11 "$program" 2>"$scratch/err" && fail "it ran with no display"
grep -q "no display" "$scratch/err" || fail "it did not say that there is no display"
[ "$(wc -l <"$scratch/err")" = 1 ] || fail "it said more than that there is no display"
export XDG_RUNTIME_DIR=$scratch

mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
read -r display <"$scratch/display"
export DISPLAY=:$display

"$program" 2>"$scratch/err" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vellmora$') || fail "no window opened"
xdotool windowsize --sync "$window" 800 600 mousemove 400 300 click 1 sleep 0.3
kill -TERM $game || fail "it ended by itself"
wait $game || fail "it ended with status $?"
if grep -i error "$scratch/err"; then fail "it printed an error"; fi
