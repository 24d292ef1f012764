#!/usr/bin/env bash
# What the game writes into its data folder cannot be turned against it: a link beside a file is never written
# through, a slot whose picture cannot be replaced keeps its earlier pair and says so, and a second copy of the game on
# the same folder writes nothing there, while nobody reading the slot sees half a file or half a pair.
# usage: storage.sh DRIVER
set -euo pipefail
driver=$1
texts=$(dirname "$0")/../../resources/locales/en.json
scratch=$(mktemp -d)
cleanup() {
    jobs -p | xargs -r kill 2>/dev/null || true
    find "$scratch" -type f -exec chattr -i {} + 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
export LANG=C.UTF-8
unset LANGUAGE

fail() {
    echo "$1" >&2
    exit 1
}

# Runs the lines as a script of the driver on the data folder.
run() {
    local data=$1
    shift
    printf '%s\n' "$@" | "$driver" --data "$data" -
}

text() {
    jq -r --arg key "$1" '.[$key]' "$texts"
}

# Links at the names that temporary files once had, and at names of the kind they have now, beside every file that
# the game keeps: options, statistics, a saved world, an error log.
data=$scratch/links
outside=$scratch/the-players-own
printf 'not a world\n' >"$outside"
mkdir -p "$data/saves/save9"
printf 'not a world either\n' >"$data/saves/save9/map.json"
play=('world islands tiny' 'save 1' 'load 9' 'frames 1900')
run "$data" "${play[@]}" >/dev/null 2>&1
ls "$data"/logs/*.log >/dev/null 2>&1 || fail "the first run wrote no error log"
mapfile -t kept < <(cd "$data" && find . -type f ! -name .lock)
for file in "${kept[@]}" ./.writable; do
    for link in "$file.tmp" "$file.000000000000.tmp" "$file.new"; do ln -s "$outside" "$data/$link"; done
done
ln -s "$outside" "$data/.writable"
run "$data" "${play[@]}" >/dev/null 2>&1
[ "$(cat "$outside")" = 'not a world' ] || fail "a file outside the data folder was written through a link"
for file in "${kept[@]}"; do
    [ -f "$data/$file" ] && [ ! -L "$data/$file" ] || fail "$file is no longer a file of its own"
    for link in "$file.tmp" "$file.000000000000.tmp" "$file.new"; do
        [ "$(readlink "$data/$link")" = "$outside" ] || fail "the link $link was not left alone"
    done
done

# Pictures that cannot be replaced: one that the file system holds fast, where it can, a folder in the place of one,
# and a folder in an empty slot. The last save stays whole, and the tip says which of them there is.
data=$scratch/pictures
run "$data" 'world islands tiny' 'save 1' 'save 2' >/dev/null 2>&1
slot() { printf '%s' "$data/saves/save$1"; }
holds_fast=0
! chattr +i "$(slot 1)/preview.png" 2>/dev/null || holds_fast=1
pair_before=$(cat "$(slot 1)/map.json" "$(slot 1)/preview.png" | sha256sum)
map_before=$(sha256sum <"$(slot 2)/map.json")
rm "$(slot 2)/preview.png"
mkdir -p "$(slot 2)/preview.png/in the way" "$(slot 3)/preview.png/in the way"
mapfile -t tips < <(run "$data" 'world islands small' 'save 1' 'report tip' 'save 2' 'report tip' 'save 3' 'report tip' \
    2>/dev/null | jq -r .tip)
if [ $holds_fast = 1 ]; then
    [ "${tips[0]}" = "$(text save_failed)" ] || fail "a picture held fast: the tip says \"${tips[0]}\""
    [ "$(cat "$(slot 1)/map.json" "$(slot 1)/preview.png" | sha256sum)" = "$pair_before" ] ||
        fail "a slot whose picture is held fast did not keep its earlier pair"
    chattr -i "$(slot 1)/preview.png"
else
    echo "this file system holds no file fast: only folders stand in the way" >&2
fi
[ "${tips[1]}" = "$(text save_failed)" ] || fail "a folder in the picture's place: the tip says \"${tips[1]}\""
[ "$(sha256sum <"$(slot 2)/map.json")" = "$map_before" ] || fail "a slot whose picture is a folder lost its world"
[ "${tips[2]}" = "$(text save_failed_slot_empty)" ] || fail "an empty slot that takes no save: the tip says \"${tips[2]}\""
[ ! -e "$(slot 3)/map.json" ] || fail "an empty slot that takes no save holds a world"
leftovers=$(find "$data" -name '*.tmp')
[ -z "$leftovers" ] || fail "failed saves left temporary files: $leftovers"

# Two copies on one data folder, each saving its own world 400 times into one slot, while a third copy reads it.
data=$scratch/shared
saves=('repeat 400' 'save 1' 'end')
run "$data" 'world islands tiny' "${saves[@]}" >"$scratch/first.out" 2>"$scratch/first.err" &
first=$!
for ((tries = 0; tries < 600; ++tries)); do
    [ ! -e "$data/saves/save1/map.json" ] || break
    sleep 0.05
done
kill -0 $first 2>/dev/null || fail "the first copy was done before the second started"
run "$data" 'world islands small' "${saves[@]}" >/dev/null 2>"$scratch/second.err" &
second=$!
run "$data" 'repeat 400' 'report slots' 'end' 2>/dev/null | jq -c '.slots["1"]' >"$scratch/readings" &
reader=$!
wait $first $second $reader
! grep -q 'could not\|Could not' "$scratch/first.err" || fail "the first copy failed to save: $(head -3 "$scratch/first.err")"
said=$(grep -c 'another copy of the game is using this folder' "$scratch/second.err" || true)
[ "$said" = 1 ] || fail "the second copy said $said times that it writes nothing"
[ "$(wc -l <"$scratch/readings")" = 400 ] || fail "the reader did not read the slot 400 times"
unmatched=$(grep -vc '^{"world":"128x128","picture":"128x128"}$' "$scratch/readings" || true)
[ "$unmatched" = 0 ] || fail "$unmatched readings were damaged or of mixed worlds: $(grep -v 128x128 "$scratch/readings" |
    sort | uniq -c | head -5)"
exit 0
