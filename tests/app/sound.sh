#!/usr/bin/env bash
# The game's own mix over a village, recorded through the sound library's file output, zoomed in and out, with the
# village in the middle of the view and at its right edge: a world sound comes from its side of the screen and is never
# heard in one ear alone. Each view is a run of its own, so that a slow machine cannot blur where one ends.
# usage: sound.sh DRIVER [FOLDER]   (the recordings are kept in FOLDER when it is given)
set -euo pipefail
driver=$1
scratch=$(mktemp -d)
keep=${2:-$scratch}
mkdir -p "$keep"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# Louder than this, in either ear, a stretch of the recording holds a sound.
readonly HEARD=0.0005
# The most that one ear may hear more than the other, and the least that a village at the edge leans to its side.
readonly MOST_DB=10 LEAST_LEAN_DB=3

# record NAME X Y SIZE: six seconds of the village seen from there.
record() {
    local name=$1 view="$2 $3 $4"
    mkdir -p "$scratch/$name"
    printf '[general]\nchannels=stereo\n[wave]\nfile=%s\n' "$keep/$name.wav" >"$scratch/$name/alsoft.conf"
    # The music stays off: it plays in both ears alike, and would hide what the world does.
    printf '%s\n' 'seed 1' 'debug SystemMusic off' 'world earth small' 'law world_law_animals_spawn off' \
        'spawn unit_human 85 113 18' 'spawn unit_human 80 100 18' 'frames 2400' 'spawn sheep 84 106 12' \
        "camera $view" 'sound on' 'frames 360' 'sound off' |
        ALSOFT_DRIVERS=wave ALSOFT_CONF="$scratch/$name/alsoft.conf" "$driver" - >/dev/null 2>"$scratch/$name/err" ||
        fail "$name: the driver failed: $(cat "$scratch/$name/err")"
}

# sides NAME: for each stretch of the recording that holds a sound, right over left in dB, from the least to the most. A
# stretch is a twentieth of a second.
sides() {
    sox "$keep/$1.wav" -t dat - trim 0.5 2>/dev/null | awk -v heard=$HEARD '
        /^;/ { next }
        { left += $2 * $2; right += $3 * $3; if (++samples == 2205) stretch() }
        function stretch(   l, r) {
            l = sqrt(left / samples); r = sqrt(right / samples)
            if (l > heard || r > heard) print (l > 0 && r > 0) ? 20 * log(r / l) / log(10) : (r > l ? 999 : -999)
            left = right = samples = 0
        }' | sort -g
}

# The village stands about x 83; at the right edge, it is at nine tenths of the half width of the view zoomed in, and at
# four fifths of it zoomed out, where the map's edge stops the camera.
views=("in 83 106 12" "in-edge 64 106 12" "out 83 106 60" "out-edge 0 106 60" "farthest 96 96 200")
recorders=()
for view in "${views[@]}"; do
    record $view &
    recorders+=($!)
done
for recorder in "${recorders[@]}"; do wait "$recorder" || exit 1; done

for view in "${views[@]}"; do
    name=${view%% *}
    mapfile -t db < <(sides "$name")
    count=${#db[@]}
    [ "$count" -ge 20 ] || fail "$name: too little was heard"
    most=$(awk -v low="${db[0]}" -v high="${db[-1]}" 'BEGIN { print (-low > high ? -low : high) }')
    middle=${db[count / 2]}
    printf '%s: %d stretches heard, the ears differ by up to %.1f dB, by %.1f dB (right over left) in the middle one\n' \
        "$name" "$count" "$most" "$middle"
    awk "BEGIN { exit !($most <= $MOST_DB) }" || fail "$name: one ear hears $most dB more than the other"
    if [[ $name == *-edge ]]; then
        awk "BEGIN { exit !($middle >= $LEAST_LEAN_DB) }" || fail "$name: the village at the right edge leans by $middle dB"
    fi
done
