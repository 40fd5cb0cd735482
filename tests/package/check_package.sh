#!/usr/bin/env bash
# The installed game: `cmake --install` of a build tree into a fresh prefix holds the game and the
# data files it reads at run time, and nothing it never reads (the vector sources, the generators);
# the installed game starts from there, through the loading screen into the first driving level and
# home to the garage, reading its data files from the package (not from the source tree), and quits
# cleanly.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/pkg

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
assets=$prefix/share/roadlet/assets
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -x "$prefix/bin/roadlet" ] || fail "no bin/roadlet in the package"
for needed in tables/cars.json tables/players.json fonts/Dosis-Bold.otf fonts/OFL.txt 128x128.png; do
  [ -f "$assets/$needed" ] || fail "the package lacks $needed"
done
[ ! -e "$assets/art" ] || fail "the vector sources (assets/art) are in the package"
unwanted=$(find "$prefix" \( -name '*.svg' -o -name '*.py' -o -name '*.md' -o -name 'contact_sheet.png' \) | head -5)
[ -z "$unwanted" ] || fail "files the game never reads are in the package: $unwanted"

cat >"$work/script.txt" <<'SCRIPT'
wait 8
expect scenes.active == RoadletScene
tap GarageButton
wait 1.5
expect scenes.active == MenuScene
expect board.cells.0.level >= 0
screenshot garage
SCRIPT
status=0
env -u ROADLET_ASSETS -u ROADLET_DATA_DIR "$prefix/bin/roadlet" --headless --screen StartScene \
  --data-dir "$work/data" --script "$work/script.txt" 2>"$work/stderr.txt" || status=$?
[ "$status" -eq 0 ] || fail "the installed game exited with $status: $(cat "$work/stderr.txt")"
grep -q "reading the game's data files from $assets" "$work/data/roadlet.log" ||
  fail "the installed game did not read its data files from the package: $(grep -m1 'data files' "$work/data/roadlet.log")"
# Every picture the garage draws came from the package: nothing was missing or unreadable.
if grep -E '\[(error|warning)\]' "$work/data/roadlet.log" >"$work/problems.txt"; then
  fail "the installed game logged problems: $(head -5 "$work/problems.txt")"
fi
[ -s "$work/data/playtest/garage.png" ] || fail "no screenshot of the garage"
echo "package: $(du -sh "$prefix" | cut -f1) in all (game $(du -sh "$prefix/bin/roadlet" | cut -f1), data files $(du -sh "$assets" | cut -f1))"
