#!/usr/bin/env bash
# Builds the scenario driver, runs the scripts in benchmarks/ and prints each figure beside its target.
# usage: ./bench.sh [SCRIPT...]
#
# A benchmark is a scenario script whose reports name their targets, several of them separated by semicolons:
#
#     report # frame_ms.mean <= 0.5 a frame of an empty world
#
# A limit is a jq expression, which may read the last report that named a target as $measured:
#
#     report # frame_ms.mean <= 5*$measured.frame_ms.mean five times the frame before
#
# and as $reports.NAME the last report of an earlier script of this run that named a target, NAME being that script's
# file name without ".txt", so that worlds made each in a process of their own can be compared:
#
#     report # frame_ms.mean <= 4*$reports.crowd_05000.frame_ms.mean four times the smaller crowd's frame
#
# A key may be a jq expression on the report without spaces, as frame_ms.mean*1000/.creatures for the microseconds
# that a frame takes for each creature. A target whose earlier script has not run is left unmeasured.
#
# A report inside a repeat names no target. Run it on a quiet machine: the load average is printed beside each
# script's figures. It exits 1 if a target is missed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages play test
build release vellmora-scenario
everything=false
[ $# -gt 0 ] || { set -- benchmarks/*.txt; everything=true; }

# targets SCRIPT: a line for each report of the script, empty where it names no target.
targets() {
    sed -n '/^ *report\b/ { s/^[^#]*#\? *//; p }' "$1"
}

loadAverage() {
    cut -d' ' -f1-3 /proc/loadavg
}

status=0
reports='{}'
for script in "$@"; do
    echo "$script (load average $(loadAverage) before)"
    # A virtual display draws with software OpenGL, so that the figures owe nothing to a graphics card.
    output=$(xvfb-run -a -s "-screen 0 1280x720x24" build/vellmora-scenario "$script")
    measured=null
    while IFS= read -r report <&3 && IFS=';' read -ra wanted <&4; do
        for target in "${wanted[@]}"; do
            read -r key comparison limit label <<<"$target"
            verdict=ok
            if ! limit=$(jq -n --argjson measured "$measured" --argjson reports "$reports" \
                "$limit | . * 1000 | round / 1000" 2>/dev/null); then
                limit=- verdict="UNMEASURED: it needs an earlier script"
            elif [ "$(jq "(.$key // 0) $comparison $limit" <<<"$report")" != true ]; then
                verdict=MISSED status=1
            fi
            printf '  %-56s %-16s %9s  target %-11s %s\n' "$label" "$key" "$(jq "(.$key // 0) * 1000 | round / 1000" <<<"$report")" \
                "$comparison $limit" "$verdict"
        done
        [ ${#wanted[@]} -eq 0 ] || measured=$report
    done 3<<<"$output" 4< <(targets "$script")
    [ "$measured" = null ] ||
        reports=$(jq -c --arg name "$(basename "$script" .txt)" --argjson last "$measured" '.[$name] = $last' <<<"$reports")
    echo "  (load average $(loadAverage) after)"
done

# The start of the real program, measured from outside it, when no script is named.
if $everything; then
    build release vellmora
    readonly STARTUP_TARGET=2.5
    echo benchmarks/startup.sh
    seconds=$(benchmarks/startup.sh build/vellmora)
    verdict=ok
    [ "$(awk -v s="$seconds" -v t=$STARTUP_TARGET 'BEGIN { print (s <= t) }')" = 1 ] || verdict=MISSED status=1
    printf '  %-56s %-16s %9s  target %-11s %s\n' "launch to the first world frame, loading screen included" seconds \
        "$seconds" "<= $STARTUP_TARGET" "$verdict"
fi
exit $status
