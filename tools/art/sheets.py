"""Builds the review pictures from the rendered PNGs:

  assets/cars/contact_sheet.png      all 28 garage cars with their levels and names
  assets/art/preview/ui_kit.png      every UI picture on light and dark ground
  assets/art/preview/mockup_garage.png   a garage screen put together from the kit
  assets/art/preview/mockup_menu.png     the menu screen with a panel open
  assets/art/preview/mockup_board.png    the merge board's pieces in place (showcase, tags, flash, gifts)

The mock-ups stretch the nine-slice pictures exactly as the game does, using the
borders from each <name>.png.sprite.json, so a wrong border shows up here.
"""

import json
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI = os.path.join(ROOT, "assets", "ui")
CARS = os.path.join(ROOT, "assets", "cars")
PREVIEW = os.path.join(ROOT, "assets", "art", "preview")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def font(size):
    return ImageFont.truetype(FONT, size)


def load(name):
    return Image.open(os.path.join(UI, name + ".png")).convert("RGBA")


def border(name):
    with open(os.path.join(UI, name + ".png.sprite.json"), encoding="utf-8") as fh:
        return json.load(fh)["border"]


def nine(name, w, h):
    """Stretch a picture to w x h the way the game's sliced sprites do."""
    img = load(name)
    left, bottom, right, top = border(name)
    sw, sh = img.size
    xs = [0, left, sw - right, sw]
    ys = [0, top, sh - bottom, sh]
    dx = [0, left, w - right, w]
    dy = [0, top, h - bottom, h]
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for j in range(3):
        for i in range(3):
            sx0, sx1, sy0, sy1 = xs[i], xs[i + 1], ys[j], ys[j + 1]
            tx0, tx1, ty0, ty1 = dx[i], dx[i + 1], dy[j], dy[j + 1]
            if sx1 <= sx0 or sy1 <= sy0 or tx1 <= tx0 or ty1 <= ty0:
                continue
            part = img.crop((sx0, sy0, sx1, sy1)).resize((tx1 - tx0, ty1 - ty0), Image.BILINEAR)
            out.alpha_composite(part, (tx0, ty0))
    return out


def paste(dst, img, x, y, anchor="lt"):
    if anchor == "c":
        x, y = x - img.width // 2, y - img.height // 2
    dst.alpha_composite(img, (int(x), int(y)))


def text(dst, x, y, s, size, fill=(255, 255, 255), outline=(43, 53, 83), width=None, anchor="mm"):
    d = ImageDraw.Draw(dst)
    d.text((x, y), s, font=font(size), fill=fill, anchor=anchor,
           stroke_width=width if width is not None else max(2, size // 10), stroke_fill=outline)


def car(level, size=None):
    img = Image.open(os.path.join(CARS, "car%02d.png" % level)).convert("RGBA")
    if size:
        img = img.resize((size, size), Image.LANCZOS)
    return img


def car_names():
    with open(os.path.join(ROOT, "assets", "tables", "cars.json"), encoding="utf-8") as fh:
        return {row["level"]: row["name"] for row in json.load(fh)["data"]}


def have_cars():
    return all(os.path.exists(os.path.join(CARS, "car%02d.png" % i)) for i in range(1, 29))


# ---------------------------------------------------------------------------
def contact_sheet():
    names = car_names()
    cols, cell, label = 7, 250, 44
    rows = 4
    w, h = cols * cell + 40, rows * (cell + label) + 40 + 70
    sheet = Image.new("RGBA", (w, h), (236, 242, 249, 255))
    d = ImageDraw.Draw(sheet)
    text(sheet, w // 2, 44, "Roadlet garage cars, levels 1 to 28", 34, fill=(43, 53, 83),
         outline=(236, 242, 249), width=0)
    tile = nine("cell_bg", cell - 10, cell - 10) if os.path.exists(os.path.join(UI, "cell_bg.png")) else None
    for i in range(28):
        lvl = i + 1
        cx = 20 + (i % cols) * cell
        cy = 90 + (i // cols) * (cell + label)
        if tile:
            paste(sheet, tile, cx + 5, cy + 5)
        paste(sheet, car(lvl), cx + 5, cy + 5)
        d.rounded_rectangle((cx + 8, cy + 12, cx + 58, cy + 50), 12, fill=(43, 53, 83))
        text(sheet, cx + 33, cy + 31, str(lvl), 24, outline=(43, 53, 83), width=0)
        text(sheet, cx + cell // 2, cy + cell + 14, names[lvl], 22, fill=(43, 53, 83),
             outline=(236, 242, 249), width=0)
    sheet.convert("RGB").save(os.path.join(CARS, "contact_sheet.png"), optimize=True)


def ui_kit():
    names = sorted(n[:-4] for n in os.listdir(UI) if n.endswith(".png") and "@" not in n
                   and not n.startswith("bg_") and not n.startswith("merge_flash_"))
    flash = sorted((n[:-4] for n in os.listdir(UI) if n.startswith("merge_flash_") and n.endswith(".png")),
                   reverse=True)          # the order the game plays them in: 09 first
    w = 1400
    # lay the pictures out first so the sheet is as tall as it needs to be
    spots, x, y, rowh = [], 16, 16, 0
    for n in names:
        img = load(n)
        if x + img.width + 16 > w:
            x, y, rowh = 16, y + rowh + 30, 0
        spots.append((n, img, x, y))
        x += img.width + 24
        rowh = max(rowh, img.height)
    top_h = y + rowh + 40
    strip = 136                            # each merge flash frame, scaled down
    band = strip + 44
    h = top_h + (2 * band if flash else 0)
    sheet = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(sheet)
    # half light, half dark ground to catch fringes
    draw.rectangle((0, 0, w // 2, top_h), fill=(250, 246, 238, 255))
    draw.rectangle((w // 2, 0, w, top_h), fill=(52, 62, 92, 255))
    for n, img, x, y in spots:
        paste(sheet, img, x, y)
        draw.text((x, y + img.height + 2), n, font=font(12), fill=(255, 80, 80))
    # the merge flash as it plays, once on each ground
    for j, ground in enumerate(((250, 246, 238, 255), (52, 62, 92, 255))):
        by = top_h + j * band
        draw.rectangle((0, by, w, by + band), fill=ground)
        draw.text((16, by + 6), "merge_flash_09 ... _00, in play order", font=font(12), fill=(255, 80, 80))
        for i, n in enumerate(flash):
            img = load(n).resize((strip, strip), Image.LANCZOS)
            paste(sheet, img, 16 + i * (strip + 2), by + 24)
            draw.text((16 + i * (strip + 2) + strip // 2 - 8, by + 24 + strip), n[-2:], font=font(12),
                      fill=(255, 80, 80))
    sheet.convert("RGB").save(os.path.join(PREVIEW, "ui_kit.png"), optimize=True)


def mockup_garage():
    scr = load("bg_garage")
    # top bar: gold and diamond counters
    for i, (icon, val) in enumerate((("icon_gold", "12.5K"), ("icon_diamond", "340"))):
        x = 20 + i * 250
        paste(scr, nine("tip_bg", 220, 64), x, 24)
        paste(scr, load(icon), x - 6, 24)
        text(scr, x + 130, 56, val, 30)
    paste(scr, load("button_settings"), 636, 20)
    paste(scr, load("badge_red"), 690, 16)
    # level bar
    paste(scr, load("icon_exp"), 18, 104)
    paste(scr, nine("bar_bg", 300, 32), 86, 120)
    paste(scr, nine("bar_fill", 190, 32), 86, 120)
    text(scr, 236, 136, "Lv 7", 20)
    # 3 x 4 garage grid
    cars = [1, 2, 2, 3, 5, 0, 7, 4, 9, 12, 0, 1]
    for i, lvl in enumerate(cars):
        cx = 10 + (i % 3) * 235
        cy = 190 + (i // 3) * 235
        paste(scr, nine("cell_bg", 230, 230), cx, cy)
        if lvl == 12:
            # a freshly merged car gets a glow behind it
            paste(scr, load("glow").resize((230, 230), Image.LANCZOS), cx, cy)
        if lvl and have_cars():
            paste(scr, car(lvl, 220), cx + 5, cy + 2)
            d = ImageDraw.Draw(scr)
            d.rounded_rectangle((cx + 12, cy + 14, cx + 52, cy + 46), 10, fill=(43, 53, 83, 230))
            text(scr, cx + 32, cy + 30, str(lvl), 20, width=0)
    # bottom bar
    paste(scr, nine("button_green", 300, 110), 210, 1138)
    paste(scr, load("icon_gold"), 236, 1156)
    text(scr, 388, 1184, "Buy 1.2K", 30)
    for i, (btn, icon) in enumerate((("button_blue", "icon_shop"), ("button_orange", "icon_task"))):
        x = 24 if i == 0 else 556
        paste(scr, nine(btn, 140, 110), x, 1138)
        paste(scr, load(icon), x + 38, 1150)
    paste(scr, load("badge_red"), 680, 1132)
    paste(scr, load("icon_trash"), 640, 1050)
    paste(scr, load("icon_hand"), 120, 420)
    # a toast
    tip = nine("tip_bg", 420, 64)
    paste(scr, tip, 150, 1040)
    text(scr, 360, 1072, "Drag two equal cars together!", 22, width=0)
    scr.convert("RGB").save(os.path.join(PREVIEW, "mockup_garage.png"), optimize=True)


def scaled(name, k):
    img = load(name)
    return img.resize((round(img.width * k), round(img.height * k)), Image.LANCZOS)


def mockup_board():
    """The merge board's own pieces in place: counters, the showcase, level tags, a
    car being dragged onto its twin, a merge flash, a gift box, a floating gift, the
    speed button and the recycle bin."""
    scr = load("bg_garage")
    for i, (icon, val) in enumerate((("icon_gold", "12.5K"), ("icon_diamond", "340"))):
        x = 24 + i * 250
        paste(scr, nine("counter_bg", 220, 60), x, 24)
        paste(scr, load(icon), x - 8, 22)
        text(scr, x + 128, 54, val, 28)
    paste(scr, load("button_settings"), 636, 18)
    # showcase: the driving car on its turntable in a pool of light
    paste(scr, scaled("showcase_spot", 0.8), 360, 200, "c")
    stand = scaled("showcase_stand", 0.8)
    paste(scr, stand, 360 - stand.width // 2, 262)
    if have_cars():
        paste(scr, car(18, 220), 250, 262 + round(46 * 0.8) - 165 - 4)
    # 3 x 4 board, a little smaller than in the garage mock-up to leave room
    cell, pitch, x0, y0 = 198, 204, 54, 336
    k = cell / 230.0
    board = [1, 0, 5, 0, 7, 3, 9, 12, 0, 4, 2, 6]
    for i, lvl in enumerate(board):
        cx, cy = x0 + (i % 3) * pitch, y0 + (i // 3) * pitch
        paste(scr, nine("cell_bg", cell, cell), cx, cy)
        if i == 5:
            paste(scr, scaled("merge_hint", k), cx + cell // 2, cy + cell // 2, "c")
        if i == 3:
            paste(scr, scaled("gift_box", k * 0.95), cx + cell // 2, cy + cell // 2 + 4, "c")
        if lvl and have_cars():
            paste(scr, car(lvl, round(cell * 0.94)), cx + 6, cy + 2)
            paste(scr, nine("level_tag", 46, 36), cx + 8, cy + 10)
            text(scr, cx + 31, cy + 27, str(lvl), 19, width=0)
        if i == 7:
            paste(scr, scaled("merge_flash_05", k), cx + cell // 2, cy + cell // 2, "c")
    # the car lifted from the empty cell, on its way to its twin
    if have_cars():
        paste(scr, car(3, 200), 300, 420)
    paste(scr, load("icon_hand"), 420, 520)
    paste(scr, load("gift_floating"), 470, 110)
    paste(scr, load("button_speed"), 28, 1150)
    text(scr, 88, 1262, "X 2", 24)
    paste(scr, nine("button_green", 300, 104), 210, 1150)
    paste(scr, load("icon_gold"), 232, 1166)
    text(scr, 386, 1196, "Buy 1.2K", 30)
    paste(scr, load("recycle_bin"), 548, 1124)
    scr.convert("RGB").save(os.path.join(PREVIEW, "mockup_board.png"), optimize=True)


def mockup_menu():
    scr = load("bg_menu")
    dim = Image.new("RGBA", (720, 1280), (28, 34, 64, 0))
    dim.putalpha(120)
    paste(scr, dim, 0, 0)
    # panel with a header ribbon
    paste(scr, load("glow").resize((620, 620)), 50, 150)
    paste(scr, nine("panel_bg", 620, 760), 50, 260)
    paste(scr, nine("panel_header", 440, 90), 140, 222)
    text(scr, 360, 260, "Daily Tasks", 34)
    paste(scr, load("button_close"), 600, 250)
    rows = [("icon_task", "Merge 5 cars", "3/5", "bar"), ("icon_video", "Watch a video", "", "button_purple"),
            ("icon_calendar", "Sign in today", "", "button_green"), ("icon_gift", "Open a gift box", "", "button_gray")]
    for i, (icon, label, prog, right) in enumerate(rows):
        y = 370 + i * 130
        paste(scr, nine("list_row", 540, 116), 90, y)
        big = Image.open(os.path.join(UI, icon + "@2x.png")).convert("RGBA")
        paste(scr, big.resize((80, 80), Image.LANCZOS), 110, y + 14)
        text(scr, 206, y + 40, label, 24, fill=(43, 53, 83), width=0, anchor="lm")
        if right == "bar":
            paste(scr, nine("bar_bg", 220, 32), 206, y + 62)
            paste(scr, nine("bar_fill", 132, 32), 206, y + 62)
            text(scr, 316, y + 78, prog, 18)
            paste(scr, load("icon_check"), 540, y + 24)
        else:
            paste(scr, nine(right, 150, 84), 460, y + 16)
            text(scr, 535, y + 52, "Go" if right != "button_gray" else "Done", 26)
        if i == 1:
            paste(scr, load("icon_diamond").resize((40, 40), Image.LANCZOS), 206, y + 62)
            text(scr, 252, y + 82, "x20", 22, fill=(43, 53, 83), width=0, anchor="lm")
    paste(scr, nine("button_blue", 240, 96), 120, 900)
    text(scr, 240, 942, "Later", 30)
    paste(scr, nine("button_orange", 240, 96), 360, 900)
    text(scr, 480, 942, "Claim all", 30)
    paste(scr, load("button_play"), 270, 1060)
    for i, n in enumerate(("button_back", "button_sound_on", "button_sound_off")):
        paste(scr, load(n), 20 + i * 84, 20)
    paste(scr, load("icon_star"), 620, 1100)
    paste(scr, load("icon_speed"), 40, 1100)
    paste(scr, load("icon_lock"), 120, 1160)
    scr.convert("RGB").save(os.path.join(PREVIEW, "mockup_menu.png"), optimize=True)


def main():
    os.makedirs(PREVIEW, exist_ok=True)
    ui_kit()
    mockup_menu()
    mockup_garage()
    mockup_board()
    if have_cars():
        contact_sheet()


if __name__ == "__main__":
    main()
