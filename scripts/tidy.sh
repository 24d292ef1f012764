#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools with the checks that .clang-tidy chooses; any finding fails the run.
# usage: scripts/tidy.sh [FILE PATTERN...]  (every source file under src/ and tools/ by default)
#
# It reads the release build's compile database. The precompiled headers in it are GCC's, which clang cannot use, so
# it works from a copy in build/tidy/ that includes the same header as plain text.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages play tidy
cmake --preset release --log-level=WARNING >/dev/null

mkdir -p build/tidy
sed -E 's# -include ([^ ]*/cmake_pch\.hxx) # -Xclang -include -Xclang \1 #g' build/compile_commands.json \
    >build/tidy/compile_commands.json

[ $# -gt 0 ] || set -- "^$PWD/(src|tools)/"
run-clang-tidy -quiet -p build/tidy -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    -extra-arg=-Wno-unknown-warning-option "$@"
