#!/usr/bin/env bash
# What scripts rely on in the scenario driver: reports alone on standard output, and exit 1 naming a faulty line.
# usage: driver.sh DRIVER
set -euo pipefail
driver=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

report=$(printf '%s\n' '# comment' '' 'frames 3 # more' 'expect frame >= 3' 'expect missing.absent == 0' \
    'screen 64 48' "screenshot $scratch/shot.png" 'expect drawn.draw_calls >= 1' report | "$driver" -)
[[ $report == \{*\"frame\":*\"p99\":*\} && $report != *$'\n'* ]] || fail "not one line of JSON: $report"
order=$(jq -c keys_unsorted <<<"$report")
[ "$order" = '["frame","year","month","width","height","creatures","cities","kingdoms","wars","burning","species",'\
'"buildings","tiles","windows","errors","missing","violations","checksum","frame_ms","last_ms"]' ] ||
    fail "the report's keys are not the usual ones in the usual order: $order"
[ "$(identify -format '%wx%h' "$scratch/shot.png")" = 64x48 ] || fail "the screenshot is not of the screen's size"

# Named fields join the usual ones at the end. The memory that a world takes shows, and then what it grows by.
memory=$(printf '%s\n' 'report memory' 'world islands standard' 'populate sheep 500' 'report memory' | "$driver" - |
    tail -1 | jq -c '[keys_unsorted[-1], (.memory | .growth_mb > 1 and .peak_mb >= .resident_mb)]')
[ "$memory" = '["memory",true]' ] || fail "a standard world with its sheep does not show in the memory report: $memory"

# A repeated block runs as often as asked, and an error inside it names its own line.
frame=$(printf '%s\n' 'repeat 3' 'frames 2' '# two frames' 'end' report | "$driver" - | jq .frame)
[ "$frame" = 6 ] || fail "three repeats of two frames end on frame $frame"
for script in 'repeat 2\nframes 1\nframes x\nend' 'repeat 2\nframes 1' 'repeat 2\nrepeat 2\nend\nend' 'repeat x\nend'; do
    status=0
    printf "$script\n" | "$driver" - >/dev/null 2>"$scratch/err" || status=$?
    [ $status = 1 ] || fail "$script: exit $status"
    grep -q "line [13]: \(repeat\|frames x\)" "$scratch/err" || fail "$script: the line is not named: $(cat "$scratch/err")"
done

# A report changes nothing: the world goes on the same with or without one in between.
run='seed 3\nworld islands tiny\npopulate sheep 40\npopulate wolf 10\nframes 60\n%bframes 60\nreport\n'
with=$(printf "$run" 'report\n' | "$driver" - | tail -1 | jq .checksum)
without=$(printf "$run" '' | "$driver" - | jq .checksum)
[ "$with" = "$without" ] || fail "a report changed the world: checksum $with against $without"

for line in dance 'frames many' 'frames 1 2' 'debug Nonsense on' 'expect frame < 0' 'expect nonsense == 0' \
    'world moon tiny' 'world islands huge-ish' 'spawn unicorn 5 5' 'power nonsense 5 5' 'power tileSand 5 5 blob_3' \
    'law world_law_nonsense on' 'click nonsense'; do
    status=0
    printf 'seed 1\n%s\nreport\n' "$line" | "$driver" - >"$scratch/out" 2>"$scratch/err" || status=$?
    [ $status = 1 ] || fail "$line: exit $status"
    grep -q "line 2: $line" "$scratch/err" || fail "$line: the line is not named"
    [ ! -s "$scratch/out" ] || fail "$line: the script went on"
done
