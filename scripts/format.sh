#!/usr/bin/env bash
# Lays out every source file; with --check, only reports the files that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
