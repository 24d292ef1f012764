#!/usr/bin/env bash
# Lists the world's checksums as every script in tests/scenarios and a short soak leave it, each after every stretch
# of frames, for a few seeds: a change that is meant to leave the game playing as it did leaves this list as it was.
# Each script runs with its seeds set to the seed in turn and its expectations left out, so that every one of them
# runs to its end; the crowd of the creature benchmarks runs beside them.
# usage: scripts/checksums.sh [SEED...] > list.txt   (seeds 11 22 33)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

seeds=(11 22 33)
[ $# -eq 0 ] || seeds=("$@")
readonly AT_ONCE=3
# The soak's seeds, frames and stretch between saves.
readonly SOAK=(3 6000 2000)

install_packages play test
build release vellmora-scenario >&2
driver=$PWD/build/vellmora-scenario
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The crowd: four peoples and four animals on the largest islands, an eighth each.
{
    echo "world islands gigantic"
    for species in unit_human unit_elf unit_orc unit_dwarf sheep rabbit chicken wolf; do echo "populate $species 625"; done
    echo "frames 120"
    echo "frames 300"
} >"$scratch/crowd.txt"

# checksums SCRIPT NAME SEED: one line, the name, the seed and the checksum after each stretch and at the end.
checksums() {
    local folder="$scratch/$(tr / _ <<<"$2").$3"
    mkdir -p "$folder"
    {
        grep -q '^seed' "$1" || echo "seed $3"
        sed -E -e "s/^seed [0-9]+/seed $3/" -e '/^expect/d' -e 's/^(frames .*)$/\1\nreport/' "$1"
        echo report
    } >"$folder/script.txt"
    local status=0
    (cd "$folder" && "$driver" script.txt >reports.json 2>log.txt) || status=$?
    echo "$2 $3 $(jq -r .checksum "$folder/reports.json" | tr '\n' ' ')exit $status"
}
export -f checksums
export driver scratch

{
    for script in $(cd tests/scenarios && find . -name '*.txt' | sort); do
        for seed in "${seeds[@]}"; do echo "tests/scenarios/${script#./} ${script#./} $seed"; done
    done
    for seed in "${seeds[@]}"; do echo "$scratch/crowd.txt crowd $seed"; done
} | xargs -P "$AT_ONCE" -n 3 bash -c 'checksums "$0" "$1" "$2"' | sort

scripts/soak.sh "${SOAK[@]}" "$AT_ONCE" >&2
awk 'NR > 1 && $2 != "frames" { print "soak", $1, $5, $7 }' build/soak/table.txt
