"""Packs the UI kit (assets/ui) and the cars (assets/cars) into atlas pages, so that the game draws
a screen of them from one texture in few draw calls.

    /usr/bin/python3 tools/art/atlas.py           # writes assets/atlas/*.png and atlas.json
    /usr/bin/python3 tools/art/atlas.py --check   # exits non-zero when the atlas is out of date

Each picture keeps its pixels exactly (the page is full-colour RGBA) and gets PAD pixels of its own
edge repeated around it, so that filtered sampling at a region's border never reads a neighbour.
The manifest gives every picture's page and rectangle (pixels from the top left) and the nine-slice
border and pixels-per-unit from its `<file>.sprite.json` sidecar. Screen-sized backgrounds stay
single files: they would fill most of a page on their own.
"""

import hashlib
import io
import json
import os
import sys

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "atlas")
MANIFEST = "atlas.json"
PAD = 2
PAGE_WIDTH = 2048
PAGE_HEIGHT = 2048


def page_of(name):
    """Which page a picture goes to: the merge flash frames, only seen during a merge, and the lucky
    wheel, only seen in its panel, apart."""
    base = os.path.basename(name)
    if base.startswith("merge_flash_"):
        return "flash"
    return "wheel" if base.startswith("wheel_") else "main"


def sources(assets=ASSETS):
    """The pictures that go into the atlas, as (resource path, file), in name order."""
    found = []
    for folder in ("ui", "cars"):
        base = os.path.join(assets, folder)
        for entry in sorted(os.listdir(base)):
            if not entry.endswith(".png"):
                continue
            stem = entry[:-4]
            if folder == "ui" and stem.startswith("bg_"):
                continue
            if folder == "cars" and not stem.startswith("car"):
                continue  # the contact sheet is a review picture
            found.append((folder + "/" + stem, os.path.join(base, entry)))
    return found


def sidecar(file):
    path = file + ".sprite.json"
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as fh:
        doc = json.load(fh)
    out = {}
    if "border" in doc:
        out["border"] = [int(v) if float(v).is_integer() else float(v) for v in doc["border"]]
    if "pixelsPerUnit" in doc:
        out["pixelsPerUnit"] = doc["pixelsPerUnit"]
    return out


def shelf_pack(sizes, width, height):
    """Places padded boxes (name, w, h) on shelves, tallest first. Returns {name: (x, y)} of each
    picture's own top-left corner and the height used; raises when they do not fit."""
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    places = {}
    x = y = shelf = 0
    for name, w, h in order:
        bw, bh = w + 2 * PAD, h + 2 * PAD
        if bw > width:
            raise ValueError("%s is wider than a page" % name)
        if x + bw > width:
            y += shelf
            x = shelf = 0
        if y + bh > height:
            raise ValueError("the pictures do not fit on a %dx%d page" % (width, height))
        places[name] = (x + PAD, y + PAD)
        x += bw
        shelf = max(shelf, bh)
    used = y + shelf
    return places, (used + 3) // 4 * 4


def extrude(page, picture, x, y):
    """Pastes `picture` at (x, y) with its edge rows and columns repeated PAD times around it."""
    w, h = picture.size
    page.paste(picture, (x, y))
    for i in range(1, PAD + 1):
        page.paste(picture.crop((0, 0, w, 1)), (x, y - i))
        page.paste(picture.crop((0, h - 1, w, h)), (x, y + h - 1 + i))
    for i in range(1, PAD + 1):
        page.paste(page.crop((x, y - PAD, x + 1, y + h + PAD)), (x - i, y - PAD))
        page.paste(page.crop((x + w - 1, y - PAD, x + w, y + h + PAD)), (x + w - 1 + i, y - PAD))


def build(assets=ASSETS):
    """The pages (name -> RGBA image) and the manifest, from the pictures under `assets`."""
    pictures = {}
    for name, file in sources(assets):
        pictures[name] = (Image.open(file).convert("RGBA"), sidecar(file))
    pages = {}
    manifest = {"padding": PAD, "pages": {}, "sprites": {}}
    for page in sorted({page_of(n) for n in pictures}):
        names = [n for n in pictures if page_of(n) == page]
        places, used = shelf_pack([(n,) + pictures[n][0].size for n in names], PAGE_WIDTH, PAGE_HEIGHT)
        image = Image.new("RGBA", (PAGE_WIDTH, used), (0, 0, 0, 0))
        for n in names:
            extrude(image, pictures[n][0], *places[n])
        pages[page] = image
        manifest["pages"][page] = {"file": page + ".png", "size": [PAGE_WIDTH, used]}
        for n in sorted(names):
            w, h = pictures[n][0].size
            entry = {"page": page, "rect": [places[n][0], places[n][1], w, h]}
            entry.update(pictures[n][1])
            manifest["sprites"][n] = entry
    return pages, manifest


def manifest_text(manifest):
    """The manifest as JSON with one page or picture a line, so that a change reads as a small diff."""
    def block(entries):
        return ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v, sort_keys=True)) for k, v in sorted(entries.items()))
    return '{\n "padding": %d,\n "pages": {\n%s\n },\n "sprites": {\n%s\n }\n}\n' % (
        manifest["padding"], block(manifest["pages"]), block(manifest["sprites"]))


def write(out=OUT, assets=ASSETS):
    pages, manifest = build(assets)
    os.makedirs(out, exist_ok=True)
    for page, image in pages.items():
        image.save(os.path.join(out, page + ".png"), optimize=True)
    with open(os.path.join(out, MANIFEST), "w", encoding="utf-8") as fh:
        fh.write(manifest_text(manifest))
    return pages, manifest


def pixels_digest(image):
    return hashlib.sha256(image.convert("RGBA").tobytes()).hexdigest()


def stale(out=OUT, assets=ASSETS):
    """What differs between the committed atlas and one built now from the sources (empty: up to date)."""
    problems = []
    pages, manifest = build(assets)
    path = os.path.join(out, MANIFEST)
    if not os.path.exists(path):
        return ["%s is missing" % os.path.relpath(path, ROOT)]
    with open(path, encoding="utf-8") as fh:
        if fh.read() != manifest_text(manifest):
            problems.append("%s differs from the pictures and their sidecars" % os.path.relpath(path, ROOT))
    for page, image in pages.items():
        file = os.path.join(out, page + ".png")
        if not os.path.exists(file):
            problems.append("%s is missing" % os.path.relpath(file, ROOT))
            continue
        with Image.open(file) as committed:
            if committed.size != image.size or pixels_digest(committed) != pixels_digest(image):
                problems.append("%s differs from its pictures" % os.path.relpath(file, ROOT))
    return problems


def main(argv):
    if argv[1:] == ["--check"]:
        problems = stale()
        for p in problems:
            print("atlas:", p)
        print("atlas: %s" % ("up to date" if not problems else "out of date, run tools/art/atlas.py"))
        return 1 if problems else 0
    if argv[1:]:
        print(__doc__)
        return 2
    pages, manifest = write()
    for page, image in sorted(pages.items()):
        print("atlas: %s.png %dx%d" % ((page,) + image.size))
    print("atlas: %d pictures" % len(manifest["sprites"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
