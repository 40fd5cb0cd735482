"""Checks the rendered pictures: every expected file is there at its size, nine-slice
borders fit their pictures, transparent pictures really have transparent corners,
backgrounds stay small. Prints one line per problem and exits non-zero if any.
"""

import json
import os
import sys

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI = os.path.join(ROOT, "assets", "ui")
CARS = os.path.join(ROOT, "assets", "cars")

ICONS = ["gold", "diamond", "video", "lock", "check", "star", "gift", "speed", "task", "calendar", "shop",
         "exp", "trash", "hand", "clock", "garage", "trophy", "fuel", "auto",
         "heart", "home", "replay", "play"]
EXPECTED = {
    "panel_bg": (200, 200), "panel_header": (300, 90),
    "button_green": (160, 90), "button_blue": (160, 90), "button_orange": (160, 90),
    "button_red": (160, 90), "button_gray": (160, 90), "button_purple": (160, 90),
    "button_close": (72, 72), "button_back": (72, 72), "button_settings": (72, 72),
    "button_sound_on": (72, 72), "button_sound_off": (72, 72), "button_play": (180, 180),
    "list_row": (200, 110), "tip_bg": (160, 64), "bar_bg": (120, 32), "bar_fill": (120, 32),
    "badge_red": (32, 32), "white_128": (128, 128), "glow": (256, 256), "cell_bg": (250, 250),
    "bg_garage": (720, 1280), "bg_menu": (720, 1280),
    "gift_box": (200, 200), "gift_floating": (220, 280), "merge_hint": (250, 250),
    "button_speed": (120, 120), "recycle_bin": (160, 160), "showcase_stand": (380, 120),
    "level_tag": (64, 48), "counter_bg": (240, 64), "showcase_spot": (400, 400),
    "hud_gauge": (360, 110), "hud_gauge_cell_green": (20, 34), "hud_gauge_cell_yellow": (20, 34),
    "hud_gauge_cell_red": (20, 34), "hud_storage_on": (52, 44), "hud_storage_off": (52, 44),
    "hud_level_now": (72, 72), "hud_level_next": (72, 72), "hud_touch_ring": (200, 200),
    "hud_round_blue": (120, 120), "hud_round_orange": (120, 120), "hud_round_green": (120, 120),
    "hud_round_purple": (120, 120), "hud_logo": (460, 210),
    "button_pause": (72, 72), "bar_fill_orange": (120, 32),
}
for i in range(10):
    EXPECTED["merge_flash_%02d" % i] = (300, 300)
for n in ICONS:
    EXPECTED["icon_" + n] = (64, 64)
    EXPECTED["icon_%s@2x" % n] = (128, 128)
SLICED = ["panel_bg", "panel_header", "button_green", "button_blue", "button_orange", "button_red",
          "button_gray", "button_purple", "list_row", "tip_bg", "bar_bg", "bar_fill", "cell_bg",
          "level_tag", "counter_bg", "bar_fill_orange"]
OPAQUE = {"white_128", "bg_garage", "bg_menu"}


def main():
    problems = []
    files = [(os.path.join(UI, n + ".png"), n, size) for n, size in EXPECTED.items()]
    files += [(os.path.join(CARS, "car%02d.png" % i), "car%02d" % i, (240, 240)) for i in range(1, 29)]
    for path_, name, size in files:
        if not os.path.exists(path_):
            problems.append("%s: missing" % name)
            continue
        im = Image.open(path_).convert("RGBA")
        if im.size != size:
            problems.append("%s: is %dx%d, expected %dx%d" % ((name,) + im.size + size))
        alpha = im.getchannel("A")
        w, h = im.size
        corners = [alpha.getpixel(p) for p in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))]
        if name in OPAQUE:
            if alpha.getextrema()[0] != 255:
                problems.append("%s: should be fully opaque" % name)
        elif max(corners) > 8:
            problems.append("%s: corners are not transparent" % name)
        kb = os.path.getsize(path_) / 1024.0
        if name.startswith("bg_") and kb > 600:
            problems.append("%s: %.0f KB, keep backgrounds under 600 KB" % (name, kb))
    for name in SLICED:
        side = os.path.join(UI, name + ".png.sprite.json")
        if not os.path.exists(side):
            problems.append("%s: nine-slice sidecar missing" % name)
            continue
        with open(side, encoding="utf-8") as fh:
            left, bottom, right, top = json.load(fh)["border"]
        w, h = EXPECTED[name]
        if left + right >= w or top + bottom >= h:
            problems.append("%s: borders %s leave no middle to stretch" % (name, [left, bottom, right, top]))
    for p in problems:
        print("art check:", p)
    print("art check: %d pictures, %s" % (len(files), "all good" if not problems else "%d problems" % len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
