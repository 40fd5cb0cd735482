"""Writes the SVG sources of Roadlet's UI kit (assets/art/src/ui/) and the
nine-slice sidecars next to the PNGs (assets/ui/*.png.sprite.json).

Run through tools/art/render.sh, which also renders the PNGs.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (INK, INK_SOFT, GREEN, BLUE, ORANGE, RED, GRAY, PURPLE, GOLD,  # noqa: E402
                    Doc, rrect, circle, ellipse, rpoly, star, sparkle, path, outline_behind,
                    shaded, lighten, darken, mix, f, write_text)
from ui_shop import shop_pictures  # noqa: E402
from ui_boosts import boost_art  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "assets", "art", "src", "ui")
OUT = os.path.join(ROOT, "assets", "ui")
SHADOW = "#1c2240"

# (svg name, zoom) pairs that render.sh turns into PNGs
RENDER = []
# name -> [left, bottom, right, top]
BORDERS = {}


def save(doc, name, border=None, retina=False):
    doc.save(os.path.join(SRC, name + ".svg"))
    RENDER.append((name, 1))
    if retina:
        RENDER.append((name, 2))
    if border:
        BORDERS[name] = border


def white_glyph(d, sw=2.5, fill="#ffffff", extra=""):
    """A white glyph with the ink outline outside it."""
    return path(d, fill=fill, stroke=INK, sw=sw * 2, extra='paint-order="stroke" ' + extra)


# ---------------------------------------------------------------------------
# Panels and containers
# ---------------------------------------------------------------------------
def panel_bg():
    d = Doc(200, 200)
    blur = d.blur(4)
    d.add(path(rrect(9, 12, 182, 184, 30), fill=SHADOW, opacity=0.30, extra='filter="%s"' % blur))
    frame = rrect(5, 4, 190, 186, 30)
    d.add(shaded(d, frame, "#4f9cf0", sw=4, hl=4, sh=7, light="#a9d8ff", shade="#2a64bd"))
    inner = rrect(17, 16, 166, 158, 20)
    d.add(path(inner, fill=d.vg("#fffdf8", "#fcefd9"), stroke="#2a64bd", sw=3))
    c = d.clip(inner)
    d.add('<g clip-path="%s">' % c +
          path(rrect(17, 16, 166, 12, 0), fill=d.vg("#e9d3b0", "#fcefd9"), opacity=0.85) +
          path(rrect(17, 166, 166, 8, 0), fill=d.vg("#fcefd9", "#f2dfbf")) + '</g>')
    d.add(path(inner, stroke="#2a64bd", sw=3))
    # a little corner shine on the frame (inside the corner, never stretched)
    d.add(path(ellipse(22, 15, 6, 3.2), fill="#ffffff", opacity=0.85,
               extra='transform="rotate(-35 22 15)"'))
    save(d, "panel_bg", [40, 46, 40, 40])


def panel_header():
    d = Doc(300, 90)
    blur = d.blur(3)
    dark = "#c2481f"
    # soft shadow
    d.add(path(rrect(44, 60, 212, 16, 8), fill=SHADOW, opacity=0.18, extra='filter="%s"' % blur))
    for side in (0, 1):
        pts = [(4, 30), (58, 30), (58, 80), (4, 80), (18, 55)]
        fold = [(42, 68), (58, 68), (58, 80)]
        if side:
            pts = [(300 - x, y) for x, y in pts]
            fold = [(300 - x, y) for x, y in fold]
        tail = rpoly(pts, 4)
        d.add(shaded(d, tail, "#e8622d", sw=4, hl=3, sh=4, light="#ff9a62", shade=dark))
        d.add(path(rpoly(fold, 1.5), fill="#8f3216", stroke=INK, sw=3))
    band = rrect(40, 8, 220, 62, 16)
    d.add(shaded(d, band, "#ff8a3a", sw=4, hl=5, sh=7, light="#ffd08a", shade="#d4561f"))
    # a stitched-look inner line (solid so it stretches cleanly)
    d.add(path("M56 17H244", stroke="#ffffff", sw=2.2, opacity=0.45))
    d.add(path("M56 59H244", stroke="#a53a14", sw=2.2, opacity=0.35))
    d.add(path(ellipse(54, 17, 5, 2.6), fill="#ffffff", opacity=0.85,
               extra='transform="rotate(-25 54 17)"'))
    save(d, "panel_header", [72, 0, 72, 0])


def button(name, pal, disabled=False):
    light, base, dark = pal
    d = Doc(160, 90)
    blur = d.blur(2.2)
    d.add(path(rrect(8, 16, 144, 73, 24), fill=SHADOW, opacity=0.25, extra='filter="%s"' % blur))
    outer = rrect(4, 4, 152, 80, 26)
    d.add(path(outer, fill=dark, stroke=INK, sw=4))
    c = d.clip(outer)
    face = rrect(4, 4, 152, 69, 26)
    d.add('<g clip-path="%s">' % c +
          path(face, fill=d.lg([(0, light), (0.6, base), (1, mix(base, dark, 0.25))])) +
          path("M4 72.5H156", stroke=mix(dark, INK, 0.25), sw=1.6, opacity=0.6) +
          # lip highlight: a faint light line just under the face
          path("M20 77H140", stroke="#ffffff", sw=1.4, opacity=0.18) +
          '</g>')
    d.add(path(outer, stroke=INK, sw=4))
    d.add(path(rrect(16, 10, 128, 21, 10.5), fill="#ffffff", opacity=0.22 if disabled else 0.36))
    if not disabled:
        d.add(path(ellipse(24, 18, 5.5, 3.2), fill="#ffffff", opacity=0.9,
                   extra='transform="rotate(-30 24 18)"'))
    save(d, name, [34, 34, 34, 32])


def round_button(name, pal, glyph, size=72):
    light, base, dark = pal
    d = Doc(size, size, 72, 72)
    blur = d.blur(1.6)
    d.add(path(ellipse(36, 66, 25, 4.5), fill=SHADOW, opacity=0.28, extra='filter="%s"' % blur))
    face = circle(36, 33, 29.5)
    lip = circle(36, 38, 29.5)
    d.add(outline_behind(face, 3.5))
    d.add(outline_behind(lip, 3.5))
    d.add(path(lip, fill=dark))
    d.add(path(face, fill=d.lg([(0, light), (0.55, base), (1, mix(base, dark, 0.3))])))
    d.add(path(ellipse(36, 16.5, 18, 8), fill="#ffffff", opacity=0.33))
    d.add(path(ellipse(20, 22, 4, 2.4), fill="#ffffff", opacity=0.85,
               extra='transform="rotate(-45 20 22)"'))
    d.add(glyph)
    save(d, name)


def gear_path(cx, cy, ro, ri, teeth=8, hole=6.5):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        w = math.pi / teeth
        for a, r in ((a0 - w * 0.95, ri), (a0 - w * 0.45, ro), (a0 + w * 0.45, ro), (a0 + w * 0.95, ri)):
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a), 1.8))
    return rpoly(pts) + circle(cx, cy, hole)


def speaker(cx, cy):
    return rpoly([(cx - 14, cy - 6), (cx - 7, cy - 6), (cx + 2, cy - 14), (cx + 2, cy + 14),
                  (cx - 7, cy + 6), (cx - 14, cy + 6)], 2.5)


def round_buttons():
    x = ('<g>' + path("M27 24L45 42M45 24L27 42", stroke=INK, sw=13) +
         path("M27 24L45 42M45 24L27 42", stroke="#ffffff", sw=7.5) + '</g>')
    round_button("button_close", RED, x)
    arrow = rpoly([(17, 33), (33, 19), (33, 27.5), (53, 27.5), (53, 38.5), (33, 38.5), (33, 47)], 3)
    round_button("button_back", BLUE, white_glyph(arrow))
    gear = gear_path(36, 33, 18, 13.5)
    round_button("button_settings", BLUE, white_glyph(gear, extra='fill-rule="evenodd"'))
    waves = "M44 25Q49 33 44 41M49.5 19.5Q58 33 49.5 46.5"
    on = (white_glyph(speaker(36, 33)) + path(waves, stroke=INK, sw=9) +
          path(waves, stroke="#ffffff", sw=4))
    round_button("button_sound_on", BLUE, on)
    xs = "M45 27L55 39M55 27L45 39"
    off = (white_glyph(speaker(33, 33)) + path(xs, stroke=INK, sw=10) +
           path(xs, stroke="#ff8a7a", sw=5))
    round_button("button_sound_off", GRAY, off)


def play_button():
    d = Doc(180, 180)
    blur = d.blur(3)
    d.add(path(ellipse(90, 168, 66, 9), fill=SHADOW, opacity=0.3, extra='filter="%s"' % blur))
    ring = circle(90, 86, 82)
    ring_lip = circle(90, 92, 82)
    d.add(outline_behind(ring, 4))
    d.add(outline_behind(ring_lip, 4))
    d.add(path(ring_lip, fill="#c9770f"))
    d.add(path(ring, fill=d.lg([(0, "#fff3a8"), (0.5, "#ffcc33"), (1, "#f0a21c")])))
    d.add(path(ellipse(90, 30, 52, 18), fill="#ffffff", opacity=0.3))
    face = circle(90, 86, 66)
    lip = circle(90, 93, 66)
    d.add(path(lip, fill=GREEN[2], stroke=INK, sw=3.5))
    d.add(path(face, fill=d.lg([(0, GREEN[0]), (0.55, GREEN[1]), (1, "#37a843")]), stroke=INK, sw=3.5))
    # tidy the lip/face seam so the outline reads as one shape
    d.add(path(ellipse(90, 48, 46, 18), fill="#ffffff", opacity=0.3))
    d.add(path(ellipse(54, 58, 8, 4.5), fill="#ffffff", opacity=0.85,
               extra='transform="rotate(-40 54 58)"'))
    tri = rpoly([(76, 52), (130, 86), (76, 120)], 9)
    d.add(white_glyph(tri, sw=3.5))
    dashes = "M46 72H60M40 88H58M46 104H60"
    d.add(path(dashes, stroke=INK, sw=11) + path(dashes, stroke="#ffffff", sw=5))
    # sparkles on the gold ring
    d.add(path(sparkle(148, 34, 9), fill="#ffffff", opacity=0.95))
    d.add(path(sparkle(30, 140, 6), fill="#ffffff", opacity=0.8))
    save(d, "button_play")


# ---------------------------------------------------------------------------
# Icons (64 x 64, also rendered at 2x)
# ---------------------------------------------------------------------------
def icon(name, build):
    d = Doc(64, 64)
    build(d)
    save(d, name, retina=True)


def shine(d, x, y, rx=4.5, ry=2.6, rot=-40, op=0.9):
    d.add(path(ellipse(x, y, rx, ry), fill="#ffffff", opacity=op,
               extra='transform="rotate(%s %s %s)"' % (f(rot), f(x), f(y))))


def i_gold(d):
    edge = circle(32, 34, 25)
    face = circle(32, 30, 25)
    d.add(outline_behind(edge, 3))
    d.add(outline_behind(face, 3))
    d.add(path(edge, fill="#d4820f"))
    d.add(path(face, fill=d.rg([(0, "#fff6b8"), (0.55, "#ffd23a"), (1, "#f4a915")],
                                cx=0.4, cy=0.35, r=0.7)))
    d.add(path(circle(32, 30, 18.5), stroke="#e09516", sw=2.6))
    d.add(path(circle(32, 31, 18.5), stroke="#fff3a6", sw=1.2, opacity=0.8))
    d.add(path(star(32, 30.5, 11, 5, r=1.5), fill="#ffe36a", stroke="#d88d12", sw=2.2))
    shine(d, 19, 18, 5, 2.8)
    d.add(path(sparkle(49, 13, 6), fill="#ffffff"))


def i_diamond(d):
    outline = rpoly([(18, 10), (46, 10), (59, 25), (32, 58), (5, 25)], 3)
    d.add(outline_behind(outline, 3))
    c = d.clip(outline)
    facets = [
        ([(5, 25), (18, 10), (21, 25)], "#8fe3ff"),
        ([(18, 10), (32, 10), (21, 25)], "#e2faff"),
        ([(32, 10), (43, 25), (21, 25)], "#b8efff"),
        ([(32, 10), (46, 10), (43, 25)], "#e2faff"),
        ([(46, 10), (59, 25), (43, 25)], "#6fd0ff"),
        ([(5, 25), (21, 25), (32, 58)], "#4fb9fb"),
        ([(21, 25), (43, 25), (32, 58)], "#7fd8ff"),
        ([(43, 25), (59, 25), (32, 58)], "#2f86e8"),
    ]
    g = ['<g clip-path="%s">' % c]
    for pts, col in facets:
        g.append(path(rpoly(pts, 0), fill=col, stroke="#2a79e0", sw=1.1, extra='stroke-opacity="0.55"'))
    g.append('</g>')
    d.add("".join(g))
    d.add(path(outline, stroke=INK, sw=3))
    shine(d, 17, 18, 4, 2.2, -50)
    d.add(path(sparkle(50, 9, 6.5), fill="#ffffff"))
    d.add(path(sparkle(40, 44, 3.5), fill="#ffffff", opacity=0.9))


def i_video(d):
    ant = "M32 15L22 5M32 15L43 6"
    d.add(path(ant, stroke=INK, sw=6) + path(ant, stroke="#c3cbd8", sw=2.5))
    d.add(path(circle(22, 5, 3), fill="#ff6b6b", stroke=INK, sw=2))
    d.add(path(circle(43, 6, 3), fill="#ff6b6b", stroke=INK, sw=2))
    feet = rrect(14, 52, 8, 8, 2.5) + rrect(42, 52, 8, 8, 2.5)
    d.add(path(feet, fill="#5a3aa8", stroke=INK, sw=3))
    body = rrect(5, 14, 54, 42, 11)
    d.add(shaded(d, body, "#9a62ec", sw=3, hl=3, sh=4, light="#d2b2ff", shade="#6237b8"))
    scr = rrect(11, 20, 42, 29, 7)
    d.add(path(scr, fill=d.lg([(0, "#8cf0ff"), (1, "#2d9be4")]), stroke=INK, sw=2.4))
    c = d.clip(scr)
    d.add('<g clip-path="%s">' % c + path("M10 40L30 18H38L14 48Z", fill="#ffffff", opacity=0.28) + '</g>')
    tri = rpoly([(27, 26.5), (41, 34.5), (27, 42.5)], 2.2)
    d.add(path(tri, fill="#ffffff", stroke=INK, sw=4.4, extra='paint-order="stroke"'))
    shine(d, 11, 17, 3.2, 1.8, -35)


def i_lock(d):
    sh = "M21 31V21A11 11 0 0 1 43 21V31"
    d.add(path(sh, stroke=INK, sw=11) + path(sh, stroke="#b9c3d3", sw=5.2) +
          path("M22.5 26V21A9.5 9.5 0 0 1 31 11.6", stroke="#ffffff", sw=1.6, opacity=0.7))
    body = rrect(11, 28, 42, 31, 9)
    d.add(shaded(d, body, "#ffc433", sw=3, hl=3.5, sh=4.5, light="#fff0a0", shade="#d98a10"))
    hole = circle(32, 40, 4.8) + rpoly([(30, 41), (34, 41), (35.5, 51), (28.5, 51)], 1.5)
    d.add(path(hole, fill=INK))
    shine(d, 17, 33, 3.5, 2, -30)


def i_check(d):
    pl = "M13 34L27 48L52 18"
    d.add(path(pl, stroke=INK, sw=18))
    d.add(path(pl, stroke=d.lg([(0, "#8ff07a"), (1, "#2f9e3d")], 0, 18, 0, 48, user=True), sw=11.5))
    d.add(path("M15.5 33L27 44.5", stroke="#ffffff", sw=2.6, opacity=0.55))
    d.add(path("M31 42L49.5 20", stroke="#ffffff", sw=2.6, opacity=0.55))


def i_star(d):
    s = star(32, 34, 29, 14.5, r=4)
    d.add(shaded(d, s, "#ffcc33", sw=3, hl=3.5, sh=4.5, light="#fff3a8", shade="#e8901a"))
    d.add(path(star(32, 34, 16, 8, r=2), fill="#fff0a0", opacity=0.45))
    shine(d, 24, 22, 3.6, 2, -40)


def i_gift(d):
    bow_l = rpoly([(32, 20), (18, 6), (11, 13), (16, 21)], 5)
    bow_r = rpoly([(32, 20), (46, 6), (53, 13), (48, 21)], 5)
    for b in (bow_l, bow_r):
        d.add(shaded(d, b, "#ffd23f", sw=3, hl=2, sh=3, light="#fff3a6", shade="#e39a14"))
    box = rrect(10, 30, 44, 29, 5)
    d.add(shaded(d, box, "#f2554b", sw=3, hl=3, sh=4, light="#ff9d8e", shade="#b72e33"))
    lid = rrect(6, 20, 52, 13, 4.5)
    d.add(shaded(d, lid, "#ff6a5c", sw=3, hl=3, sh=3, light="#ffb1a4", shade="#c93a3c"))
    rib = rrect(27, 20, 10, 39, 0)
    c = d.clip(box + lid)
    d.add('<g clip-path="%s">' % c + path(rib, fill="#ffd23f") +
          path("M28.5 20V59", stroke="#fff3a6", sw=2) + '</g>')
    d.add(path("M27 20V59M37 20V59", stroke=INK, sw=2.4))
    d.add(path(box, stroke=INK, sw=3) + path(lid, stroke=INK, sw=3))
    d.add(path(circle(32, 20, 5), fill="#ffd23f", stroke=INK, sw=2.6))
    shine(d, 12, 23.5, 3, 1.6, -20)


def i_speed(d):
    lines = "M5 22H15M3 33H12M6 44H14"
    d.add(path(lines, stroke=INK, sw=8) + path(lines, stroke="#8fd8ff", sw=3.5))
    bolt = rpoly([(38, 3), (15, 35), (30, 35), (23, 61), (51, 24), (35, 24), (44, 3)], 2.5)
    d.add(shaded(d, bolt, "#ffc12e", sw=3, hl=3, sh=3.5, light="#fff3a0", shade="#e0731a"))
    shine(d, 35, 10, 3, 1.6, -55)
    d.add(path(sparkle(54, 10, 5.5), fill="#ffffff", stroke=INK, sw=1.2))


def i_task(d):
    board = rrect(9, 8, 46, 53, 8)
    d.add(shaded(d, board, "#d0904d", sw=3, hl=3, sh=4, light="#f2c48a", shade="#9c5f2b"))
    paper = rrect(15, 16, 34, 39, 3.5)
    d.add(path(paper, fill="#ffffff", stroke=INK, sw=2.2))
    for i, y in enumerate((25, 35, 45)):
        box = rrect(19, y - 3.5, 7, 7, 1.8)
        d.add(path(box, fill="#e8f6e6" if i < 2 else "#ffffff", stroke=INK_SOFT, sw=1.5))
        d.add(path("M29.5 %sH44" % f(y), stroke="#b9c3d3", sw=2.6))
        if i < 2:
            d.add(path("M19.5 %sL22.5 %sL27.5 %s" % (f(y - 1), f(y + 2), f(y - 5)),
                       stroke="#3bb548", sw=2.4))
    clip = rrect(21, 3, 22, 11, 4)
    d.add(shaded(d, clip, "#b3bcc9", sw=2.6, hl=2, sh=2.5, light="#eef2f7", shade="#7f8a9b"))
    d.add(path(circle(32, 6.5, 2), fill=INK))


def i_calendar(d):
    page = rrect(7, 11, 50, 48, 9)
    d.add(outline_behind(page, 3))
    c = d.clip(page)
    d.add('<g clip-path="%s">' % c + path(page, fill=d.vg("#ffffff", "#eef2f8")) +
          path(rrect(0, 0, 64, 25, 0), fill=d.vg("#ff8a7a", "#e8453d")) +
          path("M0 25H64", stroke=INK, sw=2.2) +
          path("M0 55.5H64", stroke="#cfd8e6", sw=4) + '</g>')
    d.add(path(page, stroke=INK, sw=3))
    for x in (21, 43):
        r = rrect(x - 3, 5, 6, 13, 3)
        d.add(path(r, fill="#d5dbe4", stroke=INK, sw=2.2))
    for row in range(2):
        for col in range(3):
            x, y = 14 + col * 13, 30 + row * 12
            if row == 1 and col == 1:
                continue
            d.add(path(rrect(x, y, 10, 8, 2.5), fill="#d8e0ec"))
    d.add(path(star(32.5, 46, 8.5, 4, r=1.2), fill="#ffcc33", stroke=INK, sw=2))
    shine(d, 14, 15, 3, 1.6, -30, 0.8)


def i_shop(d):
    handle = "M22 27V19A10 10 0 0 1 42 19V27"
    d.add(path(handle, stroke=INK, sw=8.5) + path(handle, stroke="#c9591c", sw=3.5))
    bag = rpoly([(12, 22), (52, 22), (56, 59), (8, 59)], 5.5)
    d.add(shaded(d, bag, "#ff9a2e", sw=3, hl=3.5, sh=4.5, light="#ffd08a", shade="#d0651a"))
    c = d.clip(bag)
    d.add('<g clip-path="%s">' % c + path(rrect(0, 22, 64, 7, 0), fill="#e27a22") + '</g>')
    d.add(path(bag, stroke=INK, sw=3))
    d.add(path(circle(22, 27, 2.4) + circle(42, 27, 2.4), fill=INK))
    d.add(path(star(32, 43, 10, 4.8, r=1.4), fill="#ffffff", stroke=INK, sw=2.2))
    shine(d, 16, 33, 2.6, 1.6, -70, 0.8)


def i_exp(d):
    for pts in ([(20, 40), (29, 46), (23, 61), (19, 55), (12, 57)],
                [(44, 40), (35, 46), (41, 61), (45, 55), (52, 57)]):
        d.add(shaded(d, rpoly(pts, 2), "#3a92ee", sw=3, hl=2, sh=2.5, light="#8fcaff", shade="#2360b8"))
    ring = circle(32, 28, 23)
    d.add(shaded(d, ring, "#ffcc33", sw=3, hl=3, sh=4, light="#fff3a8", shade="#e08e12"))
    inner = circle(32, 28, 16)
    d.add(path(inner, fill=d.lg([(0, "#c79bff"), (1, "#7a45d6")]), stroke=INK, sw=2.4))
    d.add(path(star(32, 29, 11, 5.2, r=1.5), fill="#fff07a", stroke=INK, sw=2))
    shine(d, 19, 16, 3.4, 1.8, -45)


def i_trash(d):
    body = rpoly([(13, 22), (51, 22), (47, 59), (17, 59)], 5)
    d.add(shaded(d, body, "#3fbfa0", sw=3, hl=3, sh=4, light="#9cebd6", shade="#23876f"))
    ribs = "M24 30L25.5 51M32 30V51M40 30L38.5 51"
    d.add(path(ribs, stroke="#23876f", sw=3.2) + path(ribs, stroke="#9cebd6", sw=1.1,
                                                      extra='transform="translate(-1.2 0)"'))
    handle = rrect(24, 7, 16, 9, 3.5)
    d.add(path(handle, stroke=INK, sw=7) + path(handle, stroke="#2fa98c", sw=3))
    lid = rrect(8, 14, 48, 10, 4.5)
    d.add(shaded(d, lid, "#4fd2b2", sw=3, hl=2.5, sh=3, light="#b4f3e2", shade="#23876f"))
    shine(d, 14, 17, 3, 1.5, -20, 0.85)


def hand_shapes():
    finger = rrect(19, 3, 13, 36, 6.5)
    f2 = rrect(30.5, 21, 10.5, 17, 5.2)
    f3 = rrect(39.5, 24, 10.5, 16, 5.2)
    palm = rpoly([(17, 30), (51, 31), (51, 50), (45, 57), (22, 57), (16, 48)], 8)
    thumb = rpoly([(19, 35), (8, 40), (5, 46), (11, 51), (24, 46)], 4.5)
    return [thumb, palm, f3, f2, finger]


def i_hand(d):
    parts = hand_shapes()
    cuff = rrect(20, 53, 30, 10, 3.5)
    for p in parts:
        d.add(outline_behind(p, 3))
    d.add(outline_behind(cuff, 3))
    g = d.lg([(0, "#ffffff"), (0.7, "#f4f7fb"), (1, "#d8e1ee")])
    for p in parts:
        d.add(path(p, fill=g))
    d.add(path("M31 30V36.5M40 33V38M24 46Q19 45 17 42", stroke=INK_SOFT, sw=1.8))
    d.add(path(rrect(21.5, 5.5, 4, 12, 2), fill="#ffffff"))
    d.add(shaded(d, cuff, "#3a92ee", sw=2.6, hl=2, sh=2.5, light="#8fcaff", shade="#2360b8"))


ICONS = [("icon_gold", i_gold), ("icon_diamond", i_diamond), ("icon_video", i_video),
         ("icon_lock", i_lock), ("icon_check", i_check), ("icon_star", i_star),
         ("icon_gift", i_gift), ("icon_speed", i_speed), ("icon_task", i_task),
         ("icon_calendar", i_calendar), ("icon_shop", i_shop), ("icon_exp", i_exp),
         ("icon_trash", i_trash), ("icon_hand", i_hand)]


# ---------------------------------------------------------------------------
# Small pieces
# ---------------------------------------------------------------------------
def list_row():
    d = Doc(200, 110)
    blur = d.blur(2.5)
    d.add(path(rrect(7, 10, 186, 97, 20), fill="#8a6a3a", opacity=0.22, extra='filter="%s"' % blur))
    card = rrect(4, 4, 192, 98, 20)
    d.add(shaded(d, card, "#ffffff", sw=3, hl=3, sh=6, light="#ffffff", shade="#ecdcbf",
                 ink="#d8bf94", grad=False))
    c = d.clip(card)
    d.add('<g clip-path="%s">' % c + path(rrect(4, 60, 192, 38, 0), fill=d.vg("#ffffff", "#fbf4e6"),
                                          opacity=0.9) + '</g>')
    d.add(path(card, stroke="#d8bf94", sw=3))
    save(d, "list_row", [28, 30, 28, 26])


def tip_bg():
    d = Doc(160, 64)
    pill = rrect(2, 2, 156, 60, 30)
    d.add(path(pill, fill="#1c2240", opacity=0.8))
    d.add(path(rrect(4, 4, 152, 56, 28), stroke="#ffffff", sw=1.6, opacity=0.16))
    d.add(path(rrect(16, 7, 128, 16, 8), fill="#ffffff", opacity=0.07))
    save(d, "tip_bg", [32, 30, 32, 30])


def bars():
    d = Doc(120, 32)
    track = rrect(2, 2, 116, 28, 14)
    d.add(path(track, fill=d.vg("#1f2945", "#3a4770")))
    c = d.clip(track)
    d.add('<g clip-path="%s">' % c + path(rrect(0, 0, 120, 8, 0), fill=d.vg("#141a30", "#1f2945"),
                                          opacity=0.8) +
          path("M0 27.5H120", stroke="#ffffff", sw=1.4, opacity=0.18) + '</g>')
    d.add(path(track, stroke=INK, sw=3))
    save(d, "bar_bg", [16, 14, 16, 14])

    d = Doc(120, 32)
    fill = rrect(5, 5, 110, 22, 11)
    d.add(shaded(d, fill, "#6ad04a", sw=2, hl=3, sh=4, light="#d4ff8a", shade="#34963a",
                 ink="#1f6b2e"))
    d.add(path(rrect(12, 8.5, 96, 5, 2.5), fill="#ffffff", opacity=0.45))
    save(d, "bar_fill", [14, 12, 14, 12])


def badge_red():
    d = Doc(32, 32)
    ring = circle(16, 16, 13)
    d.add(outline_behind(ring, 2))
    d.add(path(ring, fill="#ffffff"))
    dot = circle(16, 16, 10.2)
    d.add(shaded(d, dot, "#f2443c", sw=0.01, hl=2, sh=2.5, light="#ff9a8c", shade="#b72e33",
                 outline=False))
    d.add(path(ellipse(12, 11.5, 3.2, 1.9), fill="#ffffff", opacity=0.85,
               extra='transform="rotate(-35 12 11.5)"'))
    save(d, "badge_red")


def white_128():
    d = Doc(128, 128)
    d.add('<rect width="128" height="128" fill="#ffffff"/>')
    save(d, "white_128")


def glow():
    d = Doc(256, 256)
    g = d.rg([(0, "#ffffff", 1), (0.18, "#fffef5", 0.9), (0.45, "#fffbe6", 0.45),
              (0.72, "#fff8dc", 0.14), (1, "#fff8dc", 0)])
    d.add('<circle cx="128" cy="128" r="128" fill="%s"/>' % g)
    save(d, "glow")


def cell_bg():
    d = Doc(250, 250)
    edge = "#5b7195"
    outer = rrect(6, 6, 238, 238, 30)
    d.add(path(outer, fill="#7189ab", stroke=edge, sw=3))
    face = rrect(6, 6, 238, 230, 30)
    c = d.clip(outer)
    d.add('<g clip-path="%s">' % c + path(face, fill=d.vg("#b3c6dd", "#9bb1cc")) +
          path("M6 235.5H244", stroke=edge, sw=1.5, opacity=0.5) + '</g>')
    # soft recessed bay
    bay = rrect(20, 20, 210, 202, 22)
    d.add(path(bay, fill=d.vg("#9fb5cf", "#a8bdd6")))
    cb = d.clip(bay)
    d.add('<g clip-path="%s">' % cb + path(rrect(20, 20, 210, 7, 0), fill="#8aa1bf", opacity=0.7) + '</g>')
    # parking bay lines (U opening upward) and corner ticks
    lines = "M38 40V196Q38 206 48 206H202Q212 206 212 196V40"
    d.add(path(lines, stroke="#eef4fb", sw=7, opacity=0.55))
    d.add(path("M104 40H146", stroke="#eef4fb", sw=5, opacity=0.3))
    d.add(path(outer, stroke=edge, sw=3))
    d.add(path(rrect(18, 9, 214, 8, 4), fill="#ffffff", opacity=0.35))
    save(d, "cell_bg", [46, 50, 46, 46])


# ---------------------------------------------------------------------------
# Garage board: merge flash, gifts, merge hint, speed button, recycle bin,
# showcase, level tags and counters
# ---------------------------------------------------------------------------
GLOW_CYAN = "#5ff4ff"
GLOW_PINK = "#ff7cf2"
GLOW_GOLD = "#ffe94a"
FLASH_FRAMES = 10


def clamp01(v):
    return max(0.0, min(1.0, v))


def smooth(a, b, v):
    """0 below a, 1 above b, an S-curve in between."""
    x = clamp01((v - a) / (b - a))
    return x * x * (3 - 2 * x)


def ease_out(v, p=2.2):
    return 1 - (1 - clamp01(v)) ** p


def flash_frame(i):
    # The game plays the frames from 09 down to 00, so 09 is the moment the cars
    # touch and 00 the last trace of the burst; t runs 0 -> 1 in play order.
    t = (FLASH_FRAMES - 1 - i) / (FLASH_FRAMES - 1)
    d = Doc(300, 300)
    cx = cy = 150.0

    # warm halo around everything
    rh = 58 + 74 * ease_out(t)
    ah = 0.8 * (1 - smooth(0.0, 0.75, t))
    if ah > 0.01:
        g = d.rg([(0, "#fff6c0", ah), (0.45, GLOW_GOLD, ah * 0.45), (1, "#ffcc33", 0)],
                 cx=cx, cy=cy, r=rh, user=True)
        d.add(path(circle(cx, cy, rh), fill=g))

    # starburst: sixteen rays in three lengths, turning a little as they grow
    ar = clamp01(t / 0.12) ** 0.7 * (1 - smooth(0.4, 0.74, t))
    if ar > 0.01:
        ln = 50 + 92 * ease_out(t / 0.5)
        # the rays warm up from white to gold as they fade
        g = d.rg([(0, mix("#ffffff", "#fff3a0", t), 1), (0.25, mix("#fffbe0", GLOW_GOLD, t), 0.95),
                  (0.6, GLOW_GOLD, 0.55), (1, "#ffcc33", 0)],
                 cx=cx, cy=cy, r=ln, user=True)
        rays = []
        for k in range(16):
            a = math.radians(-90 + 6 + 22.5 * k + 16 * t)
            rl = ln * (1.0, 0.58, 0.8, 0.58)[k % 4]
            hw = (9 if k % 2 == 0 else 6) * (1 - 0.55 * t)
            px, py = -math.sin(a), math.cos(a)
            rays.append([(cx + px * hw, cy + py * hw, 0), (cx + rl * math.cos(a), cy + rl * math.sin(a), 2),
                         (cx - px * hw, cy - py * hw, 0)])
        d.add(path("".join(rpoly(r) for r in rays), fill=g, opacity=ar))

    # expanding ring: a cyan glow under a gold and white band
    rr = 30 + 106 * ease_out(t)
    a_ring = 1 - 0.84 * t ** 1.1
    wr = 2.2 + 10 * (1 - t) ** 1.3
    ring = circle(cx, cy, rr)
    blur = d.blur(2.5 + 3 * t)
    d.add(path(ring, stroke=GLOW_CYAN, sw=wr + 10 * (1 - t) + 4, opacity=a_ring * 0.75,
               extra='filter="%s"' % blur))
    d.add(path(ring, stroke="#ffe27a", sw=wr + 2.5, opacity=a_ring))
    d.add(path(ring, stroke="#ffffff", sw=wr * 0.6, opacity=a_ring))

    # a second, thinner ring trailing inside the first
    a2 = math.sin(math.pi * clamp01((t - 0.12) / 0.8))
    if a2 > 0.01:
        r2 = rr * 0.7
        d.add(path(circle(cx, cy, r2), stroke=GLOW_CYAN, sw=2 + 4 * (1 - t), opacity=a2 * 0.6,
                   extra='filter="%s"' % d.blur(1.5)))
        d.add(path(circle(cx, cy, r2), stroke="#e6fdff", sw=1.2 + 2 * (1 - t), opacity=a2 * 0.8))

    # bright core
    rc = 26 + 40 * ease_out(t / 0.3)
    ac = 1 - smooth(0.1, 0.72, t)
    if ac > 0.01:
        g = d.rg([(0, "#ffffff", 1), (0.32, "#ffffff", 0.96), (0.58, "#fff3a0", 0.7), (1, GLOW_GOLD, 0)],
                 cx=cx, cy=cy, r=rc, user=True)
        d.add(path(circle(cx, cy, rc), fill=g, opacity=ac))
    # the first instants get a four-pointed flare across the core
    af = 1 - t / 0.3
    if af > 0.01:
        fs = 40 + 70 * t
        d.add(path(sparkle(cx, cy, fs), fill="#ffffff", opacity=af * 0.9,
                   extra='filter="%s"' % d.blur(1.2)))
        d.add(path(sparkle(cx, cy, fs * 0.55), fill="#ffffff", opacity=af,
                   extra='transform="rotate(45 %s %s)"' % (f(cx), f(cy))))

    # sparkles and specks flying outward; they outlive the ring a little
    grow = math.sin(math.pi / 2 * clamp01(t / 0.4)) * (1 - 0.5 * smooth(0.45, 1, t))
    a_sp = min(1.0, t / 0.1) * (1 - 0.55 * smooth(0.45, 1, t))
    cols = [("#ffffff", "#e8a21a"), ("#fff3a0", "#e08e12"), ("#d8fdff", "#2a9fd6")]
    if a_sp > 0.01:
        for k in range(9):
            a = math.radians(-90 + 17 + 40 * k)
            far = (0.62, 1.0, 0.8, 0.94, 0.55, 1.0, 0.72, 0.9, 0.66)[k]
            size = (1.0, 0.7, 0.85, 1.15, 0.75, 0.95, 0.65, 1.1, 0.8)[k]
            dist = 26 + 110 * ease_out(t, 1.8) * far
            x, y = cx + dist * math.cos(a), cy + dist * math.sin(a)
            s = size * (4 + 12 * grow)
            fill, edge = cols[k % 3]
            g = d.rg([(0, fill, 0.8), (1, fill, 0)], cx=x, cy=y, r=s * 1.3, user=True)
            d.add(path(circle(x, y, s * 1.3), fill=g, opacity=a_sp * 0.7))
            d.add(path(sparkle(x, y, s), fill=fill, stroke=edge, sw=1.2, opacity=a_sp))
        for k in range(14):
            a = math.radians(-90 + 37 + 25.7 * k)
            far = 0.6 + 0.4 * ((k * 7) % 5) / 4
            dist = 22 + 120 * ease_out(t, 1.6) * far
            x, y = cx + dist * math.cos(a), cy + dist * math.sin(a)
            r = (2 + 1.6 * ((k * 3) % 4) / 3) * (1 - 0.45 * t)
            col = (GLOW_GOLD, GLOW_CYAN, "#ffffff", GLOW_PINK)[k % 4]
            d.add(path(circle(x, y, r), fill=col, opacity=a_sp * 0.9))
    save(d, "merge_flash_%02d" % i)


def rrect_ccw(x, y, w, h, r):
    """Rounded rectangle drawn the other way round: cuts a hole when added to rrect()."""
    r = min(r, w / 2, h / 2)
    rr = "A%s %s 0 0 0 " % (f(r), f(r))
    return ("M%s %s" % (f(x + r), f(y)) + rr + "%s %sV%s" % (f(x), f(y + r), f(y + h - r)) +
            rr + "%s %sH%s" % (f(x + r), f(y + h), f(x + w - r)) +
            rr + "%s %sV%s" % (f(x + w), f(y + h - r), f(y + r)) +
            rr + "%s %sZ" % (f(x + w - r), f(y)))


def merge_flash():
    for i in range(FLASH_FRAMES):
        flash_frame(i)


def gift(d, body, light, shade, lid, lid_light, lid_shade, sw=4.0, shadow=True):
    """A wrapped gift box drawn in a 200 x 200 frame (bottom at y = 178)."""
    if shadow:
        d.add(path(ellipse(100, 182, 72, 9), fill=SHADOW, opacity=0.28, extra='filter="%s"' % d.blur(3)))
    gold = GOLD
    box = rrect(38, 96, 124, 82, 12)
    d.add(shaded(d, box, body, sw=sw, hl=4, sh=7, light=light, shade=shade))
    cb = d.clip(box)
    dots = "".join(circle(x, y, 5) for x, y in ((54, 122), (70, 160), (132, 118), (146, 158), (56, 168),
                                                 (144, 136), (126, 168), (74, 116)))
    d.add('<g clip-path="%s">' % cb +
          path(dots, fill=light, opacity=0.55) +
          # shade the lid casts onto the box
          path(rrect(30, 96, 140, 9, 0), fill=shade, opacity=0.55) +
          # ribbons round the box
          path(rrect(30, 128, 140, 20, 0), fill=gold[1]) +
          path("M30 131.5H170", stroke=gold[0], sw=3) +
          path("M30 145.5H170", stroke=gold[2], sw=2.5, opacity=0.8) +
          path(rrect(88, 90, 24, 100, 0), fill=gold[1]) +
          path("M91.5 90V190", stroke=gold[0], sw=3) +
          path("M109.5 90V190", stroke=gold[2], sw=2.5, opacity=0.8) + '</g>')
    d.add(path("M38 128H88M112 128H162M38 148H88M112 148H162M88 96V178M112 96V178", stroke=INK, sw=2.6))
    d.add(path(box, stroke=INK, sw=sw))

    lid_d = rrect(28, 72, 144, 32, 10)
    d.add(shaded(d, lid_d, lid, sw=sw, hl=4, sh=5, light=lid_light, shade=lid_shade))
    cl = d.clip(lid_d)
    d.add('<g clip-path="%s">' % cl + path(rrect(88, 60, 24, 50, 0), fill=gold[1]) +
          path("M91.5 60V110", stroke=gold[0], sw=3) +
          path("M109.5 60V110", stroke=gold[2], sw=2.5, opacity=0.8) + '</g>')
    d.add(path("M88 72V104M112 72V104", stroke=INK, sw=2.6))
    d.add(path(lid_d, stroke=INK, sw=sw))
    # gloss on the lid, either side of the ribbon
    d.add(path(rrect(40, 77, 42, 7, 3.5) + rrect(118, 77, 42, 7, 3.5), fill="#ffffff", opacity=0.35))
    d.add(path(ellipse(38, 81, 5.5, 3), fill="#ffffff", opacity=0.9, extra='transform="rotate(-30 38 81)"'))

    # bow: two tails, two loops and the knot
    for sx in (-1, 1):
        def m(pts):
            return [(100 + sx * (x - 100), y) + tuple(rest) for x, y, *rest in pts]
        tail = rpoly(m([(95, 72, 3), (66, 110, 2.5), (75, 109, 1), (80, 118, 2.5), (106, 78, 3)]))
        d.add(shaded(d, tail, gold[1], sw=sw * 0.8, hl=2.5, sh=3, light=gold[0], shade=gold[2]))
    for sx in (-1, 1):
        def m(pts):
            return [(100 + sx * (x - 100), y) + tuple(rest) for x, y, *rest in pts]
        loop = rpoly(m([(100, 70, 6), (68, 30, 16), (46, 40, 18), (54, 66, 14)]))
        d.add(shaded(d, loop, gold[1], sw=sw, hl=4, sh=4, light=gold[0], shade=gold[2]))
        hole = rpoly(m([(92, 64, 4), (70, 44, 8), (62, 50, 8), (66, 61, 6)]))
        d.add(path(hole, fill="#d98a10", stroke=gold[2], sw=1.4))
        d.add(path(ellipse(100 - sx * 44, 42, 4.5, 2.5), fill="#ffffff", opacity=0.85,
                   extra='transform="rotate(%s %s 42)"' % (f(sx * 35), f(100 - sx * 44))))
    knot = rrect(86, 56, 28, 24, 9)
    d.add(shaded(d, knot, gold[1], sw=sw, hl=3, sh=4, light=gold[0], shade=gold[2]))
    d.add(path(ellipse(93, 62, 3.5, 2), fill="#ffffff", opacity=0.85, extra='transform="rotate(-30 93 62)"'))


def gift_box():
    d = Doc(200, 200)
    gift(d, "#f2554b", "#ff9d8e", "#b72e33", "#ff6a5c", "#ffb1a4", "#c93a3c")
    d.add(path(sparkle(166, 48, 10), fill="#ffffff", stroke=INK, sw=1.4))
    d.add(path(sparkle(26, 122, 6), fill="#ffffff", stroke=INK, sw=1.2))
    save(d, "gift_box")


def balloon_path(cx, cy, rx, ry):
    return ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(cx), f(cy - ry), f(cx + rx * 1.12), f(cy - ry), f(cx + rx * 1.04), f(cy + ry * 0.6),
        f(cx), f(cy + ry), f(cx - rx * 1.04), f(cy + ry * 0.6), f(cx - rx * 1.12), f(cy - ry),
        f(cx), f(cy - ry)))


def balloon(d, cx, cy, rx, ry, rot, pal):
    light, base, dark = pal
    body = balloon_path(cx, cy, rx, ry)
    knot = rpoly([(cx, cy + ry - 4), (cx + 8, cy + ry + 9), (cx - 8, cy + ry + 9)], 3)
    gloss = (path(ellipse(cx - rx * 0.38, cy - ry * 0.42, rx * 0.3, ry * 0.2), fill="#ffffff", opacity=0.38,
                  extra='transform="rotate(-35 %s %s)"' % (f(cx - rx * 0.38), f(cy - ry * 0.42))) +
             path(ellipse(cx - rx * 0.5, cy - ry * 0.12, 3.6, 6), fill="#ffffff", opacity=0.85,
                  extra='transform="rotate(20 %s %s)"' % (f(cx - rx * 0.5), f(cy - ry * 0.12))))
    return ('<g transform="rotate(%s %s %s)">' % (f(rot), f(cx), f(cy + ry)) +
            path(knot, fill=dark, stroke=INK, sw=2.4) +
            shaded(d, body, base, sw=3, hl=4, sh=6, light=light, shade=dark, gloss=gloss) + '</g>')


def gift_floating():
    d = Doc(220, 280)
    s = 0.6
    ox, oy = 110 - 100 * s, 274 - 182 * s        # the box's bottom sits at y = 274
    knot_y = oy + 66 * s
    balloons = [(52, 102, 31, 37, -16, ("#c9f4ff", "#55c8ff", "#2a79e0")),
                (168, 102, 31, 37, 16, ("#b8f59a", "#6ad04a", "#34963a")),
                (110, 58, 38, 45, 0, ("#ff8a7a", "#f2554b", "#b72e33"))]
    # strings from each balloon's knot down to the bow
    for cx, cy, rx, ry, rot, _ in balloons:
        a = math.radians(rot)
        bx = cx - math.sin(a) * (ry + 9)
        by = cy + math.cos(a) * (ry + 9)
        mx = (bx + 110) / 2 + (6 if cx < 110 else -6 if cx > 110 else 5)
        my = (by + knot_y) / 2
        string = "M%s %sQ%s %s %s %s" % (f(bx), f(by), f(mx), f(my), f(110), f(knot_y))
        d.add(path(string, stroke=INK, sw=3.6) + path(string, stroke="#eef2f8", sw=1.4))
    for cx, cy, rx, ry, rot, pal in balloons:
        d.add(balloon(d, cx, cy, rx, ry, rot, pal))
    d.add('<g transform="translate(%s %s) scale(%s)">' % (f(ox), f(oy), f(s)))
    gift(d, "#9a62ec", "#c79bff", "#6237b8", "#a874f0", "#d2b2ff", "#6f42c4", sw=3 / s, shadow=False)
    d.add('</g>')
    d.add(path(sparkle(196, 168, 8), fill="#ffffff", stroke=INK, sw=1.3))
    d.add(path(sparkle(24, 176, 5.5), fill="#ffffff", stroke=INK, sw=1.2))
    save(d, "gift_floating")


def merge_hint():
    d = Doc(250, 250)
    # the frame hugs the inside of the cell's edge, leaving room for its glow
    outer = rrect(15, 15, 220, 220, 30)
    inner = rrect(26, 26, 198, 198, 19)
    band = outer + rrect_ccw(26, 26, 198, 198, 19)
    # soft outer glow
    d.add(path(outer, stroke="#e4ff5c", sw=10, opacity=0.85, extra='filter="%s"' % d.blur(3.2)))
    # faint inner glow that fades before the middle
    ci = d.clip(inner)
    d.add('<g clip-path="%s">' % ci + path(inner, stroke="#e8ff8a", sw=22, opacity=0.35,
                                           extra='filter="%s"' % d.blur(5)) + '</g>')
    d.add(shaded(d, band, "#a8e83c", sw=2.6, hl=2.5, sh=3, light="#f4ffb0", shade="#4fb43a",
                 ink="#2c6b2e"))
    # a gold neon line along the band and a white glint on its top edge
    d.add(path(rrect(20.5, 20.5, 209, 209, 24.5), stroke="#ffe94a", sw=3.4))
    d.add(path(rrect(20.5, 20.5, 209, 209, 24.5), stroke="#fffbd0", sw=1.2, opacity=0.9))
    d.add(path("M44 18H206", stroke="#ffffff", sw=1.8, opacity=0.7))
    for x, y, sz in ((30, 30, 9), (220, 220, 7), (220, 32, 5)):
        d.add(path(sparkle(x, y, sz), fill="#ffffff", stroke="#2c6b2e", sw=1.2))
    save(d, "merge_hint")


def button_speed():
    light, base, dark = ORANGE
    d = Doc(120, 120)
    d.add(path(ellipse(60, 109, 38, 5), fill=SHADOW, opacity=0.28, extra='filter="%s"' % d.blur(1.8)))
    face = circle(60, 52, 45)
    lip = circle(60, 59, 45)
    d.add(outline_behind(face, 4))
    d.add(outline_behind(lip, 4))
    d.add(path(lip, fill=dark))
    d.add(path(face, fill=d.lg([(0, light), (0.55, base), (1, mix(base, dark, 0.3))])))
    d.add(path(ellipse(60, 26, 29, 12.5), fill="#ffffff", opacity=0.33))
    d.add(path(ellipse(34, 35, 6.5, 3.8), fill="#ffffff", opacity=0.88,
               extra='transform="rotate(-45 34 35)"'))

    def bolt(ox, oy, sc):
        pts = [(38, 3), (15, 35), (30, 35), (23, 61), (51, 24), (35, 24), (44, 3)]
        return rpoly([(ox + (x - 33) * sc, oy + (y - 32) * sc) for x, y in pts], 2.5 * sc)
    # a second bolt behind the first: double speed
    d.add(path(bolt(48, 56, 0.78), fill="#ffe94a", stroke=INK, sw=6, extra='paint-order="stroke"'))
    d.add(white_glyph(bolt(66, 54, 1.0), sw=3))
    d.add(path(sparkle(94, 26, 6.5), fill="#ffffff", stroke=INK, sw=1.3))
    save(d, "button_speed")


def recycle_arrows(cx, cy, r, sw):
    """Three chasing arrows round a circle; returns (arc path, arrow heads path)."""
    arcs, heads = [], []
    for k in range(3):
        a0 = math.radians(-90 + 120 * k + 14)
        a1 = a0 + math.radians(78)
        arcs.append("M%s %sA%s %s 0 0 1 %s %s" % (
            f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)), f(r), f(r),
            f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1))))
        # head: a triangle pointing along the circle at the arc's end
        tx, ty = -math.sin(a1), math.cos(a1)
        ex, ey = cx + r * math.cos(a1), cy + r * math.sin(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        hw, hl = sw * 1.25, sw * 1.55
        heads.append(rpoly([(ex + nx * hw, ey + ny * hw), (ex + tx * hl, ey + ty * hl),
                            (ex - nx * hw, ey - ny * hw)], 1.2))
    return "".join(arcs), "".join(heads)


def recycle_bin():
    d = Doc(160, 160)
    d.add(path(ellipse(80, 146, 54, 6), fill=SHADOW, opacity=0.28, extra='filter="%s"' % d.blur(2)))
    d.add('<g transform="translate(0 -4)">')
    for x in (48, 112):
        w = circle(x, 141, 9)
        d.add(path(w, fill="#353b50", stroke=INK, sw=3))
        d.add(path(circle(x, 141, 3.4), fill="#5d6784"))
    body = rpoly([(30, 50), (130, 50), (121, 144), (39, 144)], 12)
    d.add(shaded(d, body, GREEN[1], sw=4, hl=4, sh=7, light=GREEN[0], shade=GREEN[2]))
    cb = d.clip(body)
    d.add('<g clip-path="%s">' % cb + path(rrect(20, 50, 120, 9, 0), fill=GREEN[2], opacity=0.5) + '</g>')
    ribs = "M42 62L47 132M118 62L113 132"
    d.add(path(ribs, stroke=GREEN[2], sw=4) + path(ribs, stroke=GREEN[0], sw=1.4,
                                                   extra='transform="translate(-1.5 0)"'))
    d.add(path(body, stroke=INK, sw=4))
    # recycle sign
    arcs, heads = recycle_arrows(80, 97, 22, 6.5)
    d.add(path(arcs, stroke=INK, sw=6.5 + 6) + path(heads, fill=INK, stroke=INK, sw=6))
    d.add(path(arcs, stroke="#ffffff", sw=6.5) + path(heads, fill="#ffffff"))
    # lid with a handle
    handle = rrect(60, 22, 40, 20, 8)
    d.add(path(handle, stroke=INK, sw=10) + path(handle, stroke="#2c8f3b", sw=4.5))
    d.add(path("M66 24.5H94", stroke="#7ee36b", sw=1.6, opacity=0.8))
    lid = rrect(20, 34, 120, 22, 10)
    d.add(shaded(d, lid, "#55cf55", sw=4, hl=4, sh=5, light="#a6f28c", shade="#2c8f3b"))
    d.add(path(rrect(32, 38, 56, 5.5, 2.75), fill="#ffffff", opacity=0.38))
    d.add(path(ellipse(29, 41, 5, 2.8), fill="#ffffff", opacity=0.88, extra='transform="rotate(-30 29 41)"'))
    d.add('</g>')
    save(d, "recycle_bin")


def showcase_stand():
    d = Doc(380, 120)
    cx, top_y, rx, ry, th = 190, 46, 174, 33, 20
    d.add(path(ellipse(cx, top_y + th + 20, rx + 2, 15), fill=SHADOW, opacity=0.3,
               extra='filter="%s"' % d.blur(4)))
    side = ("M%s %sA%s %s 0 0 0 %s %sV%sA%s %s 0 0 1 %s %sZ" % (
        f(cx - rx), f(top_y), f(rx), f(ry), f(cx + rx), f(top_y), f(top_y + th), f(rx), f(ry),
        f(cx - rx), f(top_y + th)))
    # metallic blue rim: bright band across the middle, dark toward both ends
    rim = d.lg([(0, "#1f4d98"), (0.12, "#3a92ee"), (0.3, "#8fd0ff"), (0.42, "#ffffff"), (0.5, "#bfe6ff"),
                (0.7, "#4aa0f2"), (0.9, "#2360b8"), (1, "#1f4d98")])
    d.add(outline_behind(side, 4))
    d.add(path(side, fill=rim))
    cs = d.clip(side)
    d.add('<g clip-path="%s">' % cs +
          path(ellipse(cx, top_y + th, rx, ry), stroke="#163a7a", sw=9, opacity=0.55,
               extra='transform="translate(0 -1)"') +
          path(ellipse(cx, top_y + 7, rx, ry), stroke="#ffffff", sw=2, opacity=0.55) + '</g>')
    # little lights round the front of the rim
    for k in range(-4, 5):
        a = math.radians(90 + k * 17)
        x = cx + (rx - 2) * math.cos(a)
        y = top_y + th * 0.55 + ry * math.sin(a)
        g = d.rg([(0, "#ffffff", 1), (0.4, GLOW_CYAN, 0.9), (1, GLOW_CYAN, 0)], cx=x, cy=y, r=7, user=True)
        d.add(path(circle(x, y, 7), fill=g))
        d.add(path(circle(x, y, 2.3), fill="#ffffff", stroke="#1f4d98", sw=1))
    # top surface: a light metal rim and a darker deck with grooves and a soft light
    top = ellipse(cx, top_y, rx, ry)
    d.add(shaded(d, top, "#8fa6c8", sw=4, hl=3, sh=3, light="#eef5ff", shade="#5d7aa6", grad=False))
    deck = ellipse(cx, top_y + 1, rx - 14, ry - 6)
    d.add(path(deck, fill=d.lg([(0, "#566a94"), (1, "#7d93b9")]), stroke="#3b4a6e", sw=2))
    cd = d.clip(deck)
    pool = d.rg([(0, "#ffffff", 0.75), (0.45, "#e8f3ff", 0.3), (1, "#e8f3ff", 0)], cx=0.5, cy=0.55, r=0.5)
    d.add('<g clip-path="%s">' % cd +
          path(ellipse(cx, top_y + 1, rx - 14, ry - 6), stroke="#1f2a48", sw=8, opacity=0.25,
               extra='transform="translate(0 3)"') +
          path(ellipse(cx, top_y + 1, rx - 44, ry - 14), stroke="#8ea3c8", sw=1.5, opacity=0.6) +
          path(ellipse(cx, top_y + 1, rx - 84, ry - 22), stroke="#8ea3c8", sw=1.5, opacity=0.5) +
          path(ellipse(cx, top_y + 4, rx - 20, ry - 8), fill=pool) + '</g>')
    d.add(path(deck, stroke="#3b4a6e", sw=2))
    d.add(path(top, stroke=INK, sw=4))
    d.add(path(ellipse(74, 25, 10, 3), fill="#ffffff", opacity=0.85, extra='transform="rotate(-10 74 25)"'))
    save(d, "showcase_stand")


def level_tag():
    d = Doc(64, 48)
    # corners of 12 keep the sides straight through the stretched rows (18..30)
    d.add(path(rrect(3, 4.5, 58, 40, 12), fill=SHADOW, opacity=0.25, extra='filter="%s"' % d.blur(0.9)))
    tag = rrect(3, 3, 58, 40, 12)
    d.add(shaded(d, tag, "#2b3553", sw=2, hl=2.5, sh=3.5, light="#6a7aa3", shade="#1c2240",
                 ink="#1c2240"))
    d.add(path(rrect(11, 7, 42, 6, 3), fill="#ffffff", opacity=0.12))
    save(d, "level_tag", [20, 18, 20, 18])


def counter_bg():
    d = Doc(240, 64)
    pill = rrect(2, 2, 236, 60, 30)
    d.add(path(pill, fill="#1c2240", opacity=0.78))
    cp = d.clip(pill)
    # inner shade: the counter sits sunk into the bar, dark under its top edge with a
    # faint light lip along the bottom
    d.add('<g clip-path="%s">' % cp +
          path(rrect(0, 2, 240, 30, 0), fill=d.lg([(0, "#0a0e24", 0.6), (0.45, "#0a0e24", 0.25),
                                                     (1, "#0a0e24", 0)])) +
          path(pill, stroke="#0a0e24", sw=6, opacity=0.35) +
          path(pill, stroke="#ffffff", sw=3, opacity=0.16, extra='transform="translate(0 -2)"') + '</g>')
    d.add(path(pill, stroke="#141a34", sw=2, opacity=0.9))
    save(d, "counter_bg", [36, 30, 36, 30])


def showcase_spot():
    d = Doc(400, 400)
    # a warm pool: a bright white heart, a broad yellow plateau, a long soft edge
    g = d.rg([(0, "#ffffff", 0.95), (0.14, "#fffbe4", 0.88), (0.36, "#fff0a6", 0.56),
              (0.58, "#ffe27e", 0.26), (0.8, "#ffd866", 0.08), (1, "#ffd866", 0)], cx=200, cy=200, r=200,
             user=True)
    d.add(path(circle(200, 200, 200), fill=g))
    save(d, "showcase_spot")


# ---------------------------------------------------------------------------
# Backgrounds (720 x 1280)
# ---------------------------------------------------------------------------
def tool_wrench(x, y, s, rot, col):
    g = '<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(x), f(y), f(rot), f(s))
    shape = rrect(-4, -2, 8, 46, 4) + circle(0, -6, 10)
    jaw = rrect(-3.5, -20, 7, 12, 2)
    return (g + path(shape, fill=col, stroke=INK, sw=3) + path(jaw, fill="#e8d6b0") +
            path(circle(0, -6, 3.4), fill="#e8d6b0") +
            path("M-1.5 4V38", stroke="#ffffff", sw=1.6, opacity=0.5) + '</g>')


def bg_garage():
    d = Doc(720, 1280)
    # back wall
    d.add(path(rrect(0, 0, 720, 360, 0), fill=d.vg("#7fc7e6", "#a9dcef")))
    # broad vertical wall panels
    for x in range(0, 720, 120):
        d.add(path("M%s 0V330" % f(x + 0.5), stroke="#6db5d6", sw=3, opacity=0.55))
    # painted stripe
    d.add(path(rrect(0, 262, 720, 22, 0), fill="#ffb347"))
    d.add(path(rrect(0, 284, 720, 8, 0), fill="#e2862c"))
    d.add(path("M0 262H720M0 292H720", stroke="#c46d25", sw=2, opacity=0.6))
    # wainscot
    d.add(path(rrect(0, 292, 720, 50, 0), fill=d.vg("#5fa9cc", "#4f98bd")))
    for x in range(30, 720, 60):
        d.add(path(rrect(x, 300, 46, 32, 6), fill="#6bb5d6", opacity=0.7))
    # skirting
    d.add(path(rrect(0, 342, 720, 16, 0), fill="#3b6f93"))

    # window with sky in the middle of the wall
    win = rrect(262, 86, 196, 132, 18)
    d.add(path(rrect(254, 78, 212, 148, 24), fill="#ffffff", stroke=INK, sw=4))
    d.add(path(win, fill=d.vg("#8fd9ff", "#d9f4ff")))
    cw = d.clip(win)
    cloud = (circle(320, 170, 20) + circle(345, 158, 26) + circle(372, 170, 19) + rrect(300, 168, 92, 22, 11))
    d.add('<g clip-path="%s">' % cw + path(cloud, fill="#ffffff", opacity=0.95) +
          path(circle(420, 118, 16), fill="#ffe58a") +
          path("M262 200Q330 176 400 196T458 190V220H262Z", fill="#8fd37a") +
          path("M290 86L250 218M330 86L290 218", stroke="#ffffff", sw=14, opacity=0.25) + '</g>')
    d.add(path(win, stroke=INK, sw=3))
    d.add(path("M360 86V218M262 152H458", stroke="#ffffff", sw=7))
    d.add(path("M360 86V218M262 152H458", stroke=INK, sw=1.6, opacity=0.25))

    # pegboard with tools on the left
    pb = rrect(28, 92, 196, 146, 14)
    d.add(path(pb, fill="#f0c98e", stroke=INK, sw=4))
    for yy in range(108, 230, 16):
        for xx in range(44, 214, 16):
            d.add(path(circle(xx, yy, 2.1), fill="#c99a5c"))
    d.add(tool_wrench(70, 134, 1.25, -12, "#ff6b5b"))
    # hammer
    d.add('<g transform="translate(128 116) rotate(8)">' +
          path(rrect(-4, 0, 9, 84, 4), fill="#d0904d", stroke=INK, sw=3) +
          path(rrect(-24, -10, 46, 20, 6), fill="#b3bcc9", stroke=INK, sw=3) +
          path("M-18 -5H14", stroke="#ffffff", sw=2, opacity=0.6) + '</g>')
    # screwdriver
    d.add('<g transform="translate(182 120) rotate(-6)">' +
          path(rrect(-8, 0, 16, 40, 7), fill="#3a92ee", stroke=INK, sw=3) +
          path(rrect(-2.5, 38, 5, 44, 2), fill="#c3cbd8", stroke=INK, sw=2.4) +
          path("M-3 6V32", stroke="#ffffff", sw=2.2, opacity=0.6) + '</g>')

    # shelves on the right with paint cans and boxes
    for sy in (150, 236):
        d.add(path(rrect(500, sy, 196, 12, 4), fill="#c98a4b", stroke=INK, sw=3.5))
        d.add(path("M520 %sV%sM676 %sV%s" % (f(sy + 12), f(sy + 26), f(sy + 12), f(sy + 26)),
                   stroke=INK, sw=5))
    cans = [(522, "#ff6b5b"), (566, "#46c14a"), (610, "#ffc12e")]
    for x, col in cans:
        can = rrect(x, 108, 38, 42, 7)
        d.add(shaded(d, can, col, sw=3, hl=3, sh=4))
        d.add(path(rrect(x + 6, 121, 26, 14, 3), fill="#ffffff", opacity=0.9))
        d.add(path("M%s 108H%s" % (f(x + 4), f(x + 34)), stroke=INK, sw=3))
    d.add(shaded(d, rrect(654, 116, 36, 34, 5), "#d9a05b", sw=3, hl=3, sh=4))
    d.add(path("M654 128H690", stroke="#9c6a2d", sw=2.4))
    # tyre stack on the lower shelf
    for i, x in enumerate((510, 556)):
        t = rrect(x, 190, 44, 46, 12)
        d.add(path(t, fill="#3b4258", stroke=INK, sw=3.5))
        d.add(path(rrect(x + 12, 200, 20, 26, 7), fill="#59627c"))
        d.add(path("M%s 196V230" % f(x + 6), stroke="#59627c", sw=3))
    box = rrect(610, 196, 74, 40, 5)
    d.add(shaded(d, box, "#e2ad6a", sw=3, hl=3, sh=4))
    d.add(path("M647 196V236", stroke="#b57a38", sw=4))

    # ceiling beam
    d.add(path(rrect(0, 0, 720, 22, 0), fill=d.vg("#4f98bd", "#3b6f93")))
    d.add(path("M0 22H720", stroke=INK, sw=3))
    # ceiling lamps with light cones
    for lx in (150, 570):
        cone = d.lg([(0, "#fff6c8", 0.55), (1, "#fff6c8", 0)])
        d.add(path("M%s 30L%s 250H%s Z" % (f(lx - 14), f(lx - 110), f(lx + 110)), fill=cone))
        d.add(path("M%s 30L%s 0" % (f(lx), f(lx)), stroke=INK, sw=4))
        d.add(path(rpoly([(lx - 30, 50), (lx - 14, 24), (lx + 14, 24), (lx + 30, 50)], 4),
                   fill="#ff9a2e", stroke=INK, sw=3.5))
        d.add(path(ellipse(lx, 52, 14, 6), fill="#fffbe0", stroke=INK, sw=2.5))

    # floor: soft tiles
    floor_top = 358
    d.add(path(rrect(0, floor_top, 720, 1280 - floor_top, 0), fill=d.vg("#c5d6e6", "#b3c7da")))
    tile = 90
    for row in range(11):
        for col in range(8):
            if (row + col) % 2 == 0:
                continue
            x, y = col * tile, floor_top + 10 + row * tile
            d.add(path(rrect(x, y, tile, tile, 0), fill="#ffffff", opacity=0.14))
    for col in range(1, 8):
        d.add(path("M%s %sV1280" % (f(col * tile), f(floor_top)), stroke="#a2b6cb", sw=2, opacity=0.7))
    for row in range(12):
        y = floor_top + 10 + row * tile
        d.add(path("M0 %sH720" % f(y), stroke="#a2b6cb", sw=2, opacity=0.7))
    # painted bay lines along both sides of the floor
    for x in (18, 694):
        d.add(path(rrect(x, floor_top + 40, 8, 1180 - floor_top - 40, 4), fill="#ffd166", opacity=0.55))
    # contact shadow under the wall
    d.add(path(rrect(0, floor_top, 720, 34, 0), fill=d.vg("#6f8aa8", "#c5d6e6"), opacity=0.55))
    # warm light pools in the centre
    pool = d.rg([(0, "#ffffff", 0.5), (0.6, "#fffbe8", 0.16), (1, "#fffbe8", 0)])
    d.add(path(ellipse(360, 760, 420, 360), fill=pool))
    # soft corner vignette
    vig = d.rg([(0, "#22304f", 0), (0.7, "#22304f", 0), (1, "#22304f", 0.28)], cx=0.5, cy=0.5, r=0.75)
    d.add(path(rrect(0, 0, 720, 1280, 0), fill=vig))
    # hazard stripe near the bottom edge
    hz = rrect(0, 1232, 720, 26, 0)
    d.add(path(hz, fill="#ffc12e"))
    ch = d.clip(hz)
    stripes = "".join("M%s 1232L%s 1232L%s 1258L%s 1258Z" % (f(x), f(x + 22), f(x - 4), f(x - 26))
                      for x in range(0, 760, 44))
    d.add('<g clip-path="%s">' % ch + path(stripes, fill="#2b3553", opacity=0.9) + '</g>')
    d.add(path("M0 1232H720M0 1258H720", stroke=INK, sw=3))
    d.add(path(rrect(0, 1258, 720, 22, 0), fill="#93a9c2"))
    save(d, "bg_garage")


def building(d, x, w, h, base, ground, win_col, roof=None, windows=True, sw=3):
    top = ground - h
    b = rrect(x, top, w, h + 20, 8)
    s = shaded(d, b, base, sw=sw, hl=4, sh=0.01, light=lighten(base, 0.35))
    if windows:
        cols = max(1, int((w - 16) // 26))
        gap = (w - cols * 16) / (cols + 1)
        rows = int((h - 30) // 34)
        for r in range(rows):
            for c in range(cols):
                wx = x + gap + c * (16 + gap)
                wy = top + 20 + r * 34
                lit = (c * 7 + r * 3 + int(x)) % 5 == 0
                s += path(rrect(wx, wy, 16, 20, 4), fill="#fff2a8" if lit else win_col)
    if roof == "tank":
        s += path(rrect(x + w * 0.55, top - 26, 26, 26, 6), fill=darken(base, 0.2), stroke=INK, sw=sw)
    elif roof == "antenna":
        s += path("M%s %sV%s" % (f(x + w / 2), f(top), f(top - 34)), stroke=INK, sw=3)
        s += path(circle(x + w / 2, top - 36, 4), fill="#ff6b5b", stroke=INK, sw=2)
    return s


def tree(d, x, ground, s, col="#5cc85a"):
    trunk = rrect(x - 5 * s, ground - 40 * s, 10 * s, 40 * s, 4 * s)
    crown = circle(x, ground - 62 * s, 30 * s) + circle(x - 22 * s, ground - 44 * s, 20 * s) + \
        circle(x + 22 * s, ground - 44 * s, 20 * s)
    out = path(trunk, fill="#b9773f", stroke=INK, sw=3)
    out += outline_behind(crown, 3)
    out += path(crown, fill=d.vg(lighten(col, 0.25), darken(col, 0.15)))
    out += path(circle(x - 8 * s, ground - 74 * s, 11 * s), fill="#ffffff", opacity=0.25)
    return out


def bg_menu():
    d = Doc(720, 1280)
    d.add(path(rrect(0, 0, 720, 1280, 0), fill=d.lg([(0, "#58b8f5"), (0.45, "#9edcff"), (0.7, "#dff4ff")])))
    # sun
    sun_glow = d.rg([(0, "#fff6c0", 0.9), (0.4, "#fff6c0", 0.35), (1, "#fff6c0", 0)])
    d.add(path(circle(560, 210, 190), fill=sun_glow))
    d.add(path(circle(560, 210, 62), fill=d.vg("#fff3a0", "#ffcf3a"), stroke="#f0a21c", sw=4))
    d.add(path(ellipse(540, 188, 20, 11), fill="#ffffff", opacity=0.5, extra='transform="rotate(-30 540 188)"'))

    def cloud(cx, cy, s, op=1.0):
        c = (circle(cx - 40 * s, cy, 26 * s) + circle(cx, cy - 16 * s, 36 * s) +
             circle(cx + 40 * s, cy - 2 * s, 28 * s) + rrect(cx - 66 * s, cy, 132 * s, 28 * s, 14 * s))
        cc = d.clip(c)
        return ('<g opacity="%s">' % f(op) + path(c, fill="#d3eafb") + '<g clip-path="%s">' % cc +
                path(c, fill="#ffffff", extra='transform="translate(0 %s)"' % f(-9 * s)) + '</g></g>')
    d.add(cloud(150, 170, 1.2))
    d.add(cloud(420, 330, 0.8, 0.95))
    d.add(cloud(640, 470, 0.9, 0.9))
    d.add(cloud(90, 520, 0.7, 0.85))
    # birds
    for bx, by in ((250, 250), (285, 232), (300, 268)):
        d.add(path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (
            f(bx - 10), f(by), f(bx - 5), f(by - 7), f(bx), f(by), f(bx + 5), f(by - 7), f(bx + 10), f(by)),
            stroke=INK, sw=2.6))
    # far hills
    d.add(path("M0 820Q140 700 300 780T600 760T720 740V1000H0Z", fill="#a8dcb0"))
    ground = 960
    # far skyline (flat pastel, no outlines)
    far = [(0, 90, 300), (80, 70, 380), (150, 100, 260), (250, 80, 420), (330, 110, 330), (440, 70, 300),
           (510, 90, 390), (600, 120, 280), (670, 60, 350)]
    for x, w, h in far:
        d.add(path(rrect(x, ground - h, w, h + 10, 6), fill="#b7c8ea"))
        for r in range(int((h - 30) // 40)):
            d.add(path(rrect(x + 14, ground - h + 20 + r * 40, w - 28, 10, 4), fill="#c9d7f1"))
    # near buildings
    near = [(-10, 130, 230, "#ff9f7a", "tank"), (118, 110, 300, "#ffd166", "antenna"),
            (226, 120, 200, "#7fd1b9", None), (344, 140, 270, "#a58cf0", "tank"),
            (482, 110, 210, "#ff8fb1", None), (590, 140, 290, "#6fb8f5", "antenna")]
    for x, w, h, col, roof in near:
        d.add(building(d, x, w, h, col, ground, "#4f6f9e", roof))
    # shop awnings on two buildings
    for x, w, col in ((226, 120, "#ff6b5b"), (482, 110, "#46c14a")):
        aw = rrect(x + 6, ground - 86, w - 12, 26, 6)
        d.add(path(aw, fill="#ffffff", stroke=INK, sw=3))
        ca = d.clip(aw)
        st = "".join(rrect(x + 6 + i * 22, ground - 86, 11, 26, 0) for i in range(int(w // 22) + 1))
        d.add('<g clip-path="%s">' % ca + path(st, fill=col) + '</g>')
        d.add(path(aw, stroke=INK, sw=3))
        d.add(path(rrect(x + w / 2 - 18, ground - 52, 36, 52, 6), fill="#4f6f9e", stroke=INK, sw=3))
    # trees
    for x, s in ((60, 1.1), (300, 0.95), (560, 1.05), (690, 0.9)):
        d.add(tree(d, x, ground + 12, s))
    # sidewalk
    d.add(path(rrect(0, ground, 720, 60, 0), fill=d.vg("#e9eef5", "#d3dbe6")))
    for x in range(0, 720, 72):
        d.add(path("M%s %sV%s" % (f(x), f(ground), f(ground + 60)), stroke="#bcc7d6", sw=2.5))
    d.add(path(rrect(0, ground + 54, 720, 16, 0), fill="#9aa9bd"))
    d.add(path("M0 %sH720" % f(ground), stroke=INK, sw=3))
    d.add(path("M0 %sH720" % f(ground + 54), stroke=INK, sw=3))
    # road
    d.add(path(rrect(0, ground + 70, 720, 1280 - ground - 70, 0), fill=d.vg("#5a6482", "#4a536e")))
    d.add(path("M0 %sH720" % f(ground + 70), stroke=INK, sw=3))
    for x in range(-20, 440, 120):
        d.add(path(rrect(x, 1150, 70, 14, 7), fill="#ffffff", opacity=0.9))
    d.add(path("M0 1258H720", stroke="#ffc12e", sw=6))
    for i in range(5):
        d.add(path(rrect(470 + i * 44, ground + 92, 24, 150, 5), fill="#ffffff", opacity=0.85))
    # street lamps
    for lx in (180, 540):
        d.add(path("M%s %sV%s" % (f(lx), f(ground + 40), f(ground - 150)), stroke=INK, sw=9))
        d.add(path("M%s %sV%s" % (f(lx), f(ground + 40), f(ground - 150)), stroke="#5a6482", sw=4))
        d.add(path("M%s %sQ%s %s %s %s" % (f(lx), f(ground - 150), f(lx), f(ground - 176), f(lx + 30),
                                            f(ground - 176)), stroke=INK, sw=6))
        d.add(path(rpoly([(lx + 16, ground - 168), (lx + 46, ground - 168), (lx + 52, ground - 154),
                          (lx + 10, ground - 154)], 3), fill="#ffd166", stroke=INK, sw=3))
    save(d, "bg_menu")



# ---------------------------------------------------------------------------
# Driving HUD
# ---------------------------------------------------------------------------
def i_clock(d):
    """A stopwatch: the level's count-down."""
    for x in (23, 41):
        d.add(path(rrect(x - 3.5, 7, 7, 9, 2.5), fill="#d5dbe4", stroke=INK, sw=2.2,
                   extra='transform="rotate(%d %d 36)"' % (-35 if x < 32 else 35, x)))
    d.add(path(rrect(27, 3, 10, 8, 3), fill="#ff9a2e", stroke=INK, sw=2.4))
    rim = circle(32, 37, 24)
    d.add(shaded(d, rim, "#ff9a2e", sw=3, hl=3, sh=4, light="#ffc15a", shade="#d0651a"))
    d.add(path(circle(32, 37, 17.5), fill=d.vg("#ffffff", "#e6ecf5"), stroke=INK, sw=2.4))
    for i in range(12):
        a = 2 * math.pi * i / 12
        r0 = 13.5 if i % 3 else 12
        d.add(path("M%s %sL%s %s" % (f(32 + r0 * math.sin(a)), f(37 - r0 * math.cos(a)),
                                      f(32 + 15.5 * math.sin(a)), f(37 - 15.5 * math.cos(a))),
                   stroke=INK_SOFT, sw=1.6 if i % 3 else 2.2))
    d.add(path("M32 37L32 25", stroke=INK, sw=3))
    d.add(path("M32 37L40 41", stroke="#f2554b", sw=2.6))
    d.add(path(circle(32, 37, 2.6), fill=INK))
    shine(d, 22, 28, 3.6, 2, -40, 0.8)


def i_garage(d):
    """A garage: a roof over a roller door."""
    body = rpoly([(8, 28), (32, 9), (56, 28), (56, 57), (8, 57)], 4)
    d.add(shaded(d, body, "#ff8a3a", sw=3, hl=3, sh=4, light="#ffd08a", shade="#d4561f"))
    roof = rpoly([(3, 30), (32, 6), (61, 30), (56, 34), (32, 15), (8, 34)], 2.5)
    d.add(path(roof, fill=d.vg("#f2554b", "#b72e33"), stroke=INK, sw=2.8))
    door = rrect(16, 32, 32, 25, 3)
    d.add(path(door, fill=d.vg("#e9eef6", "#b9c4d6"), stroke=INK, sw=2.4))
    for y in (38, 44, 50):
        d.add(path("M19 %dH45" % y, stroke="#8e9bb3", sw=2))
    d.add(path(rrect(26, 22, 12, 6, 2), fill="#8fe3ff", stroke=INK, sw=2))


def i_trophy(d):
    """A cup: the rank board."""
    for side in (1, -1):
        handle = "M%s 17Q%s 17 %s 26Q%s 35 %s 37" % (
            f(32 - side * 15), f(32 - side * 26), f(32 - side * 25), f(32 - side * 23), f(32 - side * 12))
        d.add(path(handle, stroke=INK, sw=8.5))
        d.add(path(handle, stroke="#ffcc33", sw=3.5))
    cup = rpoly([(15, 11), (49, 11), (47, 28), (40, 38), (24, 38), (17, 28)], 6)
    d.add(shaded(d, cup, "#ffcc33", sw=3, hl=3.5, sh=4.5, light="#fff3a8", shade="#e08e12"))
    d.add(path(rrect(28, 37, 8, 9, 1.5), fill="#e08e12", stroke=INK, sw=2.4))
    base = rrect(18, 45, 28, 12, 3.5)
    d.add(shaded(d, base, "#3a92ee", sw=2.8, hl=2.5, sh=3, light="#6fc2ff", shade="#2360b8"))
    d.add(path(star(32, 23, 7, 3.2, r=1), fill="#fff0a0", stroke="#d88d12", sw=1.6))
    shine(d, 21, 16, 3.2, 1.8, -50)


def i_fuel(d):
    """A jerrycan: the gas pick-up."""
    can = rpoly([(12, 14), (40, 14), (52, 26), (52, 58), (12, 58)], 6)
    d.add(shaded(d, can, "#f2554b", sw=3, hl=3.5, sh=4.5, light="#ff8a7a", shade="#b72e33"))
    d.add(path(rrect(16, 6, 18, 9, 4), fill="none", stroke=INK, sw=7))
    d.add(path(rrect(16, 6, 18, 9, 4), fill="none", stroke="#f2554b", sw=3))
    d.add(path(rrect(44, 8, 9, 10, 2.5), fill="#d5dbe4", stroke=INK, sw=2.4,
               extra='transform="rotate(45 48.5 13)"'))
    d.add(path("M20 28L44 50M44 28L20 50", stroke="#b72e33", sw=5))
    d.add(path(rrect(17, 24, 30, 30, 5), fill="none", stroke="#ff8a7a", sw=1.6, opacity=0.8))
    shine(d, 18, 20, 3.4, 1.9, -40)


def i_auto(d):
    """Two arrows chasing each other round two cars' worth of merge: the automatic merge."""
    def arc(a0, a1, r=21.0, cx=32.0, cy=33.0):
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        return "M%s %sA%s %s 0 0 1 %s %s" % (f(p0[0]), f(p0[1]), f(r), f(r), f(p1[0]), f(p1[1]))

    for a0, a1, colour in ((math.radians(200), math.radians(330), "#3bb548"),
                           (math.radians(20), math.radians(150), "#2e9bff")):
        d.add(path(arc(a0, a1), stroke=INK, sw=11) + path(arc(a0, a1), stroke=colour, sw=6))
        tip_a = a1 + math.radians(8)
        tx, ty = 32 + 21 * math.cos(tip_a), 33 + 21 * math.sin(tip_a)
        # The arrow head points along the circle, clockwise.
        nx, ny = -math.sin(tip_a), math.cos(tip_a)
        ox, oy = math.cos(tip_a), math.sin(tip_a)
        head = rpoly([(tx + nx * 9, ty + ny * 9), (tx - nx * 2 + ox * 9, ty - ny * 2 + oy * 9),
                      (tx - nx * 2 - ox * 9, ty - ny * 2 - oy * 9)], 1.5)
        d.add(path(head, fill=colour, stroke=INK, sw=2.4))
    bolt = rpoly([(35, 17), (24, 35), (31, 35), (27, 49), (41, 30), (34, 30), (38, 17)], 1.5)
    d.add(shaded(d, bolt, "#ffc12e", sw=2.6, hl=2, sh=2.5, light="#fff3a0", shade="#e0731a"))


ICONS += [("icon_clock", i_clock), ("icon_garage", i_garage), ("icon_trophy", i_trophy),
          ("icon_fuel", i_fuel), ("icon_auto", i_auto)]

# The speed gauge's plate: a dial on the left, then GAUGE_CELLS slots in a row above the speed.
GAUGE_W, GAUGE_H = 360, 110
GAUGE_CELLS = 10
GAUGE_CELL_W, GAUGE_CELL_H, GAUGE_CELL_GAP = 20, 34, 4
GAUGE_CELL_X0, GAUGE_CELL_Y0 = 108, 16


def hud_gauge():
    d = Doc(GAUGE_W, GAUGE_H)
    blur = d.blur(2.4)
    plate = rrect(4, 4, GAUGE_W - 8, GAUGE_H - 10, 30)
    d.add(path(rrect(8, 12, GAUGE_W - 16, GAUGE_H - 14, 28), fill=SHADOW, opacity=0.3,
               extra='filter="%s"' % blur))
    d.add(path(plate, fill="#1c2240", opacity=0.84))
    cp = d.clip(plate)
    d.add('<g clip-path="%s">' % cp +
          path(rrect(0, 0, GAUGE_W, 30, 0), fill="#ffffff", opacity=0.06) +
          path(plate, stroke="#ffffff", sw=3, opacity=0.14, extra='transform="translate(0 2)"') + '</g>')
    d.add(path(plate, stroke=INK, sw=4))
    # the dial
    dial = circle(56, 53, 38)
    d.add(shaded(d, dial, "#3a92ee", sw=3.5, hl=3, sh=4, light="#6fc2ff", shade="#2360b8"))
    d.add(path(circle(56, 55, 29), fill=d.vg("#2b3553", "#1c2240")))
    for i in range(9):
        a = math.radians(-120 + 30 * i)
        col = "#46c14a" if i < 5 else "#ffcc33" if i < 7 else "#f2554b"
        d.add(path("M%s %sL%s %s" % (f(56 + 20 * math.sin(a)), f(57 - 20 * math.cos(a)),
                                      f(56 + 26 * math.sin(a)), f(57 - 26 * math.cos(a))),
                   stroke=col, sw=3.2))
    d.add(path("M56 57L72 44", stroke=INK, sw=6.5))
    d.add(path("M56 57L72 44", stroke="#ff8a7a", sw=3))
    d.add(path(circle(56, 57, 4.5), fill="#ffffff", stroke=INK, sw=2))
    d.add(path(ellipse(44, 27, 9, 4), fill="#ffffff", opacity=0.35, extra='transform="rotate(-30 44 27)"'))
    # the empty slots the lit cells cover
    for i in range(GAUGE_CELLS):
        x = GAUGE_CELL_X0 + i * (GAUGE_CELL_W + GAUGE_CELL_GAP)
        d.add(path(rrect(x, GAUGE_CELL_Y0, GAUGE_CELL_W, GAUGE_CELL_H, 6), fill="#0a0e24", opacity=0.6))
        d.add(path(rrect(x + 1, GAUGE_CELL_Y0 + 1, GAUGE_CELL_W - 2, GAUGE_CELL_H - 2, 5), stroke="#ffffff",
                   sw=1.2, opacity=0.1))
    save(d, "hud_gauge")
    for name, (light, base, dark) in (("green", GREEN), ("yellow", GOLD), ("red", RED)):
        d = Doc(GAUGE_CELL_W, GAUGE_CELL_H)
        cell = rrect(1.5, 1.5, GAUGE_CELL_W - 3, GAUGE_CELL_H - 3, 5.5)
        d.add(shaded(d, cell, base, sw=2.2, hl=3, sh=4, light=light, shade=dark))
        d.add(path(rrect(5, 5, GAUGE_CELL_W - 10, 6, 3), fill="#ffffff", opacity=0.5))
        save(d, "hud_gauge_cell_" + name)


def parcel(d, x, y, w, h, sw=2.6):
    """A taped cardboard parcel seen from the front, its lid a lighter band."""
    box = rrect(x, y, w, h, 5)
    d.add(shaded(d, box, "#e3a256", sw=sw, hl=3, sh=4, light="#f7cf8e", shade="#b8732f"))
    d.add(path("M%s %sH%s" % (f(x + 2), f(y + h * 0.34), f(x + w - 2)), stroke="#b8732f", sw=1.8))
    d.add(path(rrect(x + w * 0.5 - 4, y + 1.5, 8, h - 3, 1), fill="#f4e2b8", opacity=0.95))


def hud_storage():
    # a delivered parcel, and the empty place of one still to deliver
    d = Doc(52, 44)
    parcel(d, 5, 5, 42, 34)
    d.add(path(rrect(9, 8, 10, 4, 2), fill="#ffffff", opacity=0.45))
    save(d, "hud_storage_on")
    d = Doc(52, 44)
    slot = rrect(5, 5, 42, 34, 6)
    d.add(path(slot, fill="#0a0e24", opacity=0.55))
    d.add(path(slot, stroke="#ffffff", sw=2.2, opacity=0.35, extra='stroke-dasharray="5 4"'))
    save(d, "hud_storage_off")
    # level discs: the level being played in gold, the next one in slate
    for name, pal in (("hud_level_now", ("#fff0a0", "#ffb627", "#d0651a")),
                      ("hud_level_next", ("#c9d3e6", "#8c9ab8", "#5b6786"))):
        d = Doc(72, 72)
        d.add(path(ellipse(36, 66, 24, 4), fill=SHADOW, opacity=0.3, extra='filter="%s"' % d.blur(1.6)))
        disc = circle(36, 34, 29)
        d.add(shaded(d, disc, pal[1], sw=3.5, hl=3.5, sh=5, light=pal[0], shade=pal[2]))
        d.add(path(circle(36, 35, 21), stroke=pal[2], sw=2, opacity=0.6))
        d.add(path(ellipse(27, 18, 9, 4.5), fill="#ffffff", opacity=0.5, extra='transform="rotate(-30 27 18)"'))
        save(d, name)


def hud_touch_ring():
    """Two soft rings under the pointing hand: press here."""
    d = Doc(200, 200)
    d.add(path(circle(100, 100, 92), fill=d.rg([(0, "#ffffff", 0.0), (0.7, "#ffffff", 0.12),
                                                   (1, "#ffffff", 0.0)])))
    d.add(path(circle(100, 100, 70), stroke="#ffffff", sw=6, opacity=0.55))
    d.add(path(circle(100, 100, 44), stroke="#ffffff", sw=8, opacity=0.85))
    d.add(path(circle(100, 100, 44), stroke=INK, sw=2, opacity=0.35))
    save(d, "hud_touch_ring")


def hud_round(name, pal, size=120):
    """A big glossy round button; its icon is laid on top in the game."""
    light, base, dark = pal
    d = Doc(size, size, 72, 72)
    blur = d.blur(1.6)
    d.add(path(ellipse(36, 66, 25, 4.5), fill=SHADOW, opacity=0.28, extra='filter="%s"' % blur))
    face = circle(36, 33, 29.5)
    lip = circle(36, 38, 29.5)
    d.add(outline_behind(face, 2.6))
    d.add(outline_behind(lip, 2.6))
    d.add(path(lip, fill=dark))
    d.add(path(face, fill=d.lg([(0, light), (0.55, base), (1, mix(base, dark, 0.3))])))
    d.add(path(ellipse(36, 15.5, 19, 8), fill="#ffffff", opacity=0.3))
    d.add(path(ellipse(18, 24, 4, 2.4), fill="#ffffff", opacity=0.85, extra='transform="rotate(-45 18 24)"'))
    save(d, name)


def hud_logo():
    """The plate behind the game's name: a blue road sign with a strip of road and a parcel."""
    d = Doc(460, 210)
    d.add(path(rrect(14, 22, 432, 180, 40), fill=SHADOW, opacity=0.3, extra='filter="%s"' % d.blur(4)))
    plate = rrect(10, 10, 440, 170, 40)
    d.add(shaded(d, plate, "#3a92ee", sw=5, hl=6, sh=9, light="#8fcaff", shade="#2360b8"))
    inner = rrect(24, 22, 412, 146, 30)
    d.add(path(inner, stroke="#ffffff", sw=4, opacity=0.9))
    cp = d.clip(inner)
    road = rrect(0, 128, 460, 40, 0)
    d.add('<g clip-path="%s">' % cp + path(road, fill="#46506e") +
          path("M0 130H460", stroke="#ffffff", sw=3, opacity=0.6) +
          path("M20 148H460", stroke="#ffe94a", sw=5, extra='stroke-dasharray="30 22"') + '</g>')
    d.add(path(inner, stroke=INK, sw=2.2, opacity=0.5))
    # a parcel bouncing along on the right end and speed lines behind it
    parcel(d, 372, 92, 44, 36)
    d.add(path("M334 102H360M326 114H358", stroke="#ffffff", sw=5, opacity=0.8))
    d.add(path(sparkle(56, 40, 12), fill="#ffffff"))
    d.add(path(sparkle(404, 52, 8), fill="#ffffff", opacity=0.85))
    # the ribbon tails
    for side in (1, -1):
        cx = 230 + side * 150
        tail = [(cx - 30, 172), (cx + 30, 172), (cx + 30, 202), (cx, 192), (cx - 30, 202)]
        d.add(path(rpoly(tail, 3), fill="#e8622d", stroke=INK, sw=3))
    d.add(shaded(d, rrect(120, 160, 220, 40, 16), "#ff8a3a", sw=3.5, hl=3, sh=5, light="#ffd08a",
                 shade="#d4561f"))
    save(d, "hud_logo")


def hud():
    hud_gauge()
    hud_storage()
    hud_touch_ring()
    for name, pal in (("hud_round_blue", BLUE), ("hud_round_orange", ORANGE), ("hud_round_green", GREEN),
                      ("hud_round_purple", PURPLE)):
        hud_round(name, pal)
    hud_logo()

# ---------------------------------------------------------------------------
# The driving result panels: heart, home, replay and play icons, the pause
# button and the orange fill of the decision timer's bar
# ---------------------------------------------------------------------------
def heart_path(cx, cy, w, h):
    """A plump heart, w wide and h tall, centred on (cx, cy)."""
    x0, x1 = cx - w / 2, cx + w / 2
    top, bottom = cy - h / 2, cy + h / 2
    dip = top + h * 0.2
    return ("M%s %s" % (f(cx), f(bottom)) +
            "C%s %s %s %s %s %s" % (f(cx - w * 0.2), f(bottom - h * 0.16), f(x0), f(cy + h * 0.12),
                                    f(x0), f(top + h * 0.3)) +
            "C%s %s %s %s %s %s" % (f(x0), f(top + h * 0.02), f(cx - w * 0.08), f(top - h * 0.04),
                                    f(cx), f(dip)) +
            "C%s %s %s %s %s %s" % (f(cx + w * 0.08), f(top - h * 0.04), f(x1), f(top + h * 0.02),
                                    f(x1), f(top + h * 0.3)) +
            "C%s %s %s %s %s %sZ" % (f(x1), f(cy + h * 0.12), f(cx + w * 0.2), f(bottom - h * 0.16),
                                     f(cx), f(bottom)))


def i_heart(d):
    """A red heart: the revive on offer."""
    h = heart_path(32, 34, 54, 46)
    d.add(shaded(d, h, "#f2554b", sw=3, hl=3.5, sh=5, light="#ff8a7a", shade="#b72e33"))
    d.add(path(ellipse(20, 22, 6.5, 4), fill="#ffffff", opacity=0.55,
               extra='transform="rotate(-35 20 22)"'))
    shine(d, 17, 25, 2.6, 1.5, -40, 0.95)
    d.add(path(sparkle(52, 12, 6), fill="#ffffff"))


def i_home(d):
    """A house: back to the garage."""
    chimney = rrect(40, 11, 8, 14, 2)
    d.add(path(chimney, fill="#d4561f", stroke=INK, sw=2.6))
    body = rrect(13, 29, 38, 28, 4)
    d.add(shaded(d, body, "#fffdf8", sw=3, hl=2, sh=4, light="#ffffff", shade="#d8bf94"))
    roof = rpoly([(5, 33), (32, 9), (59, 33), (54, 37), (32, 18), (10, 37)], 3)
    d.add(shaded(d, roof, "#3a92ee", sw=2.8, hl=2.5, sh=2.5, light="#6fc2ff", shade="#2360b8"))
    door = rrect(26, 38, 12, 19, 3)
    d.add(path(door, fill=d.vg("#ff9a2e", "#d0651a"), stroke=INK, sw=2.4))
    d.add(path(circle(35, 48, 1.4), fill=INK))


def i_replay(d):
    """A round arrow in white: try the level again (it sits on a green button)."""
    arc = "M47 23A17 17 0 1 0 49 40"
    d.add(path(arc, stroke=INK, sw=13))
    d.add(path(arc, stroke="#ffffff", sw=7))
    head = rpoly([(37, 22), (55, 10), (56, 31)], 2.5)
    d.add(shaded(d, head, "#ffffff", sw=3, hl=2, sh=2.5, light="#ffffff", shade="#cfd8e6"))


def i_play(d):
    """A play triangle: back to the race."""
    tri = rpoly([(18, 10), (54, 32), (18, 54)], 7)
    d.add(shaded(d, tri, "#ffffff", sw=3.5, hl=2, sh=4, light="#ffffff", shade="#cfd8e6"))
    shine(d, 24, 20, 3.2, 1.8, -50, 0.9)


ICONS += [("icon_heart", i_heart), ("icon_home", i_home), ("icon_replay", i_replay), ("icon_play", i_play)]


def result_panels():
    bars_ = rrect(25, 20, 8, 26, 2.5) + rrect(39, 20, 8, 26, 2.5)
    round_button("button_pause", BLUE, white_glyph(bars_))
    d = Doc(120, 32)
    fill = rrect(5, 5, 110, 22, 11)
    d.add(shaded(d, fill, "#ff9a2e", sw=2, hl=3, sh=4, light="#ffd08a", shade="#d0651a", ink="#a8500f"))
    d.add(path(rrect(12, 8.5, 96, 5, 2.5), fill="#ffffff", opacity=0.45))
    save(d, "bar_fill_orange", [14, 12, 14, 12])


# ---------------------------------------------------------------------------
# Sign-in: the seven day cards (a plain day, today's, a day already taken)
# ---------------------------------------------------------------------------
def signin_card(name, rim, rim_light, rim_dark, face_top, face_bottom, band_top, band_bottom):
    """A day card: a rimmed card with a coloured band on top for its "DAY n" line."""
    d = Doc(140, 180)
    blur = d.blur(2.5)
    d.add(path(rrect(8, 12, 126, 164, 22), fill=SHADOW, opacity=0.25, extra='filter="%s"' % blur))
    outer = rrect(4, 4, 132, 166, 22)
    d.add(shaded(d, outer, rim, sw=4, hl=3, sh=5, light=rim_light, shade=rim_dark))
    inner = rrect(12, 12, 116, 150, 15)
    d.add(path(inner, fill=d.vg(face_top, face_bottom), stroke=rim_dark, sw=2.5))
    c = d.clip(inner)
    d.add('<g clip-path="%s">' % c +
          path(rrect(12, 12, 116, 40, 0), fill=d.vg(band_top, band_bottom)) +
          path("M12 52H128", stroke=rim_dark, sw=2, opacity=0.45) +
          path(rrect(12, 150, 116, 12, 0), fill=face_bottom, opacity=0.8) + '</g>')
    d.add(path(inner, stroke=rim_dark, sw=2.5))
    d.add(path(ellipse(17, 13, 5, 2.8), fill="#ffffff", opacity=0.85, extra='transform="rotate(-35 17 13)"'))
    save(d, name, [30, 34, 30, 56])


def signin_cards():
    signin_card("signin_card", "#4f9cf0", "#a9d8ff", "#2a64bd", "#fffdf8", "#f6e7cc", "#6fb2ff", "#3f86e0")
    signin_card("signin_card_today", "#ffb72e", "#ffe58a", "#c8700f", "#fff9e2", "#ffe3a0", "#ffa43a",
                "#f0731f")
    signin_card("signin_card_got", "#7d8aa3", "#c3cbdb", "#505c75", "#e4e8ef", "#cdd3de", "#97a3ba", "#74809a")


def main():
    panel_bg()
    panel_header()
    for name, pal, dis in (("button_green", GREEN, False), ("button_blue", BLUE, False),
                           ("button_orange", ORANGE, False), ("button_red", RED, False),
                           ("button_gray", GRAY, True), ("button_purple", PURPLE, False)):
        button(name, pal, dis)
    round_buttons()
    play_button()
    for name, fn in ICONS:
        icon(name, fn)
    list_row()
    tip_bg()
    bars()
    badge_red()
    white_128()
    glow()
    cell_bg()
    merge_flash()
    gift_box()
    gift_floating()
    merge_hint()
    button_speed()
    recycle_bin()
    showcase_stand()
    level_tag()
    counter_bg()
    showcase_spot()
    boost_art(save, icon)
    bg_garage()
    bg_menu()
    hud()
    result_panels()
    signin_cards()
    shop_pictures(save)
    os.makedirs(OUT, exist_ok=True)
    for name, b in sorted(BORDERS.items()):
        write_text(os.path.join(OUT, name + ".png.sprite.json"), json.dumps({"border": b}) + "\n")
    lines = []
    for name, zoom in RENDER:
        suffix = "" if zoom == 1 else "@%dx" % zoom
        lines.append("ui/%s.svg ui/%s%s.png %d" % (name, name, suffix, zoom))
    write_text(os.path.join(SRC, "render_list.txt"), "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
