#!/usr/bin/env bash
# Regenerates every Roadlet picture from its source:
#   1. the generator scripts write the SVG sources into assets/art/src/
#   2. rsvg-convert renders each SVG listed in assets/art/src/*/render_list.txt
#   3. pngquant squeezes each PNG to an 8-bit palette with alpha
#   4. sheets.py builds the review pictures (car contact sheet, UI mock-up)
#   5. check.py checks sizes, sidecars, transparency and file sizes
# Usage: tools/art/render.sh                     everything
#        tools/art/render.sh ui                  one group (ui or cars); sheets and check still run
#        ART_FULL_COLOUR=1 tools/art/render.sh   skip pngquant and keep 32-bit RGBA
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
src="$root/assets/art/src"
py=/usr/bin/python3

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v pngquant >/dev/null || need+=(pngquant)
"$py" -c "import PIL" 2>/dev/null || need+=(python3-pil)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ] || need+=(fonts-dejavu-core)
if [ ${#need[@]} -gt 0 ]; then
    echo "render.sh needs: ${need[*]}  (apt-get install -y ${need[*]})" >&2
    exit 1
fi

if [ $# -gt 0 ]; then groups=("$@"); else groups=(ui cars); fi

render_one() {
    # $1 svg (relative to assets/art/src)  $2 png (relative to assets)  $3 zoom
    local svg="$src/$1" out="$root/assets/$2" zoom="$3" tmp
    tmp="$(mktemp --suffix=.png)"
    mkdir -p "$(dirname "$out")"
    rsvg-convert -z "$zoom" "$svg" -o "$tmp"
    if [ "${ART_FULL_COLOUR:-0}" = 1 ] || ! pngquant --quality=80-100 --speed 1 --strip --force --output "$out" -- "$tmp" 2>/dev/null; then
        cp "$tmp" "$out"       # keep the full-colour render if quantising would hurt it
    fi
    rm -f "$tmp"
}
export -f render_one
export src root

for g in "${groups[@]}"; do
    case "$g" in
        ui)   "$py" "$here/ui.py" ;;
        cars) "$py" "$here/cars.py" ;;
        *) echo "unknown group: $g" >&2; exit 1 ;;
    esac
    list="$src/$g/render_list.txt"
    jobs="$(nproc 2>/dev/null || echo 2)"
    xargs -P "$jobs" -L 1 bash -c 'render_one "$0" "$1" "$2"' < "$list"
    echo "rendered $(wc -l < "$list") pictures for $g"
done

"$py" "$here/sheets.py"
"$py" "$here/atlas.py"
"$py" "$here/check.py"
