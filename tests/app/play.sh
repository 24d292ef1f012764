#!/usr/bin/env bash
# The real program played with the mouse, under a window manager, as a player would: through the loading screen and
# the tour into the world, a power picked from the bar, a stroke of mountains across the middle of the map, a turn of
# the wheel, and the window closed from its frame. The places are those of the bar at 1280 x 720, where a unit of the
# interface is two pixels.
# usage: play.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/err" >&2
    exit 1
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch ALSOFT_DRIVERS=none
# The graphics drivers leave memory behind when they are unloaded.
export ASAN_OPTIONS=detect_leaks=0

mkfifo "$scratch/display"
# Room for the window's frame around a window of 1280 x 720.
Xvfb -displayfd 3 -noreset -screen 0 1400x900x24 3>"$scratch/display" 2>/dev/null &
read -r display <"$scratch/display"
export DISPLAY=:$display
touch "$scratch/err"
openbox --sm-disable >/dev/null 2>&1 &
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break || sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

"$program" 2>"$scratch/err" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vellmora$') || fail "no window opened"

# shot NAME: the window's picture, as the player sees it.
shot() {
    import -window "$window" "$scratch/$1.png"
}

# changed A B X Y W H: how many pixels of that rectangle differ between two pictures.
changed() {
    local area=${5}x${6}+${3}+${4}
    compare -metric AE -fuzz 2% "$scratch/$1.png[$area]" "$scratch/$2.png[$area]" null: 2>&1 | cut -d' ' -f1 || true
}

# at X Y: the pointer over that pixel of the window.
at() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.1
}

click() {
    at "$1" "$2"
    xdotool mousedown 1 sleep 0.4 mouseup 1
    sleep 0.5
}

# A new player is shown the tour, over a world that goes on moving. Each page turns at a click once its sentence has
# been typed and its prompt shows, so steady clicks, away from the bar, cut the loading short and take the tour to its
# end; later ones fall on the map with no power chosen.
sleep 4
for _ in $(seq 110); do
    at 640 150
    xdotool mousedown 1 sleep 0.1 mouseup 1
    sleep 0.3
done
xdotool key --window "$window" Escape
sleep 1

# The stroke crosses the middle of the map. A corner of the map further down
# stays much the same: a passing cloud changes a little of it, a drag that moved the camera nearly all of it.
readonly STROKE="540 320 200 50" FAR_CORNER="430 450 120 100" FAR_CORNER_PIXELS=12000
readonly CENTRE="340 60 600 440" CENTRE_PIXELS=264000
# until_changed BEFORE AFTER LEAST X Y W H: takes AFTER until more than LEAST pixels of the rectangle differ from BEFORE,
# for up to ten seconds, as a slow machine may draw the change some frames late.
until_changed() {
    local before=$1 after=$2 least=$3
    shift 3
    for _ in $(seq 20); do
        sleep 0.5
        shot "$after"
        [ "$(changed "$before" "$after" "$@")" -le "$least" ] || return 0
    done
    return 1
}

# stroke: drags the chosen power across the map. Each press and move is held long enough to span several frames of a
# slow, sanitised build on a busy machine.
stroke() {
    at 560 345
    xdotool mousedown 1
    sleep 0.3
    for x in $(seq 580 20 720); do
        at "$x" 345
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    until_changed before drawn 1000 $STROKE
}

click 38 620  # pause, so that nothing moves on its own
click 111 555 # the tab of land and sea
click 305 683 # mountains, which change whatever lies there: sand, grass or sea
sleep 3       # until the power's name has faded
shot before
stroke || fail "the drag left the land as it was"
[ "$(changed before drawn $FAR_CORNER)" -lt $((FAR_CORNER_PIXELS / 3)) ] || fail "the drag moved the map, not the land"

at 640 300
xdotool click 4 sleep 0.2 click 4 sleep 0.2 click 4
# Zoomed in, the middle of the view shows other places, larger; the sea's own pixels alone stay as they were.
until_changed drawn zoomed $((CENTRE_PIXELS / 3)) $CENTRE || fail "the wheel did not zoom"

kill -0 $game 2>/dev/null || fail "it ended by itself"
wmctrl -i -c "$window"
status=0
timeout 20 tail --pid=$game -f /dev/null || fail "it did not close when asked to"
wait $game || status=$?
[ $status = 0 ] || fail "it ended with status $status"
if grep -i error "$scratch/err"; then fail "it printed an error"; fi
