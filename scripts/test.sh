#!/usr/bin/env bash
# Builds the debug preset (warnings as errors) and runs every test. The tests run under a virtual
# display (xvfb-run), so the window backend is tested too; headless tests ignore it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset debug -j "$jobs" "$@"
fi
exec ctest --preset debug -j "$jobs" "$@"
