"""Writes the SVG sources of Roadlet's 28 garage cars (assets/art/src/cars/).

Every car is drawn in a clean side view facing right on a 240 x 240 canvas, with
the wheels standing on the same ground line (y = 206) and the same soft shadow,
centred on x = 120. Cars grow longer, lower and fancier as the level rises.

Run through tools/art/render.sh, which also renders the PNGs.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (INK, INK_SOFT, Doc, rrect, circle, ellipse, rpoly, star, sparkle,  # noqa: E402
                    path, shaded, lighten, darken, f, write_text)

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "assets", "art", "src", "cars")
GROUND = 206.0    # drawing coordinates; the whole car is lifted by LIFT when saved
LIFT = -26.0      # so on the 240 x 240 canvas the ground line sits at y = 180
SW = 3.2          # body outline width
TIRE = "#353b50"
CHROME = ("#ffffff", "#d5dce8", "#8e9bb3")
GOLDC = ("#fff6b0", "#ffcf3a", "#d08a10")


class Car:
    def __init__(self):
        self.d = Doc(240, 240)
        self.back = []      # behind the body (aura, flames, spare parts)
        self.layers = []    # body and details
        self.front = []     # wheels and anything in front of them
        self.top = []       # sparkles and glints

    # ---------------------------------------------------------------- basics
    def shadow(self, x0, x1):
        blur = self.d.blur(2.6)
        rx = (x1 - x0) / 2 + 6
        self.back.insert(0, path(ellipse(120, GROUND + 1.5, rx, 7.5), fill=INK, opacity=0.28,
                                 extra='filter="%s"' % blur))

    def body(self, pts, col, r=8, hl=3.5, sh=6, light=None, shade=None, where=None):
        dd = rpoly(pts, r)
        (where if where is not None else self.layers).append(
            shaded(self.d, dd, col, sw=SW, hl=hl, sh=sh, light=light, shade=shade))
        return dd

    def part(self, dd, col, hl=2.5, sh=3, sw=2.6, where=None, light=None, shade=None):
        (where if where is not None else self.layers).append(
            shaded(self.d, dd, col, sw=sw, hl=hl, sh=sh, light=light, shade=shade))
        return dd

    def clipped(self, body_d, content, where=None):
        c = self.d.clip(body_d)
        (where if where is not None else self.layers).append('<g clip-path="%s">%s</g>' % (c, content))

    def outline(self, dd, sw=SW):
        self.layers.append(path(dd, stroke=INK, sw=sw))

    def glass(self, pts, r=4, tint=("#e4f8ff", "#86cdf2", "#5aa9e0")):
        dd = rpoly(pts, r)
        g = self.d.lg([(0, tint[0]), (0.6, tint[1]), (1, tint[2])])
        c = self.d.clip(dd)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        x0, y0, y1 = min(xs), min(ys), max(ys)
        h = y1 - y0
        refl = "M%s %sL%s %sL%s %sL%s %sZ" % (f(x0 + 4), f(y1 + 2), f(x0 + 4 + h * 0.8), f(y0 - 2),
                                                f(x0 + 14 + h * 0.8), f(y0 - 2), f(x0 + 14), f(y1 + 2))
        refl2 = "M%s %sL%s %sL%s %sL%s %sZ" % (f(x0 + 18), f(y1 + 2), f(x0 + 18 + h * 0.8), f(y0 - 2),
                                                 f(x0 + 22 + h * 0.8), f(y0 - 2), f(x0 + 22), f(y1 + 2))
        self.layers.append(path(dd, fill=g) + '<g clip-path="%s">' % c +
                           path(refl, fill="#ffffff", opacity=0.55) + path(refl2, fill="#ffffff", opacity=0.4) +
                           '</g>' + path(dd, stroke=INK, sw=2.4))
        return dd

    def line(self, dd, col=INK_SOFT, sw=1.8, op=None, where=None):
        (where if where is not None else self.layers).append(path(dd, stroke=col, sw=sw, opacity=op))

    def handle(self, x, y):
        self.layers.append(path(rrect(x, y, 9, 3.4, 1.7), fill="#e9eef5", stroke=INK, sw=1.4))

    def lamp(self, cx, cy, rx, ry, col="#fff3a0", glow=False, where=None):
        s = ""
        if glow:
            g = self.d.rg([(0, col, 0.85), (1, col, 0)])
            s += path(ellipse(cx, cy, rx * 3.2, ry * 3.2), fill=g)
        s += path(ellipse(cx, cy, rx, ry), fill=self.d.vg(lighten(col, 0.6), col), stroke=INK, sw=2)
        s += path(ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.38, ry * 0.3), fill="#ffffff", opacity=0.9)
        (where if where is not None else self.layers).append(s)

    def bumper(self, x, y, w, h, pal=CHROME, where=None):
        self.part(rrect(x, y, w, h, min(h / 2, 5)), pal[1], light=pal[0], shade=pal[2], sw=2.4,
                  where=where)

    def well(self, body_d, cx, r, pad=3.5):
        cy = GROUND - r
        c = self.d.clip(body_d)
        self.layers.append('<g clip-path="%s">' % c + path(circle(cx, cy, r + pad), fill="#242a3f",
                                                           stroke=INK, sw=2.6) + '</g>')

    # ---------------------------------------------------------------- wheels
    def wheel(self, cx, r, style="basic", where=None, cy=None):
        cy = GROUND - r if cy is None else cy
        d = self.d
        s = []
        if style in ("offroad", "monster"):
            teeth = 14 if style == "offroad" else 18
            pts = []
            for i in range(teeth * 2):
                a = math.pi * i / teeth
                rr = r if i % 2 == 0 else r - max(2.2, r * 0.09)
                pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a), 1.2))
            s.append(path(rpoly(pts), fill=TIRE, stroke=INK, sw=2.8))
        else:
            s.append(path(circle(cx, cy, r), fill=TIRE, stroke=INK, sw=2.8))
        s.append(path("M%s %sA%s %s 0 0 1 %s %s" % (
            f(cx - r * 0.78), f(cy - r * 0.1), f(r * 0.8), f(r * 0.8), f(cx + r * 0.1), f(cy - r * 0.78)),
            stroke="#5d6784", sw=max(1.6, r * 0.1)))

        def spokes(n, r0, r1, col, sw_, rot=0.0):
            out = []
            for i in range(n):
                a = math.radians(rot + 360.0 * i / n)
                out.append("M%s %sL%s %s" % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)),
                                             f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a))))
            return path("".join(out), stroke=col, sw=sw_)

        rim = r * 0.6
        if style == "wood":
            s.append(path(circle(cx, cy, r * 0.72), fill="#e2ad6a", stroke=INK, sw=2))
            s.append(path(circle(cx, cy, r * 0.48), fill=TIRE, stroke=INK, sw=1.6))
            s.append(spokes(4, r * 0.12, r * 0.5, "#e2ad6a", 3.2, 45))
            s.append(path(circle(cx, cy, r * 0.2), fill="#b57a38", stroke=INK, sw=1.6))
        elif style == "basic":
            s.append(path(circle(cx, cy, rim), fill=d.vg("#e9eef5", "#a9b4c6"), stroke=INK, sw=2))
            s.append(path(circle(cx, cy, rim * 0.38), fill="#7f8a9b", stroke=INK, sw=1.6))
        elif style == "cap":
            s.append(path(circle(cx, cy, rim), fill=d.vg("#ffffff", "#c3ccd9"), stroke=INK, sw=2))
            s.append(path(circle(cx, cy, rim * 0.7), stroke="#9aa6b9", sw=1.6))
            s.append(path(circle(cx, cy, rim * 0.25), fill="#9aa6b9", stroke=INK, sw=1.4))
        elif style == "whitewall":
            s.append(path(circle(cx, cy, r * 0.74), fill="#ffffff", stroke=INK, sw=1.4))
            s.append(path(circle(cx, cy, r * 0.56), fill=d.vg("#f1f4f9", "#aeb9ca"), stroke=INK, sw=1.8))
            s.append(spokes(8, r * 0.14, r * 0.5, "#8e9bb3", 1.4, 22))
            s.append(path(circle(cx, cy, r * 0.18), fill="#ffffff", stroke=INK, sw=1.4))
        elif style == "gold_ww":
            s.append(path(circle(cx, cy, r * 0.76), fill="#ffffff", stroke=INK, sw=1.4))
            s.append(path(circle(cx, cy, r * 0.58), fill=d.vg(GOLDC[0], GOLDC[2]), stroke=INK, sw=1.8))
            s.append(spokes(12, r * 0.14, r * 0.54, "#b8740c", 1.4, 0))
            s.append(spokes(12, r * 0.14, r * 0.54, "#fff3b0", 0.7, 15))
            s.append(path(circle(cx, cy, r * 0.2), fill=GOLDC[1], stroke=INK, sw=1.4))
        elif style == "rally":
            s.append(path(circle(cx, cy, rim), fill="#ffffff", stroke=INK, sw=2))
            for i in range(5):
                a = math.radians(-90 + 72 * i)
                s.append(path(circle(cx + rim * 0.55 * math.cos(a), cy + rim * 0.55 * math.sin(a), rim * 0.2),
                              fill="#4a5472"))
            s.append(path(circle(cx, cy, rim * 0.2), fill="#d5dce8", stroke=INK, sw=1.4))
        elif style in ("spoke", "chrome", "dark"):
            n = {"spoke": 6, "chrome": 10, "dark": 5}[style]
            face = d.vg("#f6f8fb", "#98a5bb") if style != "dark" else d.vg("#5d6784", "#2f3650")
            s.append(path(circle(cx, cy, rim), fill=face, stroke=INK, sw=2))
            s.append(path(circle(cx, cy, rim * 0.8), fill="#2a3048"))
            col = "#e9eef5" if style != "dark" else "#c3cbd8"
            s.append(spokes(n, rim * 0.2, rim * 0.85, INK, 3.6 if n < 8 else 2.6))
            s.append(spokes(n, rim * 0.2, rim * 0.85, col, 2.2 if n < 8 else 1.3))
            s.append(path(circle(cx, cy, rim * 0.25), fill=col, stroke=INK, sw=1.4))
        elif style == "gold":
            s.append(path(circle(cx, cy, rim), fill=d.vg(GOLDC[0], GOLDC[2]), stroke=INK, sw=2))
            s.append(path(circle(cx, cy, rim * 0.8), fill="#3a2a18"))
            s.append(spokes(10, rim * 0.2, rim * 0.85, "#7a4a08", 2.6))
            s.append(spokes(10, rim * 0.2, rim * 0.85, "#ffd84a", 1.3))
            s.append(path(circle(cx, cy, rim * 0.27), fill=GOLDC[1], stroke=INK, sw=1.4))
        elif style in ("offroad", "monster"):
            rimc = "#c3cbd8" if style == "offroad" else "#ffd23f"
            s.append(path(circle(cx, cy, rim), fill=d.vg(lighten(rimc, 0.4), darken(rimc, 0.25)),
                          stroke=INK, sw=2))
            s.append(path(circle(cx, cy, rim * 0.62), fill=darken(rimc, 0.3), stroke=INK, sw=1.6))
            for i in range(6):
                a = math.radians(30 + 60 * i)
                s.append(path(circle(cx + rim * 0.8 * math.cos(a), cy + rim * 0.8 * math.sin(a), 1.4),
                              fill=INK))
            s.append(path(circle(cx, cy, rim * 0.25), fill=lighten(rimc, 0.3), stroke=INK, sw=1.4))
        elif style in ("neon", "cosmic", "electric"):
            glowc = {"neon": "#5ff4ff", "cosmic": "#ff7cf2", "electric": "#ffe94a"}[style]
            g = d.rg([(0, glowc, 0.0), (0.7, glowc, 0.0), (0.82, glowc, 0.9), (1, glowc, 0)])
            s.append(path(circle(cx, cy, rim * 1.25), fill=g))
            s.append(path(circle(cx, cy, rim), fill=d.vg("#46506e", "#1f2540"), stroke=INK, sw=2))
            s.append(path(circle(cx, cy, rim * 0.86), stroke=glowc, sw=2.4))
            s.append(spokes(5, rim * 0.2, rim * 0.8, glowc, 2.0, -90))
            s.append(path(circle(cx, cy, rim * 0.26), fill="#ffffff", stroke=glowc, sw=1.6))
        (where if where is not None else self.front).append("".join(s))

    # ---------------------------------------------------------------- extras
    def flame(self, x, y, length, h, cols=("#fff6b0", "#ffc12e", "#ff6a2a"), where=None):
        """A flame shooting left from (x, y)."""
        g = self.d.lg([(0, cols[2], 0.0), (0.45, cols[2], 0.9), (0.8, cols[1], 1), (1, cols[0], 1)],
                      x - length, 0, x, 0, user=True)
        outer = ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(x), f(y - h / 2), f(x - length * 0.4), f(y - h * 0.7), f(x - length * 0.7), f(y - h * 0.2),
            f(x - length), f(y), f(x - length * 0.7), f(y + h * 0.2), f(x - length * 0.4), f(y + h * 0.7),
            f(x), f(y + h / 2)))
        inner = ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(x), f(y - h * 0.25), f(x - length * 0.25), f(y - h * 0.35), f(x - length * 0.45), f(y - h * 0.1),
            f(x - length * 0.6), f(y), f(x - length * 0.45), f(y + h * 0.1), f(x - length * 0.25), f(y + h * 0.35),
            f(x), f(y + h * 0.25)))
        (where if where is not None else self.back).append(
            path(outer, fill=g) + path(inner, fill=cols[0], opacity=0.9))

    def aura(self, cx, cy, rx, ry, col, op=0.55):
        g = self.d.rg([(0, col, op), (0.6, col, op * 0.4), (1, col, 0)])
        self.back.insert(0, path(ellipse(cx, cy, rx, ry), fill=g))

    def sparkle(self, x, y, s, col="#ffffff", outline=True):
        self.top.append(path(sparkle(x, y, s), fill=col, stroke=INK if outline else None,
                             sw=1.2 if outline else None))

    def number(self, cx, cy, n, r=11, bg="#ffffff", fg=INK):
        self.layers.append(path(circle(cx, cy, r), fill=bg, stroke=INK, sw=2) +
                           '<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" '
                           'font-size="%s" fill="%s" text-anchor="middle">%s</text>' % (
                               f(cx), f(cy + r * 0.42), f(r * 1.15 if n < 10 else r * 1.0), fg, n))

    def svg(self):
        d = self.d
        d.body = (['<g transform="translate(0 %s)">' % f(LIFT)] + self.back + self.layers + self.front +
                  self.top + ['</g>'])
        return d


# ---------------------------------------------------------------------------
# The cars
# ---------------------------------------------------------------------------
def car01():
    """Soapbox: a wooden crate on pram wheels."""
    c = Car()
    c.shadow(60, 182)
    # flag on a stick behind the seat
    c.line("M70 126V92", col=INK, sw=3.4)
    c.part(rpoly([(71, 92), (96, 99), (71, 107)], 2), "#ff6b5b", sw=2.2)
    c.body([(62, 152), (60, 122), (76, 120), (84, 152)], "#c98a4b", r=5)
    crate = c.body([(58, 186), (58, 150), (150, 150), (182, 166), (182, 186)], "#e2ad6a", r=6,
                   light="#f7d9a8", shade="#b57a38")
    c.clipped(crate, path("M58 161H182M58 173H182", stroke="#b57a38", sw=2.2) +
              path("M92 150V186M124 150V186", stroke="#b57a38", sw=1.6, opacity=0.7))
    for x, y in ((62, 155), (62, 181), (146, 155), (176, 181)):
        c.layers.append(path(circle(x, y, 1.4), fill=INK_SOFT))
    c.outline(crate)
    c.layers.append(path(circle(108, 168, 9), fill="#ffffff", stroke=INK, sw=2) +
                    path(star(108, 168.5, 6.5, 3, r=0.8), fill="#ff6b5b"))
    # steering stick and wheel
    c.line("M132 152L142 132", col=INK, sw=3.2)
    c.layers.append(path(ellipse(143, 129, 3.5, 9), stroke=INK, sw=4.6,
                         extra='transform="rotate(20 143 129)"') +
                    path(ellipse(143, 129, 3.5, 9), stroke="#ff9a2e", sw=2.2,
                         extra='transform="rotate(20 143 129)"'))
    c.line("M80 192H160", col=INK, sw=3.4)
    c.wheel(80, 16, "wood")
    c.wheel(160, 16, "wood")
    return c


def car02():
    """Pocket Mini: a tiny egg-shaped two-seater."""
    c = Car()
    c.shadow(72, 170)
    b = c.body([(72, 188, 9), (74, 150, 18), (98, 114, 22), (134, 112, 20), (156, 144, 14),
                (170, 158, 12), (170, 188, 9)], "#5fd3a8")
    c.glass([(98, 124), (134, 121), (148, 146), (86, 146)], 7)
    c.line("M118 148V182")
    c.handle(122, 154)
    c.well(b, 94, 15)
    c.well(b, 150, 15)
    c.lamp(165, 164, 4.5, 5.5)
    c.lamp(75.5, 162, 2.4, 4.5, "#ff6b6b")
    c.bumper(158, 178, 16, 8)
    c.bumper(68, 178, 14, 8)
    c.wheel(94, 15, "basic")
    c.wheel(150, 15, "basic")
    return c


def car03():
    """Bubble Hatch: a round little hatchback."""
    c = Car()
    c.shadow(56, 184)
    b = c.body([(56, 186, 10), (58, 150, 14), (74, 140, 14), (96, 108, 20), (146, 106, 18),
                (164, 136, 12), (184, 148, 14), (184, 186, 10)], "#ff7b8f")
    c.glass([(98, 116), (121, 114), (121, 138), (84, 138)], 6)
    c.glass([(127, 114), (144, 114), (156, 138), (127, 138)], 6)
    c.clipped(b, path("M50 159H190", stroke="#ffffff", sw=4, opacity=0.85))
    c.line("M124 140V180")
    c.handle(128, 146)
    c.well(b, 82, 17)
    c.well(b, 158, 17)
    c.lamp(179, 154, 4, 5.5)
    c.lamp(59, 150, 2.4, 5, "#ff5252")
    c.bumper(172, 176, 16, 9)
    c.bumper(50, 176, 16, 9)
    c.wheel(82, 17, "cap")
    c.wheel(158, 17, "cap")
    return c


def car04():
    """City Taxi: yellow sedan with a checker band and roof sign."""
    c = Car()
    c.shadow(46, 194)
    sign = rrect(112, 97, 30, 13, 4)
    c.part(sign, "#ffffff", sw=2.4)
    c.layers.append(path(rrect(117, 101, 20, 5, 2.5), fill="#ff9a2e"))
    b = c.body([(46, 184, 8), (48, 152, 10), (60, 145, 10), (90, 141, 8), (104, 110, 12), (150, 108, 12),
                (166, 139, 8), (190, 145, 10), (194, 160, 8), (194, 184, 8)], "#ffc933")
    c.glass([(106, 117), (125, 115), (125, 139), (96, 139)], 5)
    c.glass([(131, 115), (147, 115), (159, 139), (131, 139)], 5)
    sq = "".join(rrect(40 + i * 8, 156 + (i % 2) * 5, 8, 5, 0) for i in range(20))
    sq2 = "".join(rrect(40 + i * 8, 161 - (i % 2) * 5, 8, 5, 0) for i in range(20))
    c.clipped(b, path(sq, fill=INK) + path(sq2, fill="#ffffff") + path("M40 156H200M40 166H200",
                                                                       stroke=INK, sw=1.4))
    c.line("M128 141V182")
    c.handle(132, 170)
    c.handle(100, 170)
    c.well(b, 74, 18)
    c.well(b, 166, 18)
    c.lamp(189, 151, 4, 4.5)
    c.lamp(50, 150, 2.4, 4.5, "#ff5252")
    c.bumper(182, 175, 16, 9)
    c.bumper(40, 175, 16, 9)
    c.wheel(74, 18, "cap")
    c.wheel(166, 18, "cap")
    return c


def car05():
    """Parcel Van: a tall delivery van with a parcel on its side."""
    c = Car()
    c.shadow(40, 200)
    b = c.body([(40, 186, 8), (40, 84, 12), (148, 82, 14), (166, 114, 10), (194, 132, 12), (200, 150, 8),
                (200, 186, 8)], "#3f8cf0")
    c.glass([(148, 92), (157, 92), (172, 124), (148, 124)], 5)
    c.clipped(b, path(rrect(30, 160, 180, 10, 0), fill="#ffffff", opacity=0.9))
    c.layers.append(path(rrect(52, 96, 84, 58, 9), stroke="#2a64bd", sw=2.4))
    box = rrect(76, 106, 36, 32, 4)
    c.part(box, "#e2ad6a", sw=2.2)
    c.layers.append(path("M94 106V138M76 118H112", stroke="#b57a38", sw=3))
    c.layers.append(path(rrect(102, 128, 8, 6, 1), fill="#ffffff", stroke=INK, sw=1))
    c.line("M142 88V182")
    c.handle(148, 132)
    c.well(b, 70, 19)
    c.well(b, 170, 19)
    c.lamp(195, 143, 4, 5)
    c.lamp(43, 120, 2.4, 7, "#ff5252")
    c.bumper(186, 176, 18, 10)
    c.bumper(34, 176, 16, 10)
    c.wheel(70, 19, "basic")
    c.wheel(170, 19, "basic")
    return c


def car06():
    """Beach Buggy: open tub, roll cage, chunky tyres."""
    c = Car()
    c.shadow(46, 196)
    cage = "M72 152L86 108L132 106L148 140"
    c.line(cage, col=INK, sw=8)
    c.line(cage, col="#e9eef5", sw=4)
    c.part(rpoly([(88, 152), (84, 124), (98, 122), (104, 152)], 4), "#4a5472")
    b = c.body([(46, 178, 10), (52, 148, 10), (100, 150, 6), (112, 138, 8), (150, 138, 6), (190, 152, 12),
                (196, 176, 10), (150, 186, 8), (84, 186, 8)], "#9ad93a")
    # flower decal
    fl = "".join(circle(124 + 6 * math.cos(math.radians(a)), 165 + 6 * math.sin(math.radians(a)), 4.2)
                 for a in range(-90, 270, 72))
    c.layers.append(path(fl, fill="#ffffff", stroke=INK, sw=1.4) + path(circle(124, 165, 3.4), fill="#ffc12e"))
    c.clipped(b, path("M40 172H200", stroke="#ff9a2e", sw=4))
    c.line("M150 138L152 128", col=INK, sw=3)
    c.layers.append(path(ellipse(153, 125, 3, 7), fill="#4a5472", stroke=INK, sw=1.8,
                         extra='transform="rotate(25 153 125)"'))
    c.lamp(190, 147, 4.5, 5)
    c.well(b, 74, 23, 3)
    c.well(b, 168, 21, 3)
    c.wheel(74, 23, "offroad")
    c.wheel(168, 21, "offroad")
    return c


def car07():
    """Retro Coupe: rounded sixties coupe, cream roof, chrome and whitewalls."""
    c = Car()
    c.shadow(34, 206)
    pts = [(36, 182, 10), (38, 154, 12), (44, 146, 6), (64, 146, 12), (92, 142, 14), (108, 114, 18),
           (146, 112, 16), (164, 140, 10), (198, 147, 14), (204, 164, 10), (204, 182, 10)]
    b = c.body(pts, "#36c2c4")
    c.clipped(b, path(rrect(80, 100, 100, 40, 0), fill=c.d.vg("#fffaf0", "#f3e3c7")) +
              path("M80 140H180", stroke=INK, sw=1.6))
    c.glass([(112, 120), (130, 118), (130, 138), (100, 138)], 5)
    c.glass([(136, 118), (146, 118), (158, 138), (136, 138)], 5)
    c.clipped(b, path("M30 160H210", stroke=INK, sw=4.6) + path("M30 160H210", stroke="#f6f8fb", sw=2.4))
    c.outline(b)
    c.line("M133 142V180")
    c.handle(137, 148)
    c.well(b, 68, 18)
    c.well(b, 172, 18)
    c.lamp(199, 154, 4.5, 5.5)
    c.layers.append(path(circle(199, 154, 7), stroke="#d5dce8", sw=2))
    c.lamp(40, 151, 2.4, 4.5, "#ff5252")
    c.bumper(190, 174, 20, 9)
    c.bumper(30, 174, 20, 9)
    c.wheel(68, 18, "whitewall")
    c.wheel(172, 18, "whitewall")
    return c


def car08():
    """Family Wagon: long roof, wood side panel, luggage on the rack."""
    c = Car()
    c.shadow(32, 208)
    c.part(rrect(44, 90, 36, 21, 4), "#ff9a2e", where=c.layers)
    c.layers.append(path("M56 90V84H68V90", stroke=INK, sw=2.4))
    c.part(rrect(84, 95, 32, 16, 4), "#3fbfa0")
    c.layers.append(path("M90 95V111M110 95V111", stroke="#23876f", sw=2))
    c.layers.append(path("M38 112H140M46 112V106M134 112V106", stroke=INK, sw=3))
    b = c.body([(32, 184, 8), (32, 118, 12), (40, 112, 8), (138, 110, 12), (160, 138, 8), (196, 145, 12),
                (208, 160, 8), (208, 184, 8)], "#d2485f")
    c.glass([(40, 120), (70, 120), (70, 139), (40, 139)], 5)
    c.glass([(76, 120), (108, 119), (108, 139), (76, 139)], 5)
    c.glass([(114, 119), (136, 118), (150, 139), (114, 139)], 5)
    wood = rrect(38, 150, 158, 20, 7)
    c.part(wood, "#c98a4b", sw=2.2, light="#e8b67a", shade="#9c5f2b")
    c.clipped(wood, path("M40 157Q80 153 120 158T196 156M40 164Q90 160 140 165T196 163",
                         stroke="#9c5f2b", sw=1.4, opacity=0.8))
    c.line("M73 142V182M111 142V182")
    c.handle(114, 144)
    c.handle(76, 144)
    c.well(b, 64, 19)
    c.well(b, 176, 19)
    c.lamp(203, 152, 4, 5)
    c.lamp(35, 146, 2.4, 6, "#ff5252")
    c.bumper(194, 175, 18, 9)
    c.bumper(26, 175, 18, 9)
    c.wheel(64, 19, "cap")
    c.wheel(176, 19, "cap")
    return c


def car09():
    """Rally Hatch: white hatch in rally colours with spot lamps."""
    c = Car()
    c.shadow(40, 200)
    b = c.body([(44, 184, 8), (46, 148, 10), (62, 140, 10), (84, 110, 14), (136, 108, 12), (156, 136, 8),
                (190, 145, 12), (196, 160, 8), (196, 184, 8)], "#f4f6fb", light="#ffffff", shade="#bfc8d8")
    c.clipped(b, path("M96 190L116 190L156 100L136 100Z", fill="#f2554b") +
              path("M120 190L130 190L170 100L160 100Z", fill="#3a92ee") +
              path("M96 190L116 190L156 100L136 100ZM120 190L130 190L170 100L160 100Z", stroke=INK, sw=1.4))
    c.glass([(88, 116), (114, 114), (114, 136), (76, 136)], 5)
    c.glass([(120, 114), (135, 114), (148, 136), (120, 136)], 5)
    c.outline(b)
    c.part(rpoly([(66, 120), (90, 110), (88, 102), (62, 110)], 3), "#3a92ee")
    c.number(86, 153, 9, 10)
    c.line("M117 138V182")
    c.well(b, 72, 19)
    c.well(b, 166, 19)
    c.lamp(191, 151, 4, 5)
    c.lamp(180, 168, 4.5, 4.5, "#fff3a0")
    c.lamp(190, 168, 4.5, 4.5, "#fff3a0")
    c.lamp(48, 147, 2.4, 5, "#ff5252")
    c.part(rrect(44, 182, 8, 16, 2), "#f2554b", sw=2)
    c.part(rrect(138, 182, 8, 16, 2), "#f2554b", sw=2)
    c.wheel(72, 19, "rally")
    c.wheel(166, 19, "rally")
    return c


def car10():
    """Pickup Truck: cab and bed with cargo, tall on big wheels."""
    c = Car()
    c.shadow(28, 212)
    c.part(rrect(38, 112, 30, 28, 3), "#e2ad6a", sw=2.4)
    c.layers.append(path("M38 126H68M53 112V140", stroke="#b57a38", sw=2))
    c.part(rrect(72, 120, 26, 20, 8), "#3a92ee", sw=2.4)
    c.layers.append(path("M72 130H98", stroke="#2360b8", sw=2))
    b = c.body([(28, 180, 8), (28, 134, 6), (102, 134, 6), (108, 98, 12), (150, 96, 12), (168, 128, 8),
                (204, 134, 12), (212, 150, 8), (212, 180, 8)], "#ef5a3a")
    c.layers.append(path(rrect(30, 134, 72, 5, 2), fill="#b83a22"))
    c.glass([(112, 105), (146, 104), (159, 128), (112, 128)], 5)
    c.clipped(b, path("M20 152H220", stroke="#ffffff", sw=3.6, opacity=0.9) + path("M20 158H220", stroke="#ffc12e", sw=3))
    c.line("M106 132V176")
    c.handle(112, 140)
    c.well(b, 64, 22)
    c.well(b, 176, 22)
    c.lamp(207, 142, 4, 5)
    c.lamp(31, 146, 2.4, 6, "#ff5252")
    c.bumper(196, 170, 22, 11)
    c.bumper(22, 170, 18, 11)
    c.wheel(64, 22, "spoke")
    c.wheel(176, 22, "spoke")
    return c


def car11():
    """Muscle Car: long hood, scoop, racing stripes, fat tyres."""
    c = Car()
    c.shadow(24, 216)
    b = c.body([(24, 182, 8), (26, 146, 8), (34, 140, 6), (96, 136, 10), (114, 110, 14), (148, 108, 12),
                (164, 134, 6), (206, 138, 10), (216, 154, 8), (216, 182, 8)], "#8a4fe0")
    c.part(rpoly([(168, 137), (172, 126), (194, 128), (198, 138)], 3), "#8a4fe0")
    c.layers.append(path(rrect(176, 130, 16, 4, 2), fill=INK))
    c.clipped(b, path("M20 152H222", stroke="#ffffff", sw=4.4) + path("M20 160H222", stroke="#ffffff", sw=4.4))
    c.glass([(116, 117), (132, 115), (132, 134), (104, 134)], 5)
    c.glass([(138, 115), (146, 115), (158, 134), (138, 134)], 5)
    c.outline(b)
    c.part(rpoly([(24, 144), (20, 134), (40, 138), (40, 142)], 2), "#6237b8")
    c.line("M135 138V180")
    c.handle(139, 166)
    c.well(b, 62, 22)
    c.well(b, 180, 20)
    c.lamp(211, 146, 4, 4.5)
    c.lamp(28, 150, 2.4, 5, "#ff5252")
    c.bumper(202, 172, 18, 9)
    c.bumper(18, 172, 18, 9)
    c.part(rrect(20, 184, 22, 6, 3), "#d5dce8", sw=2)
    c.wheel(62, 22, "dark")
    c.wheel(180, 20, "dark")
    return c


def car12():
    """Safari Jeep: boxy off-roader with spare wheel, roof lamps and snorkel."""
    c = Car()
    c.shadow(22, 210)
    c.back.append(path("M30 150H44", stroke=INK, sw=6) + path("M30 150H44", stroke="#59627c", sw=3))
    c.wheel(28, 16, "offroad", where=c.back, cy=150)
    c.layers.append(path("M100 100H160", stroke=INK, sw=4) + path("M108 100V104M152 100V104", stroke=INK, sw=3))
    for x in (112, 130, 148):
        c.lamp(x, 95, 5, 4.5)
    b = c.body([(38, 180, 6), (38, 132, 6), (98, 132, 6), (104, 104, 8), (156, 104, 8), (160, 128, 4),
                (202, 132, 8), (206, 150, 6), (206, 180, 6)], "#e6c07a", light="#fbe6b8", shade="#b88c44")
    spots = [(60, 150, 12, 7), (90, 168, 14, 6), (128, 158, 10, 6), (176, 150, 13, 6), (150, 178, 10, 5),
             (46, 172, 8, 5), (118, 122, 9, 5), (190, 170, 9, 5)]
    c.clipped(b, "".join(path(ellipse(x, y, rx, ry), fill="#8f9b4a", opacity=0.75,
                              extra='transform="rotate(-12 %s %s)"' % (f(x), f(y))) for x, y, rx, ry in spots))
    c.glass([(108, 110), (128, 110), (128, 130), (106, 130)], 4)
    c.glass([(134, 110), (152, 110), (155, 130), (134, 130)], 4)
    c.outline(b)
    c.part(rrect(160, 106, 6, 42, 3), "#4a5472", sw=2)
    c.part(rrect(156, 102, 14, 7, 3), "#4a5472", sw=2)
    c.line("M130 134V178")
    c.handle(134, 140)
    for cx, r in ((68, 23), (172, 23)):
        arch = "M%s %sA%s %s 0 0 1 %s %s" % (f(cx - r - 7), f(GROUND - r + 2), f(r + 7), f(r + 7),
                                             f(cx + r + 7), f(GROUND - r + 2))
        c.well(b, cx, r, 4)
        c.layers.append(path(arch, stroke=INK, sw=9) + path(arch, stroke="#59627c", sw=5))
    c.lamp(201, 142, 4, 5)
    c.lamp(41, 144, 2.4, 6, "#ff5252")
    c.bumper(196, 172, 18, 10, ("#8a94aa", "#59627c", "#3b4258"))
    c.wheel(68, 23, "offroad")
    c.wheel(172, 23, "offroad")
    return c


def car13():
    """Roadster: a low open two-seater with wire wheels."""
    c = Car()
    c.shadow(28, 212)
    c.part(rpoly([(88, 148), (84, 126), (98, 124), (104, 148)], 5), "#4a5472")
    c.part(rpoly([(104, 148), (100, 130), (112, 128), (118, 148)], 5), "#4a5472")
    b = c.body([(28, 180, 10), (30, 152, 12), (40, 144, 8), (82, 146, 10), (92, 150, 4), (132, 150, 4),
                (150, 136, 10), (200, 142, 14), (212, 158, 10), (212, 180, 10)], "#e8304f")
    c.glass([(140, 140), (144, 118), (150, 117), (156, 140)], 3)
    c.clipped(b, path("M24 158Q120 150 220 160", stroke="#ffffff", sw=3, opacity=0.85))
    c.outline(b)
    c.layers.append(path(ellipse(130, 144, 3, 8), fill="#4a5472", stroke=INK, sw=1.8,
                         extra='transform="rotate(30 130 144)"'))
    c.layers.append(path(rrect(172, 150, 22, 4, 2), fill=INK_SOFT, opacity=0.7))
    c.line("M116 152V176")
    c.well(b, 62, 19)
    c.well(b, 178, 19)
    c.lamp(206, 150, 5, 5)
    c.lamp(32, 154, 2.4, 4, "#ff5252")
    c.bumper(200, 172, 16, 8)
    c.bumper(24, 172, 16, 8)
    c.wheel(62, 19, "chrome")
    c.wheel(178, 19, "chrome")
    c.sparkle(198, 141, 4)
    return c


def car14():
    """Police Cruiser: black and white with a glowing light bar."""
    c = Car()
    c.shadow(24, 216)
    bar = rrect(108, 96, 40, 11, 4)
    g1 = c.d.rg([(0, "#ff4d4d", 0.7), (1, "#ff4d4d", 0)])
    g2 = c.d.rg([(0, "#4da6ff", 0.7), (1, "#4da6ff", 0)])
    c.back.append(path(circle(116, 100, 22), fill=g1) + path(circle(140, 100, 22), fill=g2))
    c.layers.append(path(bar, fill="#d5dce8", stroke=INK, sw=2.4) +
                    path(rrect(110, 97, 17, 8, 3), fill="#ff4d4d") + path(rrect(129, 97, 17, 8, 3), fill="#4da6ff") +
                    path(rrect(112, 98, 10, 3, 1.5), fill="#ffffff", opacity=0.7) +
                    path(rrect(131, 98, 10, 3, 1.5), fill="#ffffff", opacity=0.7))
    b = c.body([(26, 184, 8), (28, 150, 10), (40, 143, 10), (84, 139, 8), (100, 108, 12), (152, 106, 12),
                (170, 137, 8), (204, 142, 10), (214, 158, 8), (214, 184, 8)], "#3b4258", light="#7d88a6",
               shade="#1f2438")
    c.clipped(b, path("M86 104H168V192H86Z", fill=c.d.vg("#ffffff", "#dfe5ee")) +
              path("M86 104V192M168 104V192", stroke=INK, sw=1.6))
    c.glass([(102, 115), (126, 113), (126, 137), (92, 137)], 5)
    c.glass([(132, 113), (150, 113), (163, 137), (132, 137)], 5)
    c.outline(b)
    c.layers.append(path(star(110, 160, 9, 4.5, r=1), fill="#ffcc33", stroke=INK, sw=1.8))
    c.clipped(b, path("M20 172H220", stroke="#3a92ee", sw=3.4))
    c.line("M129 139V182")
    c.handle(133, 146)
    c.well(b, 62, 19)
    c.well(b, 178, 19)
    c.lamp(209, 150, 4, 4.5)
    c.lamp(30, 150, 2.4, 5, "#ff5252")
    c.part(rpoly([(206, 166), (222, 166), (222, 184), (206, 184)], 3), "#4a5472", sw=2.4)
    c.layers.append(path("M208 172H222M208 178H222", stroke="#8e9bb3", sw=1.6))
    c.bumper(18, 175, 16, 9, ("#8a94aa", "#59627c", "#3b4258"))
    c.wheel(62, 19, "spoke")
    c.wheel(178, 19, "spoke")
    return c


def car15():
    """Fire Engine: long red truck with ladder, lockers and a beacon."""
    c = Car()
    c.shadow(10, 230)
    g = c.d.rg([(0, "#ff5a5a", 0.7), (1, "#ff5a5a", 0)])
    c.back.append(path(circle(186, 86, 20), fill=g))
    b = c.body([(12, 184, 6), (12, 118, 8), (160, 118, 6), (164, 92, 10), (206, 90, 10), (222, 124, 8),
                (228, 140, 6), (228, 184, 6)], "#e53935")
    c.clipped(b, path(rrect(0, 150, 240, 9, 0), fill="#ffffff") + path("M0 150H240M0 159H240", stroke=INK, sw=1.2))
    for i, x in enumerate((20, 62, 104)):
        locker = rrect(x, 124, 38, 22, 4)
        c.part(locker, "#d5dce8", sw=2, light="#ffffff", shade="#8e9bb3")
        c.layers.append(path("M%s 130H%sM%s 135H%sM%s 140H%s" % ((f(x + 3), f(x + 35)) * 3), stroke="#8e9bb3", sw=1.2))
    c.layers.append(path(circle(152, 138, 9), fill="#ffc12e", stroke=INK, sw=2) +
                    path(circle(152, 138, 4.5), fill="#d0651a", stroke=INK, sw=1.4))
    c.glass([(170, 98), (203, 98), (215, 124), (170, 124)], 5)
    c.line("M166 122V180")
    c.handle(172, 130)
    # ladder on the roof
    rails = "M16 104H176M16 114H176"
    rungs = "".join("M%s 104V114" % f(x) for x in range(22, 176, 12))
    c.layers.append(path(rails + rungs, stroke=INK, sw=4.4) + path(rails + rungs, stroke="#e9eef5", sw=2.2))
    c.layers.append(path("M40 114V118M150 114V118", stroke=INK, sw=4))
    c.part(rpoly([(176, 90), (180, 80), (192, 80), (196, 90)], 3), "#ff5a5a", light="#ffb0a8", shade="#b72e33")
    c.layers.append(path(rrect(180, 82, 4, 4, 2), fill="#ffffff", opacity=0.9))
    c.well(b, 48, 19)
    c.well(b, 90, 19)
    c.well(b, 192, 19)
    c.lamp(224, 148, 3.5, 5)
    c.lamp(15, 140, 2.4, 6, "#ffc12e")
    c.bumper(214, 174, 20, 11)
    c.bumper(6, 174, 14, 11)
    for x in (48, 90, 192):
        c.wheel(x, 19, "spoke")
    return c


def car16():
    """Monster Truck: lifted body on huge wheels, flames on the side."""
    c = Car()
    c.shadow(26, 214)
    for x in (66, 174):
        c.layers.append(path("M%s 150L%s 132" % (f(x - 6), f(x + 4)), stroke=INK, sw=8) +
                        path("M%s 150L%s 132" % (f(x - 6), f(x + 4)), stroke="#ffd23f", sw=4) +
                        path("M%s 150L%s 132" % (f(x + 8), f(x - 2)), stroke=INK, sw=6) +
                        path("M%s 150L%s 132" % (f(x + 8), f(x - 2)), stroke="#c3cbd8", sw=2.6))
    c.layers.append(path("M60 152H180", stroke=INK, sw=8) + path("M60 152H180", stroke="#59627c", sw=4))
    c.layers.append(path("M120 80H164", stroke=INK, sw=4))
    for x in (126, 142, 158):
        c.lamp(x, 76, 5, 4.5)
    b = c.body([(26, 140, 8), (28, 106, 8), (98, 104, 6), (108, 82, 10), (152, 80, 10), (168, 104, 8),
                (204, 108, 10), (214, 122, 8), (214, 140, 8)], "#4cd13a")
    fl = ("M30 134C52 118 60 130 76 114C82 126 94 118 104 108C106 122 118 116 126 110"
          "C128 124 146 118 160 126C150 134 140 132 130 138Z")
    c.clipped(b, path(fl, fill="#ffc12e", stroke=INK, sw=1.6) +
              path("M30 136C56 126 70 132 84 124C92 130 110 124 124 128C118 134 100 134 90 138Z", fill="#ff6a2a"))
    c.glass([(112, 88), (148, 86), (160, 104), (112, 104)], 5)
    c.outline(b)
    c.lamp(209, 116, 3.5, 4.5)
    c.bumper(200, 132, 20, 9)
    c.wheel(66, 34, "monster")
    c.wheel(174, 34, "monster")
    return c


def car17():
    """Grand Tourer: cabin set far back, a long bonnet, chrome cove and big spokes."""
    c = Car()
    c.shadow(14, 226)
    b = c.body([(14, 178, 8), (16, 150, 10), (26, 140, 14), (58, 134, 16), (86, 110, 22), (126, 108, 16),
                (150, 130, 8), (212, 138, 16), (226, 154, 8), (226, 178, 8)], "#2f5fd0",
               light="#9cc0ff", shade="#1c3a8c")
    c.clipped(b, path("M0 168H240V200H0Z", fill="#1c3a8c") +
              path("M0 168H240", stroke=INK, sw=4.4) + path("M0 168H240", stroke="#f6f8fb", sw=2.4) +
              path("M14 152Q120 144 226 152", stroke=INK, sw=4) +
              path("M14 152Q120 144 226 152", stroke="#f6f8fb", sw=2) +
              path("M20 144Q120 132 222 144", stroke="#ffffff", sw=2.2, opacity=0.4))
    c.glass([(72, 132), (92, 116), (114, 114), (114, 132)], 5)
    c.glass([(120, 114), (126, 115), (142, 132), (120, 132)], 4)
    c.layers.append(path("M68 134L92 112H128L146 134", stroke="#f6f8fb", sw=2.2, opacity=0.95))
    c.outline(b)
    # chrome side vent behind the front wheel and a bonnet bulge line
    for i in range(3):
        c.layers.append(path(rrect(146 + i * 8, 154, 5, 10, 2), fill="#2b3553") +
                        path(rrect(147 + i * 8, 155, 1.6, 8, 0.8), fill="#9cc0ff"))
    c.layers.append(path("M156 134Q190 133 214 140", stroke="#ffffff", sw=1.6, opacity=0.5))
    c.line("M117 136V172")
    c.handle(121, 156)
    c.well(b, 52, 20)
    c.well(b, 188, 20)
    c.layers.append(path(rpoly([(206, 144), (224, 148), (222, 153), (204, 150)], 2), fill="#fff3a0",
                         stroke=INK, sw=1.6))
    c.layers.append(path(rrect(15, 148, 7, 6, 2), fill="#ff5252", stroke=INK, sw=1.4))
    c.bumper(210, 170, 18, 8)
    c.bumper(10, 170, 18, 8)
    c.wheel(52, 20, "chrome")
    c.wheel(188, 20, "chrome")
    c.sparkle(100, 108, 4.5)
    c.sparkle(214, 140, 3.5)
    return c


def car18():
    """Luxury Limo: very long and black, gold trim, whitewall gold wheels."""
    c = Car()
    c.shadow(6, 234)
    b = c.body([(6, 180, 8), (8, 152, 10), (18, 145, 10), (46, 142, 8), (58, 116, 12), (172, 114, 12),
                (186, 140, 8), (222, 145, 10), (234, 160, 8), (234, 180, 8)], "#2f3446", light="#7d88a6",
               shade="#171b2b")
    c.glass([(62, 122), (90, 121), (90, 140), (54, 140)], 4, ("#d8e4ff", "#7d8fc0", "#4f5f93"))
    c.glass([(96, 121), (136, 121), (136, 140), (96, 140)], 4, ("#d8e4ff", "#7d8fc0", "#4f5f93"))
    c.glass([(142, 121), (170, 121), (180, 140), (142, 140)], 4, ("#d8e4ff", "#7d8fc0", "#4f5f93"))
    c.clipped(b, path("M0 155H240", stroke=INK, sw=4) + path("M0 155H240", stroke=GOLDC[1], sw=2.4) +
              path("M0 176H240", stroke=GOLDC[2], sw=2))
    c.outline(b)
    c.line("M93 142V178M139 142V178", col="#59627c")
    c.handle(96, 160)
    c.handle(142, 160)
    c.layers.append(path(star(228, 139, 5, 2.3, r=0.6), fill=GOLDC[1], stroke=INK, sw=1.4))
    c.well(b, 44, 18)
    c.well(b, 196, 18)
    c.layers.append(path(rrect(222, 150, 12, 5, 2.5), fill="#fff3a0", stroke=INK, sw=1.6))
    c.layers.append(path(rrect(7, 150, 6, 7, 2), fill="#ff5252", stroke=INK, sw=1.4))
    c.bumper(222, 172, 16, 8, GOLDC)
    c.bumper(2, 172, 16, 8, GOLDC)
    c.wheel(44, 18, "gold_ww")
    c.wheel(196, 18, "gold_ww")
    c.sparkle(60, 116, 4)
    c.sparkle(210, 146, 3.5)
    return c


def car19():
    """Sports Coupe: a yellow wedge with black wing and side intake."""
    c = Car()
    c.shadow(18, 222)
    c.layers.append(path("M36 138L34 124M52 138L50 124", stroke=INK, sw=4))
    c.part(rpoly([(22, 126), (26, 118), (64, 120), (62, 127)], 2.5), "#3b4258", light="#7d88a6", shade="#1f2438")
    b = c.body([(18, 178, 8), (20, 146, 8), (30, 138, 8), (80, 134, 10), (112, 116, 16), (148, 115, 12),
                (174, 134, 6), (218, 150, 8), (224, 162, 6), (222, 178, 8)], "#ffd21f",
               light="#fff3a0", shade="#d69a0a")
    c.clipped(b, path("M60 133L106 112H160L186 133Z", fill=c.d.vg("#46506e", "#2b3553")))
    c.glass([(100, 132), (117, 120), (140, 119), (140, 132)], 4, ("#c9e6ff", "#6d86c6", "#4a5fa0"))
    c.glass([(146, 119), (152, 120), (166, 132), (146, 132)], 3, ("#c9e6ff", "#6d86c6", "#4a5fa0"))
    c.clipped(b, path(rpoly([(74, 168), (100, 150), (124, 150), (112, 168)], 3), fill="#2b3553") +
              path("M18 172H224", stroke="#2b3553", sw=6) + path("M30 146Q120 134 216 152", stroke="#ffffff",
                                                                     sw=2, opacity=0.5) +
              path("M60 133H186", stroke=INK, sw=1.6))
    c.outline(b)
    c.line("M142 136L146 166")
    c.well(b, 56, 19)
    c.well(b, 184, 19)
    c.layers.append(path(rpoly([(202, 149), (220, 155), (216, 159), (200, 154)], 2), fill="#fff3a0",
                         stroke=INK, sw=1.6))
    c.layers.append(path(rrect(19, 147, 8, 5, 2), fill="#ff5252", stroke=INK, sw=1.4))
    c.wheel(56, 19, "dark")
    c.wheel(184, 19, "dark")
    return c


def car20():
    """Rally Legend: big wing, roof scoop, lamp pod and a famous livery."""
    c = Car()
    c.shadow(16, 224)
    c.layers.append(path("M34 130L32 114M54 130L52 114", stroke=INK, sw=4))
    c.part(rpoly([(18, 114), (22, 104), (66, 106), (64, 115)], 2.5), "#ffc12e")
    b = c.body([(18, 182, 8), (20, 146, 8), (32, 136, 8), (74, 132, 10), (96, 104, 14), (146, 102, 12),
                (166, 130, 8), (210, 138, 10), (222, 154, 8), (222, 182, 8)], "#2b7cf0",
               light="#8fc2ff", shade="#1b4fa8")
    c.clipped(b, path("M0 192L60 192L130 96L90 96Z", fill="#ffffff") +
              path("M60 192L76 192L146 96L130 96Z", fill="#ffc12e") +
              path("M0 192L60 192L130 96L90 96ZM60 192L76 192L146 96L130 96Z", stroke=INK, sw=1.4) +
              path("M150 176H224", stroke="#ffc12e", sw=5))
    c.glass([(100, 110), (124, 108), (124, 128), (86, 128)], 5)
    c.glass([(130, 108), (145, 108), (157, 128), (130, 128)], 5)
    c.outline(b)
    c.part(rpoly([(110, 104), (114, 94), (138, 94), (140, 103)], 2.5), "#ffc12e")
    c.number(166, 151, 20, 12)
    c.well(b, 58, 20)
    c.well(b, 184, 20)
    c.part(rrect(180, 124, 36, 13, 5), "#3b4258", sw=2.4, light="#7d88a6", shade="#1f2438")
    for x in (189, 198, 207):
        c.lamp(x, 130.5, 4, 4, "#fff3a0", glow=True)
    c.lamp(216, 146, 3.5, 4)
    c.lamp(22, 144, 2.4, 5, "#ff5252")
    c.part(rrect(26, 182, 8, 17, 2), "#ffc12e", sw=2)
    c.part(rrect(152, 182, 8, 17, 2), "#ffc12e", sw=2)
    c.wheel(58, 20, "rally")
    c.wheel(184, 20, "rally")
    c.sparkle(128, 98, 4.5)
    return c


def car21():
    """Super GT: a racing GT with a huge wing, splitter and side-exhaust flames."""
    c = Car()
    c.shadow(14, 226)
    c.flame(30, 178, 30, 10)
    c.layers.append(path("M30 126L34 108M50 130L52 108", stroke=INK, sw=4.4))
    c.part(rpoly([(12, 108), (16, 96), (70, 98), (68, 109)], 2.5), "#2b3553", light="#5d6784", shade="#161b2e")
    c.layers.append(path(rrect(10, 92, 8, 22, 2), fill="#1fd1a0", stroke=INK, sw=2))
    b = c.body([(16, 180, 6), (18, 142, 8), (30, 134, 8), (84, 130, 12), (116, 108, 18), (154, 106, 12),
                (178, 130, 6), (218, 146, 8), (226, 160, 6), (226, 180, 6)], "#1fd1a0",
               light="#9cf5dc", shade="#10967a")
    c.clipped(b, path("M0 170H240V200H0Z", fill="#2b3553") +
              path("M60 192L90 192L150 100L130 100Z", fill="#2b3553") +
              path("M96 192L104 192L164 100L156 100Z", fill="#ffffff"))
    c.glass([(104, 128), (122, 114), (142, 113), (142, 128)], 4, ("#c9d6f0", "#5d6c96", "#3b4770"))
    c.glass([(148, 113), (156, 114), (170, 128), (148, 128)], 3, ("#c9d6f0", "#5d6c96", "#3b4770"))
    c.outline(b)
    c.number(68, 152, 21, 12)
    c.part(rrect(196, 180, 32, 5, 2), "#2b3553", sw=2)
    c.part(rrect(22, 174, 12, 8, 3), "#d5dce8", sw=1.8)
    c.well(b, 56, 20)
    c.well(b, 186, 20)
    c.layers.append(path(rpoly([(202, 145), (222, 152), (218, 157), (200, 151)], 2), fill="#fff3a0",
                         stroke=INK, sw=1.6))
    c.wheel(56, 20, "chrome")
    c.wheel(186, 20, "chrome")
    c.sparkle(158, 104, 4.5)
    c.sparkle(206, 138, 3.5)
    return c


def car22():
    """Hypercar: pearl-white, ultra-low, neon lines, underglow and glowing wheels."""
    c = Car()
    c.shadow(12, 228)
    c.aura(120, 176, 118, 30, "#5ff4ff", 0.7)
    c.part(rpoly([(14, 120), (18, 110), (62, 114), (60, 122)], 2.5), "#2b3553", light="#5d6784", shade="#161b2e")
    c.layers.append(path(rrect(14, 114, 46, 3, 1.5), fill="#5ff4ff"))
    c.layers.append(path("M34 134L36 120M50 134L52 120", stroke=INK, sw=4))
    b = c.body([(12, 180, 6), (14, 148, 8), (26, 138, 8), (76, 132, 12), (116, 112, 24), (152, 112, 12),
                (188, 138, 6), (222, 152, 8), (230, 164, 6), (230, 180, 6)], "#eef2ff",
               light="#ffffff", shade="#aab5d4")
    glowl = c.d.lg([(0, "#5ff4ff"), (1, "#b18bff")], 0, 0, 1, 0)
    blur = c.d.blur(2.2)
    neon = "M18 168L78 156H150L226 168"
    c.clipped(b, path(rpoly([(74, 172), (96, 150), (132, 150), (116, 172)], 3), fill="#2b3553") +
              path("M12 178H232", stroke="#2b3553", sw=7) +
              path(neon, stroke="#5ff4ff", sw=6, opacity=0.8, extra='filter="%s"' % blur) +
              path(neon, stroke=glowl, sw=2.6) +
              path("M84 170L100 154", stroke="#5ff4ff", sw=2))
    c.glass([(94, 132), (120, 116), (152, 116), (180, 136), (104, 136)], 6, ("#b8f6ff", "#3d4f8c", "#252f5a"))
    c.layers.append(path("M96 134L120 116H150L178 136", stroke="#5ff4ff", sw=1.6, opacity=0.9))
    c.outline(b)
    c.layers.append(path(rpoly([(204, 152), (228, 160), (224, 164), (200, 157)], 2), fill="#5ff4ff",
                         stroke=INK, sw=1.6))
    gl = c.d.rg([(0, "#5ff4ff", 0.85), (1, "#5ff4ff", 0)])
    c.layers.append(path(ellipse(216, 158, 20, 10), fill=gl))
    c.layers.append(path(rrect(13, 150, 10, 4, 2), fill="#ff4d8d", stroke=INK, sw=1.2))
    c.well(b, 56, 20)
    c.well(b, 190, 20)
    c.wheel(56, 20, "neon")
    c.wheel(190, 20, "neon")
    c.sparkle(128, 108, 5.5)
    c.sparkle(26, 104, 3.5, "#5ff4ff")
    c.sparkle(214, 136, 4, "#5ff4ff")
    return c


def car23():
    """Rocket Racer: a single-seater with a rocket booster and fins."""
    c = Car()
    c.shadow(10, 230)
    c.flame(30, 134, 34, 20)
    c.part(rpoly([(42, 118), (32, 90), (46, 88), (66, 120)], 4), "#ffffff", light="#ffffff", shade="#c3cbd9")
    c.clipped(rpoly([(42, 118), (32, 90), (46, 88), (66, 120)], 4), path("M30 100H70", stroke="#f2554b", sw=6))
    c.outline(rpoly([(42, 118), (32, 90), (46, 88), (66, 120)], 4), 2.6)
    rocket = rrect(30, 120, 70, 28, 12)
    c.part(rocket, "#d5dce8", light="#ffffff", shade="#8e9bb3", sw=2.8)
    c.layers.append(path(rrect(24, 124, 10, 20, 3), fill="#59627c", stroke=INK, sw=2.4))
    c.layers.append(path("M60 122V146M80 122V146", stroke="#f2554b", sw=4))
    b = c.body([(14, 180, 8), (18, 152, 10), (40, 146, 10), (100, 142, 12), (124, 128, 14), (150, 128, 10),
                (160, 140, 8), (224, 156, 10), (230, 168, 6), (226, 180, 6)], "#f2443c",
               light="#ff9d8e", shade="#a8232b")
    c.clipped(b, path("M10 162Q120 150 236 166", stroke="#ffffff", sw=7) +
              path("M10 162Q120 150 236 166", stroke="#ffc12e", sw=2.4))
    c.outline(b)
    can = ellipse(134, 128, 18, 12)
    c.layers.append(path(can, fill=c.d.lg([(0, "#e4f8ff"), (1, "#5aa9e0")]), stroke=INK, sw=2.4) +
                    path("M124 122Q132 117 142 119", stroke="#ffffff", sw=2.4, opacity=0.9))
    c.part(rpoly([(190, 158), (226, 166), (226, 172), (190, 168)], 2), "#2b3553", sw=2)
    c.number(84, 166, 23, 10, bg="#ffffff")
    c.well(b, 56, 21)
    c.well(b, 190, 19)
    c.layers.append(path(rrect(216, 158, 12, 5, 2.5), fill="#fff3a0", stroke=INK, sw=1.6))
    c.wheel(56, 21, "chrome")
    c.wheel(190, 19, "chrome")
    c.sparkle(210, 140, 4.5)
    c.sparkle(100, 110, 3.5)
    return c


def car24():
    """Golden Cruiser: a long gold cruiser with tall fins, chrome grille and sparkle."""
    c = Car()
    c.shadow(8, 232)
    c.aura(120, 150, 124, 62, "#ffe680", 0.5)
    b = c.body([(8, 178, 8), (10, 150, 6), (14, 118, 3), (22, 120, 4), (44, 140, 10), (74, 140, 10),
                (92, 112, 18), (150, 110, 14), (170, 138, 8), (220, 144, 12), (232, 158, 8), (232, 178, 8)],
               "#ffc933", light="#fff6b8", shade="#c9830f")
    c.clipped(b, path(rrect(84, 100, 92, 40, 0), fill=c.d.vg("#ffffff", "#f3e9cf")) +
              path("M84 140H176", stroke=INK, sw=1.6) +
              path("M16 150Q60 142 110 152Q150 158 226 150", stroke=INK, sw=5) +
              path("M16 150Q60 142 110 152Q150 158 226 150", stroke="#ffffff", sw=2.8) +
              path("M0 176H240V200H0Z", fill="#e8a21c"))
    c.glass([(96, 120), (124, 117), (124, 138), (84, 138)], 5, ("#fff6d8", "#b99a5a", "#8a6a30"))
    c.glass([(130, 117), (150, 117), (162, 138), (130, 138)], 5, ("#fff6d8", "#b99a5a", "#8a6a30"))
    c.outline(b)
    c.line("M127 140V176", col="#b8740c")
    c.handle(131, 162)
    c.layers.append(path(star(226, 141, 5.5, 2.5, r=0.6), fill="#ffffff", stroke=INK, sw=1.4))
    grille = rrect(220, 154, 12, 16, 3)
    c.part(grille, "#d5dce8", light="#ffffff", shade="#8e9bb3", sw=1.8)
    c.layers.append(path("M224 156V168M228 156V168", stroke="#8e9bb3", sw=1.2))
    c.well(b, 52, 19)
    c.well(b, 186, 19)
    c.lamp(222, 148, 4, 4.2, "#fff3a0", glow=True)
    c.lamp(16, 126, 2.6, 5, "#ff5252", glow=True)
    c.bumper(218, 172, 20, 9)
    c.bumper(2, 172, 20, 9)
    c.wheel(52, 19, "gold_ww")
    c.wheel(186, 19, "gold_ww")
    for x, y, s in ((40, 112, 6), (196, 124, 5), (110, 98, 5.5), (150, 162, 4), (76, 162, 3.5), (230, 120, 4),
                    (8, 104, 3.5)):
        c.sparkle(x, y, s)
    return c


def car25():
    """Jet Streak: a silver jet car with wings, intake and afterburner."""
    c = Car()
    c.shadow(10, 230)
    c.flame(34, 150, 32, 22, ("#e8fbff", "#5fd8ff", "#3a6cf0"))
    tail = rpoly([(40, 138), (28, 92), (44, 90), (76, 138)], 4)
    c.part(tail, "#3a92ee", light="#8fcaff", shade="#2360b8")
    c.layers.append(path(rrect(26, 138, 14, 24, 4), fill="#59627c", stroke=INK, sw=2.4) +
                    path(rrect(28, 142, 6, 16, 2), fill="#8fe8ff"))
    b = c.body([(34, 174, 8), (36, 140, 10), (60, 134, 10), (104, 130, 12), (124, 114, 18), (156, 114, 14),
                (176, 132, 8), (232, 156, 8), (232, 162, 4), (200, 176, 8)], "#c9d3e6",
               light="#ffffff", shade="#7f8aa8")
    c.clipped(b, path("M20 150Q120 140 240 158", stroke="#3a92ee", sw=6) +
              path("M20 158Q120 148 240 164", stroke="#ffffff", sw=2))
    c.glass([(110, 132), (128, 118), (154, 118), (168, 134)], 6, ("#e6fbff", "#5fa8ff", "#3a5fc0"))
    c.outline(b)
    wing = rpoly([(80, 160), (150, 160), (170, 170), (94, 172)], 3)
    c.part(wing, "#3a92ee", light="#8fcaff", shade="#2360b8", where=c.front)
    c.layers.append(path(ellipse(84, 150, 10, 7), fill="#2b3553", stroke=INK, sw=2) +
                    path(ellipse(86, 150, 5, 4), fill="#5fd8ff"))
    c.well(b, 60, 20)
    c.well(b, 190, 18)
    c.wheel(60, 20, "neon")
    c.wheel(190, 18, "neon")
    c.sparkle(152, 112, 5)
    c.sparkle(226, 148, 4, "#8fe8ff")
    c.sparkle(14, 130, 3.5, "#8fe8ff")
    return c


def bolt_path(x, y, s):
    return rpoly([(x + 2 * s, y), (x - 4 * s, y + 10 * s), (x + 0.5 * s, y + 10 * s), (x - 3 * s, y + 19 * s),
                  (x + 6 * s, y + 7 * s), (x + 1.5 * s, y + 7 * s), (x + 5 * s, y)], 0.8 * s)


def car26():
    """Thunderbolt: electric purple with lightning paint and crackling coils."""
    c = Car()
    c.shadow(10, 230)
    c.aura(120, 150, 124, 62, "#b77cff", 0.45)
    for x in (58, 74):
        c.layers.append(path(rrect(x - 3, 104, 6, 26, 3), fill="#d5dce8", stroke=INK, sw=2) +
                        path(circle(x, 102, 5), fill="#ffe94a", stroke=INK, sw=2))
    arc = "M58 98L62 88L66 94L70 84L74 98"
    c.back.append(path(arc, stroke="#fff7a8", sw=5, opacity=0.6) + path(arc, stroke="#ffe94a", sw=2.2))
    b = c.body([(10, 180, 8), (12, 146, 8), (26, 134, 8), (84, 128, 12), (112, 108, 20), (150, 106, 14),
                (178, 130, 6), (220, 146, 10), (230, 160, 6), (230, 180, 6)], "#7b3cf0",
               light="#c5a0ff", shade="#4a1fae")
    c.clipped(b, path(rpoly([(30, 168), (90, 146), (84, 156), (150, 140), (130, 160), (206, 150),
                             (120, 176), (128, 166), (40, 178)], 2), fill="#ffe94a", stroke=INK, sw=1.6))
    c.glass([(100, 126), (120, 113), (146, 112), (146, 126)], 5, ("#e6fbff", "#7a8fff", "#4a4fc0"))
    c.glass([(152, 112), (158, 113), (172, 126), (152, 126)], 4, ("#e6fbff", "#7a8fff", "#4a4fc0"))
    c.outline(b)
    c.layers.append(path(rpoly([(206, 146), (226, 153), (222, 158), (202, 152)], 2), fill="#ffe94a",
                         stroke=INK, sw=1.6))
    gl = c.d.rg([(0, "#ffe94a", 0.8), (1, "#ffe94a", 0)])
    c.layers.append(path(ellipse(216, 154, 16, 8), fill=gl))
    c.well(b, 54, 20)
    c.well(b, 188, 20)
    c.wheel(54, 20, "electric")
    c.wheel(188, 20, "electric")
    for x, y, s in ((196, 108, 1.6), (22, 112, 1.3), (124, 80, 1.2)):
        c.top.append(path(bolt_path(x, y, s), fill="#ffe94a", stroke=INK, sw=1.6))
    c.sparkle(160, 100, 4.5)
    return c


def car27():
    """Comet X: icy racer with a comet blazing along its side and a hovering glow."""
    c = Car()
    c.shadow(12, 230)
    c.aura(120, 150, 126, 66, "#7fe8ff", 0.55)
    fin = rpoly([(26, 140), (18, 104), (30, 102), (58, 138)], 4)
    c.part(fin, "#3f4fe0", light="#8f9cff", shade="#262f9a")
    c.layers.append(path(sparkle(28, 112, 5), fill="#ffffff"))
    b = c.body([(14, 178, 8), (16, 148, 10), (34, 136, 10), (90, 128, 14), (118, 106, 24), (154, 104, 16),
                (184, 130, 6), (226, 148, 10), (232, 162, 6), (230, 178, 6)], "#8fe6ff",
               light="#f0fdff", shade="#3a8fe0")
    deep = c.d.lg([(0, "#3f4fe0"), (1, "#6b3cd6")], 0, 0, 1, 0)
    tail = c.d.lg([(0, "#ff6a2a", 0), (0.45, "#ff8a3a", 0.85), (0.8, "#ffc12e", 1), (1, "#fff6b0", 1)],
                  14, 0, 176, 0, user=True)
    blur = c.d.blur(2)
    comet = "M16 150Q90 142 168 150Q178 156 168 164Q90 170 16 166Q70 158 16 150Z"
    c.clipped(b, path("M0 164Q120 152 240 160V200H0Z", fill=deep) +
              "".join(path(circle(x, y, 1.2), fill="#ffffff") for x, y in
                      ((30, 176), (60, 172), (96, 178), (132, 170), (160, 176), (196, 172), (220, 176))) +
              path(comet, fill="#ffe680", opacity=0.7, extra='filter="%s"' % blur) +
              path(comet, fill=tail) + path(comet, stroke=INK, sw=1.4, opacity=0.6) +
              path(circle(170, 157, 8), fill="#fff6b0", stroke=INK, sw=1.8))
    c.glass([(98, 126), (122, 110), (150, 110), (176, 130), (104, 130)], 6, ("#ffffff", "#9ab8ff", "#5a6fd6"))
    c.outline(b)
    c.layers.append(path(sparkle(170, 157, 6.5), fill="#ffffff"))
    c.layers.append(path(rpoly([(208, 146), (228, 154), (224, 159), (204, 152)], 2), fill="#ffffff",
                         stroke=INK, sw=1.6))
    gl = c.d.rg([(0, "#bff6ff", 0.9), (1, "#bff6ff", 0)])
    c.layers.append(path(ellipse(218, 154, 18, 9), fill=gl))
    c.well(b, 58, 20)
    c.well(b, 192, 20)
    hover = c.d.rg([(0, "#7fefff", 0.9), (1, "#7fefff", 0)])
    c.front.append(path(ellipse(58, 204, 28, 5.5), fill=hover) + path(ellipse(192, 204, 28, 5.5), fill=hover))
    c.wheel(58, 20, "neon")
    c.wheel(192, 20, "neon")
    for x, y, s in ((132, 96, 6), (204, 118, 4.5), (70, 114, 4), (8, 132, 3.5)):
        c.sparkle(x, y, s)
    return c


def car28():
    """Galaxy King: nebula paint, gold trim, crown ornament and twin thrusters."""
    c = Car()
    c.shadow(6, 234)
    halo = c.d.rg([(0, "#ffe680", 0.6), (0.45, "#d08aff", 0.35), (1, "#7a5cff", 0)])
    c.back.insert(0, path(ellipse(120, 146, 124, 76), fill=halo))
    c.flame(22, 140, 20, 14, ("#ffffff", "#ff9cf2", "#8a5cff"))
    c.flame(22, 162, 20, 14, ("#ffffff", "#ff9cf2", "#8a5cff"))
    for y in (140, 162):
        c.layers.append(path(rrect(18, y - 8, 20, 16, 5), fill=c.d.vg(GOLDC[0], GOLDC[2]), stroke=INK, sw=2.2) +
                        path(ellipse(19, y, 3, 6), fill="#ffe9ff", stroke=INK, sw=1.2))
    b = c.body([(26, 180, 8), (28, 146, 10), (44, 132, 10), (92, 126, 14), (118, 102, 24), (158, 100, 16),
                (186, 128, 6), (226, 144, 10), (234, 160, 6), (234, 180, 6)], "#5a3cd0",
               light="#b79cff", shade="#2a1a7a")
    neb = c.d.rg([(0, "#ff7cf2", 0.9), (0.5, "#8a5cff", 0.5), (1, "#3a2aa0", 0)], cx=0.5, cy=0.5, r=0.5)
    neb2 = c.d.rg([(0, "#5ff4ff", 0.8), (1, "#5ff4ff", 0)])
    stars_ = "".join(path(circle(x, y, r), fill="#ffffff") for x, y, r in
                     ((40, 160, 1.4), (62, 150, 1.1), (84, 170, 1.5), (106, 152, 1.2), (140, 166, 1.4),
                      (168, 150, 1.1), (196, 168, 1.4), (214, 152, 1.2), (120, 176, 1.1), (56, 174, 1)))
    c.clipped(b, path(ellipse(90, 160, 60, 26), fill=neb) + path(ellipse(180, 160, 44, 20), fill=neb2) + stars_ +
              path(sparkle(150, 156, 5), fill="#ffffff") + path(sparkle(70, 162, 4), fill="#ffffff") +
              path("M20 144Q120 130 240 146", stroke=INK, sw=4.6) +
              path("M20 144Q120 130 240 146", stroke=GOLDC[1], sw=2.6) +
              path("M20 178H240", stroke=INK, sw=5) + path("M20 178H240", stroke=GOLDC[1], sw=3))
    c.glass([(100, 124), (124, 108), (156, 108), (180, 126), (106, 126)], 6, ("#fff6d8", "#c08aff", "#6a3cc0"))
    c.layers.append(path("M96 126L124 106H158L184 128", stroke=GOLDC[1], sw=2.2))
    c.outline(b)
    # crown on the roof
    crown = rpoly([(124, 100), (122, 84), (130, 92), (138, 80), (146, 92), (154, 84), (152, 100)], 1.5)
    c.part(crown, GOLDC[1], light=GOLDC[0], shade=GOLDC[2], sw=2.2)
    c.layers.append(path(circle(138, 80, 2.6) + circle(122, 84, 2) + circle(154, 84, 2), fill="#ff5ad0",
                         stroke=INK, sw=1.2))
    c.layers.append(path(rpoly([(208, 142), (230, 150), (226, 155), (204, 148)], 2), fill="#fff6b0",
                         stroke=INK, sw=1.6))
    gl = c.d.rg([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])
    c.layers.append(path(ellipse(220, 150, 18, 9), fill=gl))
    c.well(b, 64, 21)
    c.well(b, 192, 21)
    c.wheel(64, 21, "gold")
    c.wheel(192, 21, "gold")
    for x, y, s, col in ((100, 90, 6, "#ffffff"), (186, 108, 5, "#fff6b0"), (40, 112, 5, "#ffffff"),
                         (222, 124, 4, "#ffffff"), (12, 120, 3.5, "#ff9cf2"), (160, 190, 3.5, "#ffffff"),
                         (138, 66, 4.5, "#fff6b0")):
        c.sparkle(x, y, s, col)
    return c


CARS = [car01, car02, car03, car04, car05, car06, car07, car08, car09, car10, car11, car12, car13, car14,
        car15, car16, car17, car18, car19, car20, car21, car22, car23, car24, car25, car26, car27, car28]


def main():
    lines = []
    for i, fn in enumerate(CARS, start=1):
        name = "car%02d" % i
        fn().svg().save(os.path.join(SRC, name + ".svg"))
        lines.append("cars/%s.svg cars/%s.png 1" % (name, name))
    write_text(os.path.join(SRC, "render_list.txt"), "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
