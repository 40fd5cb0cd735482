#!/usr/bin/env bash
# The browser build's test, the `web` part of scripts/test.sh (also runs on its own):
#   1. builds the game for the browser (the web preset; the libraries come from the cache
#      scripts/web/deps.sh keeps outside the clone, built there once per machine);
#   2. measures the page's files gzipped (the wasm, the data files, the script, the page): at most
#      8 MiB in all;
#   3. serves the page on loopback and plays it in headless Chromium (browser-test.mjs): a scripted
#      session, the reload that finds its save, real touches, the tab hidden and shown;
#   4. plays the same scripts headless on the desktop build and compares the screenshots
#      (compare_shots.py), after which they are in build/web/test/ to look at.
# ROADLET_JOBS sets the build jobs (default: every core).
set -uo pipefail
cd "$(dirname "$0")/../.."
jobs=${ROADLET_JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=/usr/share/nodejs
out=build/web/test
python=/usr/bin/python3

step() { printf -- '-- %s\n' "$*"; }

step "the browser build (web preset)"
cmake --preset web >/dev/null || exit 1
cmake --build --preset web -j "$jobs" || exit 1
site=build/web/site

step "the page's files, gzipped (-9)"
total=0
for f in roadlet.wasm roadlet.data roadlet.js index.html; do
  raw=$(stat -c %s "$site/$f")
  packed=$(gzip -9 -c "$site/$f" | wc -c)
  total=$((total + packed))
  printf '   %-13s %10d bytes, gzipped %10d (%.2f MiB)\n' "$f" "$raw" "$packed" "$(awk "BEGIN { print $packed / 1048576 }")"
done
printf '   %-13s %10s        gzipped %10d (%.2f MiB; at most 8 MiB)\n' "in all" "" "$total" "$(awk "BEGIN { print $total / 1048576 }")"
if [ "$total" -gt $((8 * 1024 * 1024)) ]; then
  echo "the page is larger than 8 MiB gzipped"
  exit 1
fi

rm -rf "$out"
mkdir -p "$out/browser" "$out/desktop"
step "the page in headless Chromium"
scripts/web/serve.py "$site" --port 0 --also playtest=scripts/web/playtest >"$out/server.txt" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 50); do
  grep -q "Roadlet is at" "$out/server.txt" && break
  sleep 0.1
done
url=$(sed -n 's/^Roadlet is at //p' "$out/server.txt")
if [ -z "$url" ]; then
  echo "the page's server did not start:"
  cat "$out/server.txt"
  exit 1
fi
status=0
node --no-experimental-fetch scripts/web/browser-test.mjs --url "$url" --out "$out/browser" --timeout 120 || status=1
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
trap - EXIT

step "the same scripts headless on the desktop, and the screenshots compared"
cmake --preset debug >/dev/null && cmake --build --preset debug -j "$jobs" --target roadlet >/dev/null || exit 1
game=build/debug/app/game/roadlet
for script in session reloaded; do
  "$game" --script "scripts/web/playtest/$script.txt" --data-dir "$out/desktop/save" --seed 7 \
    --clock "2026-01-01 10:00:00" >"$out/desktop/$script.txt" 2>&1 || {
    echo "the desktop run of $script.txt failed:"
    tail -5 "$out/desktop/$script.txt"
    status=1
  }
done
if [ $status -eq 0 ]; then
  "$python" scripts/web/compare_shots.py "$out/desktop/save/playtest" "$out/browser" garage merged reloaded || status=1
fi
echo "screenshots: $out/browser (the browser's, with NAME-diff.png), $out/desktop/save/playtest (the desktop's)"
exit $status
