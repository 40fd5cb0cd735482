#!/usr/bin/env bash
# Builds the game for the browser (the web preset: Emscripten, the libraries built once per machine
# from Debian's source packages by scripts/web/deps.sh) and serves the page on loopback; open the
# address it prints (a phone's browser on the same machine, or any browser here). Ctrl-C stops it.
#
#   ./scripts/web.sh [--port N]      (default 8045; 0 takes a free port)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh web
jobs=${ROADLET_JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" >&2
exec scripts/web/serve.py build/web/site "$@"
