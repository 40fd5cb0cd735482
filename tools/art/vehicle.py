"""A builder of low-poly road vehicles on top of solid.Solid.

A vehicle is a lower body swept along x from a side outline (z, y), cut into horizontal bands
(paint, stripes, sills) with the wheel arches cut out of its bottom; an optional greenhouse (a
narrower swept trapezoid: windscreen, roof, rear window, side windows with a pillar); wheels
standing in the arches; and small pieces standing on the flat faces (roof signs, spoilers, seats,
cargo), whose footprints are left out of the faces under them.

All sizes in metres, the game's axes (x right, y up, nose towards +z), standing on y = 0.
"""

import solid

TYRE = "#353b50"
UNDER = "#2b3553"
GLASS = "#86cdf2"
HEADLAMP = "#fff3a0"
TAIL = "#ff5252"
CHROME = "#d5dce8"


class Wheels:
    def __init__(self, radius=0.36, width=0.26, tyre=TYRE, rim=CHROME, hub="#8e9bb3", hub_size=0.45,
                 sides=8):
        self.radius, self.width, self.tyre, self.rim, self.hub = radius, width, tyre, rim, hub
        self.hub_size, self.sides = hub_size, sides


class Vehicle:
    # A wheel arch reaches this far past its wheel's rim, to the front, back and top.
    ARCH_GAP = 0.06

    def arch_half(self):
        return self.wheels.radius + self.ARCH_GAP

    def arch_top(self):
        return 2 * self.wheels.radius + self.ARCH_GAP

    def __init__(self, length, width, bottom, outline, axles, paint, wheels=None, bands=None,
                 lamp_band=0, lamp_height=None, under=UNDER):
        """`outline`: the top of the lower body from the nose (z = length / 2) to the tail
        (z = -length / 2), as (z, y) points; `axles`: the wheels' z; `bands`: (top y, colour, side
        pieces) from the bottom up, the last reaching the top (side pieces: None, or (cuts, colour
        of (z, y)) for stripes)."""
        self.s = solid.Solid()
        self.L, self.W, self.bottom = length, width, bottom
        self.outline, self.axles, self.paint = outline, axles, paint
        self.wheels = wheels or Wheels()
        self.bands = bands or [(99.0, paint, None)]
        self.lamp_band = lamp_band
        self.lamp_height = lamp_height
        self.under = under
        self.holes = []  # (y, x0, z0, x1, z1): footprints of pieces standing on flat faces
        self.front_lamps = (HEADLAMP, 0.34)
        self.rear_lamps = (TAIL, 0.3)
        self.grille = None
        self.glass_edges = []  # (z0, z1): sloped edges of the lower body that are windscreens
        self.face_colour = {}  # "top", "front", "rear": colours of those faces instead of the band's

    # Pieces standing on faces ----------------------------------------------------------------------

    def stand(self, y, x0, z0, x1, z1):
        self.holes.append((y, min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1)))

    def block(self, centre, size, colour, on=None, faces=None):
        """A box; standing on the flat face at height `on` (its foot cut out of that face)."""
        cx, cy, cz = centre
        hx, hz = size[0] / 2, size[2] / 2
        if on is not None:
            cy = on + size[1] / 2
            self.stand(on, cx - hx, cz - hz, cx + hx, cz + hz)
        all_faces = ("+x", "-x", "+y", "-y", "+z", "-z")
        self.s.box((cx, cy, cz), size, colour, faces=faces or (all_faces if on is None else
                                                               tuple(f for f in all_faces if f != "-y")))
        return cy + size[1] / 2

    def fin(self, points, x0, x1, colour, on):
        """A thin swept shape (z, y) standing on the face at height `on`."""
        zs = [p[0] for p in points]
        self.stand(on, x0, min(zs), x1, max(zs))
        self.s.prism(points, x0, x1, colour, lambda a, b, n: None if n[1] < -0.5 else solid.shade(colour, 0.85)
                     if n[1] < 0.5 else colour, cut_lo=True)

    # The body ---------------------------------------------------------------------------------------

    def profile(self):
        half = self.L / 2
        pts = [(-half + 0.06, self.bottom)]
        top = self.arch_top()
        if self.bottom < top - 0.05:
            for z in sorted(self.axles):
                n = self.arch_half()
                pts += [(z - n, self.bottom), (z - n, top), (z + n, top), (z + n, self.bottom)]
        pts.append((half - 0.06, self.bottom))
        return pts + list(self.outline)

    def arch_cuts(self):
        n = self.arch_half()
        return [(1, 0, z + k) for z in sorted(self.axles) for k in (-n, n)]

    def _edge(self, band, lo, hi):
        W = self.W

        def colour(a, b, n):
            nz, ny = n
            if ny < -0.5:
                return None if lo > self.bottom + 1e-6 else self.under
            mid_z = (a[0] + b[0]) / 2
            arch_top = self.arch_top() + 0.03
            if abs(a[0] - b[0]) < 1e-6 and abs(a[0]) < self.L / 2 - 0.01 and min(a[1], b[1]) < arch_top:
                return self.under  # the walls of a wheel arch
            if ny > 0.5 and abs(a[1] - b[1]) < 1e-6:
                holes = [(h[1], h[2], h[3], h[4]) for h in self.holes if abs(h[0] - a[1]) < 1e-6 and
                         min(a[0], b[0]) - 1e-6 <= (h[2] + h[4]) / 2 <= max(a[0], b[0]) + 1e-6]
                c = self.face_colour.get("top", band)
                return {"colour": c, "holes": holes} if holes else c
            for z0, z1 in self.glass_edges:
                if z0 <= mid_z <= z1 and ny > 0.2:
                    return [(-W / 2, -W / 2 + 0.08, band), (-W / 2 + 0.08, W / 2 - 0.08, GLASS),
                            (W / 2 - 0.08, W / 2, band)]
            end = None
            if nz > 0.7:
                end = "front"
            elif nz < -0.7:
                end = "rear"
            if end is None:
                return band
            c = self.face_colour.get(end, band)
            lamp_here = (self.lamp_height is not None and min(a[1], b[1]) - 1e-6 <= self.lamp_height <=
                         max(a[1], b[1]) + 1e-6) if self.lamp_height is not None else False
            if not lamp_here:
                return c
            lamp, size = self.front_lamps if end == "front" else self.rear_lamps
            edge = 0.07
            segs = [(-W / 2, -W / 2 + edge, c), (-W / 2 + edge, -W / 2 + edge + size, lamp)]
            if end == "front" and self.grille:
                g = self.grille
                segs += [(-W / 2 + edge + size, -g / 2, c), (-g / 2, g / 2, solid.shade(UNDER, 1.2)),
                         (g / 2, W / 2 - edge - size, c)]
            else:
                segs.append((-W / 2 + edge + size, W / 2 - edge - size, c))
            segs += [(W / 2 - edge - size, W / 2 - edge, lamp), (W / 2 - edge, W / 2, c)]
            return segs

        return colour

    def merged_bands(self):
        """The bands, with any that would end just above the wheel arches' tops (a sliver of body
        over an arch) or below them (pieces of body between the arches joined by nothing) merged
        into the band above as side pieces of their own colour."""
        arch_top = self.arch_top() + 0.1
        bands = [(hi, colour, pieces) for hi, colour, pieces in self.bands]

        def picker(colour, pieces):
            if pieces is None:
                return [], lambda z, y: colour
            cuts, pick = pieces
            return list(cuts), lambda z, y: pick(z, y) or colour

        while len(bands) > 1 and self.bottom < arch_top and bands[0][0] < arch_top:
            (h0, c0, p0), (h1, c1, p1) = bands[0], bands[1]
            cuts0, f0 = picker(c0, p0)
            cuts1, f1 = picker(c1, p1)
            merged = ([(0, 1, h0)] + cuts0 + cuts1,
                      (lambda h, a, b: lambda z, y: a(z, y) if y < h else b(z, y))(h0, f0, f1))
            # The merged band ends a little over the arches (the cuts round the arches stop
            # there) unless the band above ends soon after anyway.
            top = arch_top + 0.02
            if h1 > top + 0.15:
                bands[:2] = [(top, c1, merged), (h1, c1, p1)]
            else:
                bands[:2] = [(h1, c1, merged)]
        return bands

    def body(self):
        prof = solid.ccw(self.profile())
        lo = self.bottom
        ys = [p[1] for p in prof]
        top_y = max(ys)
        for hi, colour, pieces in self.merged_bands():
            hi = min(hi, top_y)
            if hi <= lo + 1e-6:
                continue
            poly = solid.clip(solid.clip(prof, 0, 1, hi), 0, -1, -lo)
            cuts, pick = pieces if pieces is not None else ([], None)
            side = (lambda f, base: lambda z, y: (f(z, y) if f else None) or base)(pick, colour)
            if self.bottom < self.arch_top() - 0.05 and lo < self.arch_top() + 0.03:
                # Slices between and above the arches first, so that no cut below the arches'
                # tops leaves pieces joined by nothing.
                cuts = self.arch_cuts() + list(cuts)
            self.s.prism(poly, -self.W / 2, self.W / 2, side, self._edge(colour, lo, hi),
                         cut_lo=lo > self.bottom + 1e-6, cut_hi=hi < top_y - 1e-6, side_cuts=cuts)
            lo = hi
            if lo >= top_y - 1e-6:
                break

    def house(self, z0, z1, belt, roof, front_rake, rear_rake, width, roof_colour=None, glass=GLASS,
              pillars=(), frame=None, open_sides=False):
        """The greenhouse standing on the flat belt face from z0 (rear) to z1 (front)."""
        roof_colour = roof_colour or self.paint
        frame = frame or roof_colour
        self.stand(belt, -width / 2, z0, width / 2, z1)
        prof = [(z0, belt), (z1, belt), (z1 - front_rake, roof), (z0 + rear_rake, roof)]
        cuts = [(0, 1, belt + 0.06), (0, 1, roof - 0.05)] + [c for p in pillars for c in
                                                               ((1, 0, p - 0.06), (1, 0, p + 0.06))]

        def side(z, y):
            if y < belt + 0.06 or y > roof - 0.05 or any(abs(z - p) < 0.06 for p in pillars):
                return frame
            return glass

        holes_here = [(h[1], h[2], h[3], h[4]) for h in self.holes if abs(h[0] - roof) < 1e-6]
        w = width

        def edges(a, b, n):
            if n[1] < -0.5:
                return None
            if n[1] > 0.5 and abs(a[1] - b[1]) < 1e-6:
                return {"colour": roof_colour, "holes": holes_here} if holes_here else roof_colour
            return [(-w / 2, -w / 2 + 0.07, frame), (-w / 2 + 0.07, w / 2 - 0.07, glass),
                    (w / 2 - 0.07, w / 2, frame)]

        self.s.prism(prof, -w / 2, w / 2, side, edges, cut_lo=True, side_cuts=cuts)

    def wheel_set(self, x_inset=0.0, extra_out=0.02):
        w = self.wheels
        top = self.arch_top()
        for z in self.axles:
            for sign in (1, -1):
                outer = sign * (self.W / 2 - x_inset + extra_out)
                inner = outer - sign * w.width
                x0, x1 = min(outer, inner), max(outer, inner)
                self.s.group = "wheels"
                self.s.cylinder_x((z, w.radius), w.radius, x0, x1, w.sides, solid.shade(w.tyre, 0.8), w.tyre,
                                  hub=w.rim, hub_radius=w.radius * 0.7 if w.hub_size else 0.0, outer=sign,
                                  inner_cap=self.bottom >= top - 0.05, top=self.bottom >= top - 0.05)
                self.s.group = "body"
        return self

    def build(self):
        self.body()
        self.wheel_set()
        return self.s
