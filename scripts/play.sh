#!/usr/bin/env bash
# Builds the release preset and starts the game in a window. Extra arguments go to the game
# (./scripts/play.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target roadlet roadlet-balance >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] && [[ " $* " != *" --script "* ]]; then
  echo "No display found: starting under a virtual display (xvfb-run); pass --headless to run without one." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/app/game/roadlet "$@"
fi
exec build/release/app/game/roadlet "$@"
