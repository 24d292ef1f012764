#!/usr/bin/env bash
# The same script from the same seed, run twice, ends in the same world.
# usage: replay.sh DRIVER SCRIPT
set -euo pipefail
driver=$1
script=$2

checksum() {
    "$driver" "$script" | tail -n 1 | jq -e .checksum
}

first=$(checksum)
second=$(checksum)
if [ "$first" != "$second" ]; then
    echo "two runs of $script end apart: checksums $first and $second" >&2
    exit 1
fi
