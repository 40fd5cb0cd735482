"""Tests for the atlas packer.

    /usr/bin/python3 -m unittest discover -s tools/art -p 'test_*.py'
"""

import json
import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import atlas  # noqa: E402


class Packing(unittest.TestCase):
    def test_padded_boxes_never_overlap_and_stay_on_the_page(self):
        sizes = [("a", 300, 300), ("b", 240, 240), ("c", 64, 64), ("d", 1000, 20), ("e", 2044, 10)]
        places, used = atlas.shelf_pack(sizes, 2048, 2048)
        boxes = []
        for name, w, h in sizes:
            x, y = places[name]
            box = (x - atlas.PAD, y - atlas.PAD, x + w + atlas.PAD, y + h + atlas.PAD)
            self.assertGreaterEqual(min(box[0], box[1]), 0, name)
            self.assertLessEqual(box[2], 2048, name)
            self.assertLessEqual(box[3], used, name)
            boxes.append((name, box))
        for i, (n1, a) in enumerate(boxes):
            for n2, b in boxes[i + 1:]:
                apart = a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]
                self.assertTrue(apart, "%s and %s overlap" % (n1, n2))

    def test_too_much_for_a_page_is_refused(self):
        with self.assertRaises(ValueError):
            atlas.shelf_pack([("x%d" % i, 1000, 1000) for i in range(5)], 2048, 2048)
        with self.assertRaises(ValueError):
            atlas.shelf_pack([("wide", 2046, 10)], 2048, 2048)


class SmallKit(unittest.TestCase):
    """A made-up asset folder: two UI pictures (one sliced), a car, a background and a sheet."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.dir, "ui"))
        os.makedirs(os.path.join(self.dir, "cars"))
        self.pictures = {}
        for path, size, seed in (("ui/button", (20, 12), 1), ("ui/merge_flash_00", (9, 9), 2),
                                 ("cars/car01", (16, 10), 3), ("ui/bg_garage", (40, 70), 4),
                                 ("cars/contact_sheet", (30, 30), 5)):
            im = Image.new("RGBA", size)
            im.putdata([((x * 37 + seed * 11) % 256, (y * 53 + seed) % 256, (x * y + seed) % 256, (x + y) * 9 % 256)
                        for y in range(size[1]) for x in range(size[0])])
            im.save(os.path.join(self.dir, path + ".png"))
            self.pictures[path] = im
        with open(os.path.join(self.dir, "ui", "button.png.sprite.json"), "w") as fh:
            json.dump({"border": [5, 4, 5, 3], "pixelsPerUnit": 200}, fh)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_regions_hold_the_pictures_exactly_with_their_edges_repeated_around(self):
        pages, manifest = atlas.build(self.dir)
        self.assertEqual(sorted(manifest["sprites"]), ["cars/car01", "ui/button", "ui/merge_flash_00"],
                         "backgrounds and review sheets stay single files")
        self.assertEqual(manifest["sprites"]["ui/merge_flash_00"]["page"], "flash")
        for name, entry in manifest["sprites"].items():
            x, y, w, h = entry["rect"]
            page = pages[entry["page"]]
            source = self.pictures[name]
            self.assertEqual(list(page.crop((x, y, x + w, y + h)).getdata()), list(source.getdata()), name)
            p = atlas.PAD
            for dx, dy, sx, sy in ((-p, -p, 0, 0), (w - 1 + p, -p, w - 1, 0), (-p, h - 1 + p, 0, h - 1),
                                   (w // 2, -1, w // 2, 0), (-1, h // 2, 0, h // 2), (w, h // 2, w - 1, h // 2)):
                self.assertEqual(page.getpixel((x + dx, y + dy)), source.getpixel((sx, sy)), (name, dx, dy))
        self.assertEqual(manifest["sprites"]["ui/button"]["border"], [5, 4, 5, 3])
        self.assertEqual(manifest["sprites"]["ui/button"]["pixelsPerUnit"], 200)

    def test_a_changed_picture_or_sidecar_makes_the_atlas_stale(self):
        out = os.path.join(self.dir, "atlas")
        atlas.write(out, self.dir)
        self.assertEqual(atlas.stale(out, self.dir), [])
        im = self.pictures["cars/car01"].copy()
        im.putpixel((3, 3), (1, 2, 3, 255))
        im.save(os.path.join(self.dir, "cars", "car01.png"))
        self.assertEqual(len(atlas.stale(out, self.dir)), 1)
        atlas.write(out, self.dir)
        with open(os.path.join(self.dir, "ui", "button.png.sprite.json"), "w") as fh:
            json.dump({"border": [6, 4, 5, 3]}, fh)
        self.assertTrue(any("atlas.json" in p for p in atlas.stale(out, self.dir)))


class CommittedAtlas(unittest.TestCase):
    def test_is_up_to_date_with_the_committed_pictures(self):
        self.assertEqual(atlas.stale(), [], "run tools/art/atlas.py and commit assets/atlas")


if __name__ == "__main__":
    unittest.main()
