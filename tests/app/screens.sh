#!/usr/bin/env bash
# The real program's first window, under a window manager, on a wide and on an upright screen that are no larger than
# the usual window: the window and its frame lie wholly inside the screen, upright on the upright one, and the bar
# is drawn down to the window's bottom, its two rows in sight. Maximised and then full screen, the window fills the
# screen and the game follows it. The pictures are kept in FOLDER when it is given.
# usage: screens.sh PROGRAM [FOLDER]
set -euo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
keep=${2:-$scratch}
mkdir -p "$keep"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$screen: $1" >&2
    cat "$scratch/err" >&2
    exit 1
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch ALSOFT_DRIVERS=none
# The graphics drivers leave memory behind when they are unloaded.
export ASAN_OPTIONS=detect_leaks=0
touch "$scratch/err"

# The wood of the bar at the bottom of the screen.
readonly WOOD='srgb(77,52,38)'

# place: the inside of the window on the screen, and its frame's left, right, top and bottom edges.
place() {
    xwininfo -id "$window" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'
    xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# wood X Y: whether the screen shows the bar's wood there.
wood() {
    import -window root "$scratch/screen.png"
    compare -metric AE -fuzz 8% "$scratch/screen.png[1x1+$1+$2]" "xc:$WOOD" null: 2>/dev/null
}

# bar_drawn: waits, for up to thirty seconds, until the bar's wood shows just above the window's bottom edge.
bar_drawn() {
    read -r x y w h < <(place | head -1)
    for _ in $(seq 60); do
        wood $((x + w * 3 / 4)) $((y + h - 4)) && return 0
        sleep 0.5
    done
    return 1
}

# fills: waits, for up to ten seconds, until the window in its frame covers the whole screen.
fills() {
    for _ in $(seq 50); do
        { read -r x y w h && read -r left right top bottom; } < <(place)
        ((x - left == 0 && y - top == 0 && w + left + right == width && h + top + bottom == height)) && return 0
        sleep 0.2
    done
    return 1
}

for screen in 1280x720 720x1280; do
    width=${screen%x*} height=${screen#*x}
    export XDG_DATA_HOME=$scratch/$screen
    mkfifo "$scratch/display-$screen"
    Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" 3>"$scratch/display-$screen" 2>/dev/null &
    server=$!
    read -r display <"$scratch/display-$screen"
    export DISPLAY=:$display
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break || sleep 0.1; done
    wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

    "$program" 2>"$scratch/err" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vellmora$') || fail "no window opened"
    drawn=true
    bar_drawn || drawn=false
    import -window root "$keep/first-window-$screen.png"
    { read -r x y w h && read -r left right top bottom; } < <(place)
    echo "$screen: the window is ${w}x$h at $x,$y in a frame of $left, $right, $top, $bottom"
    ((x - left >= 0 && y - top >= 0 && x + w + right <= width && y + h + bottom <= height)) ||
        fail "the window ${w}x$h at $x,$y does not fit the screen in its frame of $left, $right, $top, $bottom"
    (((h > w) == (height > width))) || fail "the window ${w}x$h does not take the screen's shape"
    $drawn || fail "the bar did not show at the bottom of the window"

    # The screen has no panels, so that a maximised window takes it all, as a full-screen one does.
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    fills || fail "it was not maximised"
    bar_drawn || fail "the game did not follow the maximised window"
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wmctrl -i -r "$window" -b add,fullscreen
    fills || fail "it did not go full screen"
    [ "$(place | tail -1)" = "0 0 0 0" ] || fail "it kept its frame in full screen"
    bar_drawn || fail "the game did not follow the window to full screen"
    import -window root "$keep/full-screen-$screen.png"

    kill -0 $game 2>/dev/null || fail "it ended by itself"
    kill -TERM $game
    wait $game || fail "it ended with status $?"
    if grep -i error "$scratch/err"; then fail "it printed an error"; fi
    kill $manager $server
    wait $manager $server 2>/dev/null || true
done
