#!/usr/bin/env bash
# Lists the checksum of every report of every script in tests/scenarios, each run from several seeds, and of a short
# soak: a change that must not change how the game plays leaves this list the same, line for line.
# usage: scripts/checksums.sh [--driver FILE] [SEEDS [SOAK_FRAMES]] > before.txt
#
# Each script runs once for each seed from 1 to SEEDS (3), with that seed put before its own seeds, and with its
# expectations left out, so that a seed it was not written for still runs to its end. A line reads
# "SCRIPT SEED REPORT CHECKSUM"; a script that stops early says so with its exit status. With --driver, that driver
# (with its resources beside it) runs the scripts instead of a fresh build, and the soak, which builds its own, is left out.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

driver=
if [ "${1:-}" = --driver ]; then
    driver=$(realpath "$2")
    shift 2
fi
seeds=${1:-3} soakFrames=${2:-20000}
install_packages play test
if [ -z "$driver" ]; then
    build release vellmora-scenario
    soak=true driver=$PWD/build/vellmora-scenario
else
    soak=false
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run SCRIPT SEED: its lines of the list.
run() {
    local script=$1 seed=$2 folder status=0
    folder=$(mktemp -d -p "$scratch")
    {
        echo "seed $seed"
        sed -e "s/^seed \([0-9]*\)/seed \1$seed/" -e '/^ *expect\b/d' "$script"
        echo report
    } >"$folder/script.txt"
    (cd "$folder" && "$driver" script.txt >reports.json 2>log.txt) || status=$?
    jq -r --arg name "$script $seed" '"\($name) \(input_line_number) \(.checksum)"' "$folder/reports.json"
    [ $status -eq 0 ] || echo "$script $seed stopped with exit status $status"
}
export -f run
export driver scratch

for script in tests/scenarios/*.txt tests/scenarios/slow/*.txt; do
    for seed in $(seq "$seeds"); do echo "$script $seed"; done
done | xargs -P 3 -n 2 bash -c 'run "$0" "$1"' | sort -k1,1 -k2,2n -k3,3n

$soak || exit 0
scripts/soak.sh "$seeds" "$soakFrames" >/dev/null || true
awk '$1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+$/ { print "soak " $1 " " $2 " " $5 " " $7 }' build/soak/table.txt
