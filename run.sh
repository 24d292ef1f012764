#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages play
build release vellmora
exec build/vellmora
