"""The shop's and the task panel's pictures: the page tabs and the two buff cards.

Called from ui.py's main with its `save`, so they join the kit's render list.
"""

from svgkit import (INK, BLUE, GRAY, Doc, rrect, circle, ellipse, rpoly, star, sparkle, path,  # noqa: F401
                    outline_behind, shaded, mix)

SHADOW = "#1c2240"


def tab(save, name, pal, dim):
    """A page tab: a rounded, glossy plate like the buttons, flatter."""
    light, base, dark = pal
    d = Doc(160, 90)
    blur = d.blur(2.0)
    d.add(path(rrect(8, 14, 144, 72, 22), fill=SHADOW, opacity=0.22, extra='filter="%s"' % blur))
    outer = rrect(4, 4, 152, 78, 24)
    d.add(path(outer, fill=dark, stroke=INK, sw=4))
    c = d.clip(outer)
    face = rrect(4, 4, 152, 70, 24)
    d.add('<g clip-path="%s">' % c +
          path(face, fill=d.lg([(0, light), (0.6, base), (1, mix(base, dark, 0.3))])) +
          path("M4 73.5H156", stroke=mix(dark, INK, 0.25), sw=1.6, opacity=0.6) + '</g>')
    d.add(path(outer, stroke=INK, sw=4))
    d.add(path(rrect(16, 10, 128, 20, 10), fill="#ffffff", opacity=0.16 if dim else 0.34))
    if not dim:
        d.add(path(ellipse(24, 18, 5.5, 3.2), fill="#ffffff", opacity=0.9,
                   extra='transform="rotate(-30 24 18)"'))
    save(d, name, [34, 34, 34, 32])


def card_frame(d, pal):
    """A playing-card plate with a light inner panel; returns the inner panel's shape."""
    light, base, dark = pal
    blur = d.blur(2.4)
    d.add(path(rrect(16, 12, 92, 104, 14), fill=SHADOW, opacity=0.28, extra='filter="%s"' % blur))
    card = rrect(12, 6, 96, 104, 14)
    d.add(shaded(d, card, base, sw=4, hl=4, sh=6, light=light, shade=dark))
    inner = rrect(21, 15, 78, 70, 9)
    d.add(path(inner, fill=d.vg("#fffdf6", "#f6e7c9"), stroke=mix(dark, INK, 0.4), sw=2.5))
    d.add(path(ellipse(22, 13, 5, 2.6), fill="#ffffff", opacity=0.85,
               extra='transform="rotate(-35 22 13)"'))
    return inner


def coin(d, cx, cy, r):
    d.add(outline_behind(circle(cx, cy + 2.5, r), 2.6))
    d.add(path(circle(cx, cy + 2.5, r), fill="#d4820f"))
    d.add(path(circle(cx, cy, r), fill=d.rg([(0, "#fff6b8"), (0.55, "#ffd23a"), (1, "#f4a915")],
                                             cx=0.4, cy=0.35, r=0.7)))
    d.add(path(circle(cx, cy, r * 0.68), stroke="#e09516", sw=2.2))
    d.add(path(star(cx, cy, r * 0.42, r * 0.2, r=1.0), fill="#ffe36a", stroke="#d88d12", sw=1.8))


def arrow(d, cx, top, bottom, width, colour, up=True):
    """A fat arrow from `top` to `bottom` (pointing up or down), ink-outlined."""
    hw, sw_ = width / 2.0, width / 4.0
    head = (bottom - top) * 0.48
    if up:
        pts = [(cx, top), (cx + hw, top + head), (cx + sw_, top + head), (cx + sw_, bottom),
               (cx - sw_, bottom), (cx - sw_, top + head), (cx - hw, top + head)]
    else:
        pts = [(cx, bottom), (cx + hw, bottom - head), (cx + sw_, bottom - head), (cx + sw_, top),
               (cx - sw_, top), (cx - sw_, bottom - head), (cx - hw, bottom - head)]
    shape = rpoly(pts, 2.0)
    d.add(outline_behind(shape, 3))
    d.add(path(shape, fill=d.vg(mix(colour, "#ffffff", 0.35), colour)))


def card_income(save):
    """The income card: a green card, a stack of coins and a rising arrow."""
    d = Doc(120, 120)
    card_frame(d, ("#8ff07a", "#46c14a", "#2c8f3b"))
    coin(d, 48, 62, 15)
    coin(d, 56, 46, 15)
    arrow(d, 82, 22, 70, 26, "#3fbf47", up=True)
    d.add(path(sparkle(34, 28, 6), fill="#ffd23a", stroke=INK, sw=1.2))
    save(d, "card_income")


def card_discount(save):
    """The cost-reduction card: an orange card, a price tag and a falling arrow."""
    d = Doc(120, 120)
    card_frame(d, ("#ffc15a", "#ff9a2e", "#d0651a"))
    tag = rpoly([(30, 30), (60, 30), (74, 50), (60, 70), (30, 70)], 4)
    d.add(outline_behind(tag, 3))
    d.add(path(tag, fill=d.vg("#ff8a7a", "#f2554b")))
    d.add(path(circle(38, 50, 4.2), fill="#fffdf6", stroke=INK, sw=2.2))
    d.add(path("M50 40L60 60M50 60.5h0.1M60 40.5h0.1", stroke="#ffffff", sw=3.2))
    arrow(d, 86, 26, 74, 24, "#3a92ee", up=False)
    save(d, "card_discount")


def shop_pictures(save):
    tab(save, "tab_on", ("#ffc15a", "#ff9a2e", "#d0651a"), False)
    tab(save, "tab_off", ("#c9d6ea", "#9fb1cc", "#6f819e"), True)
    card_income(save)
    card_discount(save)
