#!/usr/bin/env bash
# Thirty saved worlds whose pictures claim 8192 x 8192 pixels in a few hundred kilobytes each: the saves window opens
# on them as on slots without a picture, each showing the picture of a damaged preview, and the game stays small.
# usage: previews.sh DRIVER
set -euo pipefail
driver=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

readonly SLOTS=30

data=$scratch/data
printf '%s\n' 'seed 1' 'world islands tiny' 'save 1' 'expect errors == 0' | "$driver" --data "$data" - >/dev/null
convert -size 8192x8192 xc:'#2a6e3f' PNG32:"$scratch/huge.png"
[ "$(stat -c %s "$scratch/huge.png")" -lt 1000000 ] || fail "the picture takes $(stat -c %s "$scratch/huge.png") bytes"
for slot in $(seq 2 $SLOTS); do cp -r "$data/saves/save1" "$data/saves/save$slot"; done
for slot in $(seq 1 $SLOTS); do cp "$scratch/huge.png" "$data/saves/save$slot/preview.png"; done

# looks NAME: the saves window at its top, then scrolled to the last slot, whose own window opens beside it.
looks() {
    printf '%s\n' 'seed 1' 'world islands tiny' 'click tab_main' 'click open_saves' 'frames 60' \
        'expect windows.saves == 1' "screenshot $scratch/$1-top.png" 'click slot_30' 'frames 60' \
        'expect windows.save_slot == 1' "screenshot $scratch/$1-last.png" 'expect errors == 0' 'report memory' \
        'expect memory.peak_mb < 300' | "$driver" --data "$data" -
}

looks huge
rm "$data"/saves/save*/preview.png
looks none
for view in top last; do
    differing=$(compare -metric AE "$scratch/huge-$view.png" "$scratch/none-$view.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$view: the huge pictures do not show as missing ones: $differing pixels differ"
done
