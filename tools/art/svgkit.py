"""Small helpers for writing Roadlet's hand-made SVG pictures.

Everything here is plain string building so the output is byte-for-byte
deterministic: no randomness, no dates, numbers formatted with fixed precision.
"""

import math
import os

# ---------------------------------------------------------------------------
# Palette (kept in sync with assets/art/STYLE.md)
# ---------------------------------------------------------------------------
INK = "#2b3553"          # the one outline colour used everywhere
INK_SOFT = "#46506e"     # inner detail lines
WHITE = "#ffffff"
CREAM = "#fff8ec"
CREAM_DARK = "#f3e3c7"

GREEN = ("#7ee36b", "#46c14a", "#2c8f3b")      # light, base, lip/dark
BLUE = ("#6fc2ff", "#3a92ee", "#2360b8")
ORANGE = ("#ffc15a", "#ff9a2e", "#d0651a")
RED = ("#ff8a7a", "#f2554b", "#b72e33")
GRAY = ("#d5dbe4", "#b3bcc9", "#7f8a9b")
PURPLE = ("#c79bff", "#9a62ec", "#6237b8")
GOLD = ("#fff0a0", "#ffcc33", "#e08e12")
GEM = ("#c9f4ff", "#55c8ff", "#2a79e0")
SKY = ("#bfeaff", "#7fd0ff", "#4ba6ea")


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a toward colour b by t (0..1)."""
    ra, ga, ba = _hex(a)
    rb, gb, bb = _hex(b)
    return "#%02x%02x%02x" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    # Darken toward the ink colour rather than black so shades stay colourful.
    return mix(c, "#1c2240", t)


def f(v):
    """Format a number compactly and deterministically."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---------------------------------------------------------------------------
# Geometry
# ---------------------------------------------------------------------------
def rrect(x, y, w, h, r):
    """Rounded rectangle path."""
    r = min(r, w / 2, h / 2)
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%s"
            "A%s %s 0 0 1 %s %sZ") % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
        f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
        f(x + r), f(y))


def circle(cx, cy, r):
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def ellipse(cx, cy, rx, ry):
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def rpoly(points, r=6.0, closed=True):
    """Polygon with rounded corners.

    points: (x, y) or (x, y, radius). Each corner is replaced by a quadratic curve
    through the vertex, trimmed by its radius (clamped to half of each edge).
    """
    pts = [(p[0], p[1], p[2] if len(p) > 2 else r) for p in points]
    n = len(pts)
    out = []
    for i in range(n):
        x, y, rad = pts[i]
        px, py, _ = pts[i - 1]
        nx, ny, _ = pts[(i + 1) % n]
        d1 = math.hypot(x - px, y - py) or 1
        d2 = math.hypot(nx - x, ny - y) or 1
        r1 = min(rad, d1 / 2)
        r2 = min(rad, d2 / 2)
        ax, ay = x + (px - x) * r1 / d1, y + (py - y) * r1 / d1
        bx, by = x + (nx - x) * r2 / d2, y + (ny - y) * r2 / d2
        if i == 0:
            out.append("M%s %s" % (f(ax), f(ay)))
        else:
            out.append("L%s %s" % (f(ax), f(ay)))
        if rad > 0:
            out.append("Q%s %s %s %s" % (f(x), f(y), f(bx), f(by)))
        else:
            out.append("L%s %s" % (f(bx), f(by)))
    out.append("Z")
    return "".join(out)


def star_points(cx, cy, ro, ri, n=5, rot=-90.0):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, ro, ri, n=5, rot=-90.0, r=2.0):
    return rpoly(star_points(cx, cy, ro, ri, n, rot), r)


def sparkle(cx, cy, s):
    """Four-pointed twinkle."""
    k = s * 0.22
    return ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f(cx), f(cy - s), f(cx + k), f(cy - k), f(cx + s), f(cy), f(cx + k), f(cy + k),
        f(cx), f(cy + s), f(cx - k), f(cy + k), f(cx - s), f(cy), f(cx - k), f(cy - k),
        f(cx), f(cy - s)))


# ---------------------------------------------------------------------------
# Document
# ---------------------------------------------------------------------------
class Doc:
    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, prefix="d"):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, s):
        self.body.append(s)
        return self

    def defn(self, s):
        self.defs.append(s)

    # paint servers ---------------------------------------------------------
    def lg(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        i = self.uid("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>' % (
                f(s[0]), s[1], (' stop-opacity="%s"' % f(s[2])) if len(s) > 2 else "")
            for s in stops)
        self.defn('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                  % (i, f(x1), f(y1), f(x2), f(y2), units, st))
        return "url(#%s)" % i

    def vg(self, top, bottom, mid=None):
        stops = [(0, top)] + ([(0.5, mid)] if mid else []) + [(1, bottom)]
        return self.lg(stops)

    def rg(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        i = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>' % (
                f(s[0]), s[1], (' stop-opacity="%s"' % f(s[2])) if len(s) > 2 else "")
            for s in stops)
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defn('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                  % (i, f(cx), f(cy), f(r), fxy, units, st))
        return "url(#%s)" % i

    def blur(self, std):
        i = self.uid("b")
        self.defn('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                  '<feGaussianBlur stdDeviation="%s"/></filter>' % (i, f(std)))
        return "url(#%s)" % i

    def clip(self, d, transform=None):
        i = self.uid("c")
        t = ' transform="%s"' % transform if transform else ""
        self.defn('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (i, d, t))
        return "url(#%s)" % i

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %s %s">\n<defs>\n%s\n</defs>\n%s\n</svg>\n') % (
            self.w, self.h, f(self.vw), f(self.vh), "\n".join(self.defs), "\n".join(self.body))

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(self.svg())


# ---------------------------------------------------------------------------
# Drawing helpers
# ---------------------------------------------------------------------------
def path(d, fill="none", stroke=None, sw=None, opacity=None, extra=""):
    a = ['d="%s"' % d, 'fill="%s"' % fill]
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                 % (stroke, f(sw)))
    if opacity is not None:
        a.append('opacity="%s"' % f(opacity))
    if extra:
        a.append(extra)
    return "<path %s/>" % " ".join(a)


def outline_behind(d, sw, color=INK):
    """Outline drawn under a shape: a stroke twice as wide, so only the outer half shows."""
    return path(d, fill=color, stroke=color, sw=sw * 2)


def shaded(doc, d, base, sw=3.0, hl=4.0, sh=5.0, light=None, shade=None, grad=True,
           outline=True, ink=INK, gloss=None):
    """Fill a shape in Roadlet's house style.

    A light rim of `hl` px along the upward-facing edges, a darker band of `sh` px
    along the downward-facing edges, a soft vertical gradient in between, then the
    ink outline on top.
    """
    light = light or lighten(base, 0.45)
    shade = shade or darken(base, 0.28)
    c_body = doc.clip(d)
    c_up = doc.clip(d, "translate(0,%s)" % f(-sh))
    fill = doc.lg([(0, lighten(base, 0.18)), (0.55, base), (1, darken(base, 0.08))]) if grad else base
    s = ['<g clip-path="%s">' % c_body,
         path(d, fill=shade),
         '<g clip-path="%s">' % c_up,
         path(d, fill=light),
         '<path d="%s" fill="%s" transform="translate(0,%s)"/>' % (d, fill, f(hl)),
         '</g>']
    if gloss:
        s.append(gloss)
    s.append('</g>')
    if outline:
        s.append(path(d, stroke=ink, sw=sw))
    return "".join(s)


def write_text(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(text)
