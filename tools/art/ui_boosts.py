"""The boost and reward panels' pictures: the lucky wheel (face, hub, pointer), the double-speed
panel's block indicators and the new board cell icon. Called from ui.py's main()."""

import math

from svgkit import (INK, GOLD, Doc, rrect, circle, ellipse, rpoly, star, sparkle, path,  # noqa: F401
                    outline_behind, shaded, lighten, darken, mix, f)

SHADOW = "#1c2240"

# Slot colours round the face, clockwise from the top slot (eight slots).
WHEEL_SLOTS = ["#ff9a2e", "#3a92ee", "#46c14a", "#f2554b", "#ffcc33", "#9a62ec", "#55c8ff", "#ff7cf2"]


def wedge(cx, cy, r, a0, a1):
    """A pie slice from clockwise angle a0 to a1 (degrees from the top)."""
    def pt(a):
        rad = math.radians(a)
        return cx + r * math.sin(rad), cy - r * math.cos(rad)
    x0, y0 = pt(a0)
    x1, y1 = pt(a1)
    large = 1 if a1 - a0 > 180 else 0
    return "M%s %sL%s %sA%s %s 0 %d 1 %s %sZ" % (f(cx), f(cy), f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))


def wheel_face(save):
    size = 540
    c = size / 2
    d = Doc(size, size)
    d.add(path(circle(c, c + 8, c - 8), fill=SHADOW, opacity=0.28, extra='filter="%s"' % d.blur(5)))
    rim = circle(c, c, c - 10)
    d.add(outline_behind(rim, 4))
    d.add(path(rim, fill=d.lg([(0, "#ffe27e"), (0.5, "#ffb52e"), (1, "#d0651a")])))
    face_r = c - 44
    n = len(WHEEL_SLOTS)
    step = 360.0 / n
    for i, col in enumerate(WHEEL_SLOTS):
        a0, a1 = i * step - step / 2, i * step + step / 2
        g = d.rg([(0, lighten(col, 0.55)), (0.55, lighten(col, 0.15)), (1, col)], cx=c, cy=c, r=face_r,
                 user=True)
        d.add(path(wedge(c, c, face_r, a0, a1), fill=g))
    # seams between the slots, and the inner ring
    for i in range(n):
        a = math.radians(i * step - step / 2)
        d.add(path("M%s %sL%s %s" % (f(c), f(c), f(c + face_r * math.sin(a)), f(c - face_r * math.cos(a))),
                   stroke="#ffffff", sw=4, opacity=0.9))
    d.add(path(circle(c, c, face_r), stroke=INK, sw=4))
    d.add(path(circle(c, c, face_r - 6), stroke="#ffffff", sw=2, opacity=0.5))
    # bulbs on the rim, one on each seam and one mid-slot
    for i in range(n * 2):
        a = math.radians(i * step / 2 - step / 2)
        x, y = c + (c - 27) * math.sin(a), c - (c - 27) * math.cos(a)
        lit = i % 2 == 0
        d.add(path(circle(x, y, 8.5), fill="#fffbe4" if lit else "#ffd866", stroke=INK, sw=2.4))
        if lit:
            d.add(path(circle(x - 2.5, y - 2.5, 2.6), fill="#ffffff"))
    d.add(path(ellipse(c - 120, c - 170, 60, 22), fill="#ffffff", opacity=0.22,
               extra='transform="rotate(-35 %s %s)"' % (f(c - 120), f(c - 170))))
    save(d, "wheel_face")


def wheel_hub(save):
    d = Doc(130, 130)
    d.add(path(circle(65, 70, 52), fill=SHADOW, opacity=0.3, extra='filter="%s"' % d.blur(3)))
    hub = circle(65, 65, 52)
    d.add(shaded(d, hub, "#ffcc33", sw=4, hl=4, sh=6, light="#fff0a0", shade="#e08e12"))
    d.add(path(circle(65, 65, 38), fill=d.lg([(0, "#ff8a7a"), (1, "#b72e33")]), stroke=INK, sw=3))
    d.add(path(star(65, 67, 24, 11, r=2.5), fill="#fff0a0", stroke=INK, sw=2.6))
    d.add(path(ellipse(48, 42, 9, 4.5), fill="#ffffff", opacity=0.85, extra='transform="rotate(-40 48 42)"'))
    save(d, "wheel_hub")


def wheel_pointer(save):
    d = Doc(84, 104)
    tip = rpoly([(12, 14), (72, 14), (42, 98)], 8)
    d.add(path(tip, fill=SHADOW, opacity=0.3, extra='filter="%s" transform="translate(0 5)"' % d.blur(2.5)))
    d.add(shaded(d, tip, "#f2554b", sw=4, hl=4, sh=5, light="#ff8a7a", shade="#b72e33"))
    d.add(path(circle(42, 30, 13), fill="#fff0a0", stroke=INK, sw=3))
    d.add(path(circle(38, 26, 4), fill="#ffffff"))
    save(d, "wheel_pointer")


def boost_pips(save):
    for name, lit in (("boost_pip_on", True), ("boost_pip_off", False)):
        d = Doc(54, 54)
        disc = circle(27, 27, 22)
        if lit:
            d.add(shaded(d, disc, "#ff9a2e", sw=3, hl=3, sh=4, light="#ffc15a", shade="#d0651a"))
            bolt = rpoly([(30, 9), (16, 30), (26, 30), (22, 46), (38, 23), (28, 23), (33, 9)], 1.8)
            d.add(path(bolt, fill="#ffe94a", stroke=INK, sw=4, extra='paint-order="stroke"'))
            d.add(path(ellipse(18, 16, 4, 2.2), fill="#ffffff", opacity=0.85,
                       extra='transform="rotate(-40 18 16)"'))
        else:
            d.add(path(disc, fill=d.lg([(0, "#c7ccd6"), (1, "#9aa3b3")]), stroke=INK, sw=3))
            d.add(path(circle(27, 28, 12), fill="#7f8a9b", opacity=0.6))
        save(d, name)


def i_cell(d):
    """A garage cell with a plus: one more place on the board."""
    cell = rrect(6, 10, 52, 48, 10)
    d.add(shaded(d, cell, "#8fb6e8", sw=3, hl=3, sh=4, light="#d5e8ff", shade="#5b7195"))
    d.add(path(rrect(13, 17, 38, 32, 6), fill="#e9f2ff", stroke="#5b7195", sw=2))
    plus = "M32 23V43M22 33H42"
    d.add(path(plus, stroke=INK, sw=9) + path(plus, stroke="#46c14a", sw=5))
    d.add(path(sparkle(52, 10, 6), fill="#ffffff", stroke=INK, sw=1.3))


def boost_art(save, icon):
    wheel_face(save)
    wheel_hub(save)
    wheel_pointer(save)
    boost_pips(save)
    icon("icon_cell", i_cell)
