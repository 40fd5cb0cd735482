#!/usr/bin/env bash
# Builds the game and the balance tool (the play preset: optimised, no test libraries) and starts
# the game in a window. Extra arguments go to the game (./scripts/play.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh game
jobs=${ROADLET_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --preset play >/dev/null
cmake --build --preset play -j "$jobs" >&2
game=build/play/app/game/roadlet
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] && [[ " $* " != *" --script "* ]]; then
  echo "No display found: starting under a virtual display (xvfb-run); pass --headless to run without one." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$game" "$@"
fi
exec "$game" "$@"
