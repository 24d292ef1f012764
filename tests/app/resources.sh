#!/usr/bin/env bash
# Without its baked resources, or with one of them damaged, the game says once which file it lacks and stops with a
# failure, never a crash: in one line on standard error, and in a plain box over its window where it has one.
# usage: resources.sh DRIVER PROGRAM
set -euo pipefail
driver=$1
program=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/err" >&2
    exit 1
}

# A copy of the game whose resources are links to the baked ones: a case replaces a file, and changes no original.
mkdir "$scratch/game"
cp "$driver" "$program" "$scratch/game/"
baked=$(dirname "$driver")/resources

# stops CASE: the driver, started on a copy of the resources damaged by CASE, fails naming the file.
stops() {
    rm -rf "$scratch/game/resources"
    cp -al "$baked" "$scratch/game/resources"
    (cd "$scratch/game/resources" && eval "$2")
    status=0
    printf 'frames 3\nreport\n' | "$scratch/game/$(basename "$driver")" - >"$scratch/out" 2>"$scratch/err" || status=$?
    [ $status = 1 ] || fail "$1: exit $status"
    [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$1: not one line"
    grep -q "cannot start: .*$3 is missing or damaged" "$scratch/err" || fail "$1: $3 is not named"
    [ ! -s "$scratch/out" ] || fail "$1: the script went on"
}

stops "no folder" 'rm -r ./*' index.json
stops "an index of the wrong shape" 'rm index.json; echo "{}" >index.json' index.json
stops "a sprite on a page that is not there" \
    'jq -c ".sheets[][].page = 99" index.json >changed; rm index.json; mv changed index.json' index.json
stops "a damaged atlas page" 'head -c 100 atlas/0.png >cut; rm atlas/0.png; mv cut atlas/0.png' atlas/0.png
stops "a missing text" 'rm texts/profanity.txt' profanity.txt

# The real program opens its window before it reads anything, so it says so in a box that waits for the player.
rm -rf "$scratch/game/resources"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=none
# The graphics drivers leave memory behind when they are unloaded.
export ASAN_OPTIONS=detect_leaks=0
mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
read -r display <"$scratch/display"
export DISPLAY=:$display

"$scratch/game/$(basename "$program")" 2>"$scratch/err" &
game=$!
# The box has the game's title and, unlike the game's window, no class.
box=
for _ in $(seq 300); do
    box=$(xwininfo -root -tree | awk '/"Vellmora": \(\)/ {print $1}')
    [ -n "$box" ] && break || sleep 0.1
done
[ -n "$box" ] || fail "no box told of the missing resources"
eval "$(xdotool getwindowgeometry --shell "$box")"
kill -0 $game || fail "it did not wait for the box to be closed"
# Its one button stands at the middle of its bottom edge.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 40)) click 1
status=0
timeout 20 tail --pid=$game -f /dev/null || fail "it went on after the box was closed"
wait $game || status=$?
[ $status = 1 ] || fail "it ended with status $status"
[ "$(wc -l <"$scratch/err")" = 1 ] || fail "it printed more than one line"
grep -q "index.json is missing or damaged" "$scratch/err" || fail "it did not name the index"
