#!/usr/bin/env bash
# A faulty source stops the bake, and so the build, with a message that names its file and line as a compiler would.
# usage: faults.sh BAKER
set -euo pipefail
baker=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    [ ! -s "$scratch/err" ] || cat "$scratch/err" >&2
    exit 1
}

# bake KIND FILE TEXT: bakes a folder that holds a small palette and that one source; its status is in $status.
bake() {
    rm -rf "$scratch/in" "$scratch/out"
    mkdir -p "$scratch/in/$(dirname "$2")"
    printf 'ramp red #400000 #C00000\nlegend rR red\n' >"$scratch/in/palette.art"
    printf '%b' "$3" >"$scratch/in/$2"
    local arguments=("$1" "$scratch/in" "$scratch/out")
    [ "$1" = sounds ] || arguments+=("$scratch/sheets")
    status=0
    "$baker" "${arguments[@]}" >/dev/null 2>"$scratch/err" || status=$?
}

bake pictures creatures/good.art 'sheet actors/x\nsprite a : outline\n  rR\n  Rr\n'
[ $status = 0 ] || fail "a faultless picture does not bake"
bake sounds good.sound 'sound a\n  sine 440 len=.1\n'
[ $status = 0 ] || fail "a faultless sound does not bake"

# KIND FILE LINE MESSAGE SOURCE
while IFS='|' read -r kind file line message source; do
    bake "$kind" "$file" "$source"
    [ $status = 1 ] || fail "$file, $message: exit $status"
    grep -qF "$scratch/in/$file:$line: error: $message" "$scratch/err" || fail "$file, $message: not named at line $line"
done <<'CASES'
pictures|creatures/colour.art|3|unknown colour '?'|sheet s\nsprite x\n  r?\n
pictures|colour.art|2|unknown colour 'red9'|sheet s\nsprite x : canvas 2 2 red9\n
pictures|width.art|5|ragged row|sheet s\n\nsprite x\n  rrr\n  rr\n
pictures|frames.art|3|1 frames for 2 names|sheet s\nsprite x y\n  r\n
pictures|statement.art|3|unknown statement 'sparkle'|// a remark\nsheet s\nsparkle x\n
pictures|step.art|2|unknown step 'sparkle'|sheet s\nsprite x : canvas 2 2, sparkle\n
pictures|locales/en.json|3|[json.exception.parse_error|{\n  "a": 1,\n}\n
sounds|setting.sound|3|unknown setting 'lenght'|# a remark\nsound a\n  sine 440 len=1 lenght=2\n
sounds|wave.sound|2|'kazoo' is neither a wave nor an instrument|sound a\n  kazoo 440 len=1\n
sounds|number.sound|2|'fast' is not a number|sound a\n  sine 440 len=fast\n
sounds|heading.sound|1|expected 'instrument', 'sound', 'piece'|tune a\n  sine 440 len=1\n
CASES
