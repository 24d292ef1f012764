#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. No display is needed.
# usage: ./test.sh [--sanitize] [CTEST OPTION...]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=release
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi

install_packages play test
build "$preset"
ctest --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
