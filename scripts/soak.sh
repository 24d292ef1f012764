#!/usr/bin/env bash
# Lets the automatic tester loose on a run of seeds, each in its own driver with its own data folder, saving and
# loading the world between stretches, and prints what each seed went through.
# usage: scripts/soak.sh [--sanitize] [SEEDS [FRAMES [EVERY [AT_ONCE]]]]
#
# SEEDS runs seeds 1 to SEEDS (20), each for FRAMES frames (50000) with a save and a load every EVERY frames (5000),
# AT_ONCE of them side by side (3). Each seed starts on a world of its own type and size, peopled by the four races
# and by animals, and makes the next type and size anew every other stretch; in between, the tester makes its own
# worlds. A seed fails when its driver crashes, leaks or outlives its time, when a sanitizer objects, when anything
# is logged as an error or found missing, or when a report finds the world inconsistent; the script then exits 1.
# Each seed's script, reports and log are kept in the build folder's soak/, with the table in soak/table.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

preset=release folder=build
# Milliseconds that a frame may take on average before a seed counts as hung, and the start-up allowed besides. The
# tester's chaos on the largest world costs about 6 ms a frame.
frameLimitMs=10
readonly START_SECONDS=60
readonly TYPES=(islands archipelago earth custom)
readonly SIZES=(tiny small standard large huge gigantic)
if [ "${1:-}" = --sanitize ]; then
    # The sanitizers make a frame several times as dear.
    preset=sanitize folder=build-sanitize frameLimitMs=150
    shift
fi
seeds=${1:-20} frames=${2:-50000} every=${3:-5000} atOnce=${4:-3}
readonly SLOT=1
# Stretches between new worlds of the script's own.
readonly REMAKE_EVERY=2

install_packages play test
build "$preset" vellmora-scenario
out=$folder/soak
rm -rf "$out"
mkdir -p "$out"
limit=$((START_SECONDS + frames * frameLimitMs / 1000))

# people SIZE_INDEX: the four races and a spread of animals, more of each on a larger world.
people() {
    local blocks=$(($1 + 2)) species count
    for species in unit_human:8 unit_elf:8 unit_orc:8 unit_dwarf:8 sheep:30 rabbit:20 chicken:10 rat:5 wolf:4 \
        bear:2 cat:2; do
        count=$((${species#*:} * blocks))
        echo "populate ${species%:*} $count"
    done
}

# newWorld SEED REMAKE: the script's REMAKEth world for that seed, the types turning with each remake and with the
# seed, the sizes growing every four seeds.
newWorld() {
    local size=$((($1 / ${#TYPES[@]} + $2) % ${#SIZES[@]}))
    echo "world ${TYPES[$((($1 + $2) % ${#TYPES[@]}))]} ${SIZES[$size]}"
    people "$size"
}

# stretch FRAMES: frames run, then the world reported on, saved, loaded and reported on again.
stretch() {
    echo "frames $1"
    echo "report"
    echo "save $SLOT"
    echo "load $SLOT"
    echo "report"
}

# script SEED: the driver's script for one seed.
script() {
    local seed=$1 done=0 stretches=0 length
    echo "seed $seed"
    newWorld "$seed" 0
    echo "tester on"
    while [ $done -lt "$frames" ]; do
        if [ $stretches -gt 0 ] && [ $((stretches % REMAKE_EVERY)) -eq 0 ]; then
            newWorld "$seed" $((stretches / REMAKE_EVERY))
        fi
        length=$((frames - done < every ? frames - done : every))
        stretch $length
        done=$((done + length)) stretches=$((stretches + 1))
    done
}

# soak SEED: runs one seed and writes its line of the table to soak/SEED.line.
soak() {
    local seed=$1 started=$SECONDS status=0 reports verdict
    script "$seed" >"$out/$seed.txt"
    timeout --kill-after=10 "$limit" "$folder/vellmora-scenario" "$out/$seed.txt" >"$out/$seed.json" \
        2>"$out/$seed.log" || status=$?
    reports=$(jq -s '{frames: (last.frame // 0), errors: (last.errors // 0), missing: (last.missing // [] | length),
        violations: (map(.violations | length) | add // 0), checksum: (last.checksum // "-"),
        firstViolation: (map(.violations[]) | first // "")}' "$out/$seed.json") ||
        reports='{"frames": 0, "errors": 0, "missing": 0, "violations": 0, "checksum": "-"}'  # cut off mid-line
    if grep -q "ERROR: LeakSanitizer" "$out/$seed.log"; then
        verdict="LEAKED (see $out/$seed.log)"
    elif grep -qE "ERROR: AddressSanitizer|runtime error:" "$out/$seed.log"; then
        verdict="SANITIZER: $(grep -m1 -oE "(ERROR: AddressSanitizer|runtime error):.*" "$out/$seed.log" | cut -c1-100)"
    elif [ $status -eq 124 ] || [ $status -eq 137 ]; then
        verdict="HUNG (over ${limit} s)"
    elif [ $status -ne 0 ]; then
        verdict="CRASHED (exit $status, see $out/$seed.log)"
    elif [ "$(jq '.frames' <<<"$reports")" -ne "$frames" ]; then
        verdict="STOPPED SHORT"
    elif [ "$(jq '.errors + .missing' <<<"$reports")" -ne 0 ]; then
        verdict="ERRORS (see $out/$seed.log)"
    elif [ "$(jq '.violations' <<<"$reports")" -ne 0 ]; then
        verdict="VIOLATIONS: $(jq -r '.firstViolation' <<<"$reports")"
    else
        verdict=ok
    fi
    jq -r --arg seed "$seed" --arg seconds $((SECONDS - started)) --arg verdict "$verdict" \
        '[$seed, .frames, .errors, .violations, .checksum, $seconds, $verdict] | @tsv' <<<"$reports" >"$out/$seed.line"
}

echo "$preset: $seeds seeds of $frames frames, a save and a load every $every, $atOnce at once, ${limit} s each at most"
started=$SECONDS
for seed in $(seq "$seeds"); do
    while [ "$(jobs -rp | wc -l)" -ge "$atOnce" ]; do wait -n || true; done
    soak "$seed" &
done
wait

lines=$(for seed in $(seq "$seeds"); do cat "$out/$seed.line"; done)
total=$(awk -F'\t' '{ sum += $2 } END { print sum }' <<<"$lines")
failed=$(awk -F'\t' '$7 != "ok"' <<<"$lines" | wc -l)
{
    {
        printf 'seed\tframes\terrors\tviolations\tchecksum\tseconds\tverdict\n'
        echo "$lines"
    } | column -t -s $'\t'
    echo "$total frames over $seeds seeds in $((SECONDS - started)) s; seeds that failed: $failed"
} | tee "$out/table.txt"
[ $failed -eq 0 ]
