#!/usr/bin/env bash
# The real program beside stored files that are not what they should be. A pipe, a link to /dev/zero and a file of
# 300 MB where the device identifier belongs each let it start as usual, within some 100 MB of the memory that a start
# without one takes, and are left as they were, with one warning. Damaged options and statistics are kept beside them
# as NAME.damaged, byte for byte, with one log line each.
# usage: storedfiles.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
game=
cleanup() {
    set +e
    # A game held up by what it reads might not hear a polite request.
    [ -z "$game" ] || kill -KILL "$game"
    kill $(jobs -p)
    wait
    rm -rf "$scratch"
} 2>/dev/null
trap cleanup EXIT

# How much more than a usual start a start beside a hostile identifier may take, in kB.
readonly MEMORY_MARGIN=102400

case=display
fail() {
    echo "$case: $1" >&2
    cat "$scratch/err" >&2
    exit 1
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=none
# The graphics drivers leave memory behind when they are unloaded.
export ASAN_OPTIONS=detect_leaks=0
touch "$scratch/err"

mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
read -r display <"$scratch/display"
export DISPLAY=:$display

# folder CASE: a data folder of its own for the case, in $data.
folder() {
    case=$1
    data=$scratch/$case/vellmora
    mkdir -p "$data"
}

# play: the program on the case's folder, until its window shows and its options are written, and a few seconds more.
# Leaves the peak of its memory, in kB, in $peak.
play() {
    XDG_DATA_HOME=$(dirname "$data") "$program" 2>"$scratch/err" &
    game=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^Vellmora$' >/dev/null || fail "no window opened"
    for _ in $(seq 100); do
        [ -s "$data/vellmoraData" ] && break
        sleep 0.1
    done
    [ -s "$data/vellmoraData" ] || fail "the options were never written"
    sleep 4
    peak=$(awk '/VmHWM/ { print $2 }' "/proc/$game/status")
    kill -TERM $game || fail "it ended by itself"
    wait $game || fail "it ended with status $?"
    game=
    if grep -i error "$scratch/err"; then fail "it printed an error"; fi
}

# told PATTERN: how many lines of the log name it.
told() {
    grep -c -- "$1" "$scratch/err" || true
}

# beside_identifier: after `play` beside a hostile identifier, it took about the usual memory and said so once.
beside_identifier() {
    echo "$case: $peak kB at the peak, against $usual kB as usual"
    [ "$peak" -lt $((usual + MEMORY_MARGIN)) ] || fail "it took $peak kB at its peak, against $usual kB as usual"
    [ "$(told deviceId)" = 1 ] || fail "it did not say once that the device identifier cannot be read"
}

folder usual
play
usual=$peak

folder pipe
mkfifo "$data/deviceId"
play
beside_identifier
[ -p "$data/deviceId" ] || fail "the pipe was replaced"

folder endless
ln -s /dev/zero "$data/deviceId"
play
beside_identifier
[ "$(readlink "$data/deviceId")" = /dev/zero ] || fail "the link was replaced"

folder large
truncate -s 300M "$data/deviceId"
play
beside_identifier
[ "$(stat -c %s "$data/deviceId")" = $((300 << 20)) ] || fail "the file was replaced"

folder damaged
printf '[1, 2]' >"$data/stats.json"
printf 'not the options\n' >"$data/vellmoraData"
cp "$data/stats.json" "$data/vellmoraData" "$scratch"
play
for name in stats.json vellmoraData; do
    cmp -s "$scratch/$name" "$data/$name.damaged" || fail "$name.damaged does not hold what $name held"
    [ "$(told "$name.damaged")" = 1 ] || fail "it did not say once that $name was damaged and kept"
done
