#!/usr/bin/env bash
# Builds the save loader's fuzz target with clang under the sanitizers, and runs it from its corpus.
# usage: scripts/fuzz.sh [SECONDS]  (600 by default)
#
# New inputs gather in build-fuzz/corpus; findings are written to build-fuzz/findings. The few inputs worth keeping for
# every test run belong in tests/fuzz/load-corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_packages play test fuzz
build fuzz vellmora-fuzz-load

mkdir -p build-fuzz/corpus build-fuzz/findings
cp -n tests/fuzz/load-corpus/* build-fuzz/corpus/
build-fuzz/vellmora-fuzz-load -max_total_time="${1:-600}" -rss_limit_mb=4096 -max_len=65536 \
    -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
