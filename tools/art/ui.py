"""Writes the SVG sources of Roadlet's UI kit (assets/art/src/ui/) and the
nine-slice sidecars next to the PNGs (assets/ui/*.png.sprite.json).

Run through tools/art/render.sh, which also renders the PNGs.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (INK, INK_SOFT, GREEN, BLUE, ORANGE, RED, GRAY, PURPLE,  # noqa: E402
                    Doc, rrect, circle, ellipse, rpoly, star, sparkle, path, outline_behind,
                    shaded, lighten, darken, mix, f, write_text)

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
    bg_garage()
    bg_menu()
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
