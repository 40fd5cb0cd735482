#!/usr/bin/env bash
# Builds the release preset and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
# Build messages go to stderr so that the CSV on stdout can be redirected into a file.
cmake --build --preset release -j "$jobs" --target roadlet-balance >&2
# Until the game window lands, the designers' balance tool is what there is to run: by default it
# prints the first-hour car prices.
if [ $# -eq 0 ]; then
  set -- prices --buys-max 10
fi
exec build/release/app/balance/roadlet-balance "$@"
