"""Flat-faced low-poly solids for the game's models, built in the game's own axes.

The game draws its world without a depth buffer: objects far to near, and within an object its
triangles by the depth of their centres. So a model here is made of convex pieces that never pass
into each other, and a face another piece covers is left out. Colour details (windows, stripes,
lamps, doors) are never stuck on top of a face: the face itself is cut into coplanar pieces of
different colours, which cannot be drawn over each other.

Coordinates are the game's: x right, y up, z forward (the front of a model towards +z), metres.
`Solid.parts()` turns the triangles into glb parts in glTF's axes (z mirrored), wound
counter-clockwise seen from the front of each face.

    s = Solid()
    s.box((0, 0.5, 0), (1, 1, 1), "#c08a4a")
    glb.write("crate.glb", s.parts("crate"))
"""

import math

import numpy as np

import glb

EPS = 1e-6


def _area2(poly):
    """Twice the signed area of a 2-D polygon (counter-clockwise positive)."""
    a = 0.0
    for i in range(len(poly)):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % len(poly)]
        a += x0 * y1 - x1 * y0
    return a


def clean(poly, straight=True):
    """The polygon without repeated corners and (with `straight`) corners on a straight line."""
    pts = [tuple(map(float, p)) for p in poly]
    changed = True
    while changed and len(pts) >= 3:
        changed = False
        for i in range(len(pts)):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
            cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])
            ab, bc = math.hypot(b[0] - a[0], b[1] - a[1]), math.hypot(c[0] - b[0], c[1] - b[1])
            # Corners closer than 12 mm, or bent by less than about a degree, are rounding.
            if ab < 0.012 or (straight and abs(cross) < 0.015 * ab * bc):
                del pts[i]
                changed = True
                break
    return pts if len(pts) >= 3 else []


def ccw(poly, straight=True):
    poly = clean(poly, straight)
    return poly if _area2(poly) > 0 else poly[::-1]


def clip(poly, a, b, c):
    """The part of the polygon where a*x + b*y <= c (Sutherland-Hodgman)."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        fp, fq = a * p[0] + b * p[1] - c, a * q[0] + b * q[1] - c
        if fp <= EPS:
            out.append(p)
        if (fp < -EPS and fq > EPS) or (fp > EPS and fq < -EPS):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return clean(out)


def _inside(p, a, b, c):
    d1 = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
    d2 = (c[0] - b[0]) * (p[1] - b[1]) - (c[1] - b[1]) * (p[0] - b[0])
    d3 = (a[0] - c[0]) * (p[1] - c[1]) - (a[1] - c[1]) * (p[0] - c[0])
    return d1 >= -1e-9 and d2 >= -1e-9 and d3 >= -1e-9


def _quality(a, b, c):
    area = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
    longest = max((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2, (c[0] - b[0]) ** 2 + (c[1] - b[1]) ** 2,
                  (a[0] - c[0]) ** 2 + (a[1] - c[1]) ** 2)
    return area / longest if longest > 0 else 0.0


def triangulate(poly):
    """Ear clipping of a simple counter-clockwise polygon: index triples, counter-clockwise. Of the
    ears it takes the fattest first, so that long polygons do not end up as fans of slivers."""
    idx = list(range(len(poly)))
    tris = []
    while len(idx) > 3:
        best, best_quality = None, -1.0
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = poly[i0], poly[i1], poly[i2]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 1e-9 or _quality(a, b, c) < 1e-5:
                continue
            if any(_inside(poly[j], a, b, c) for j in idx if j not in (i0, i1, i2)):
                continue
            q = _quality(a, b, c)
            if q > best_quality:
                best, best_quality = k, q
        if best is None:
            # Only rounding leaves no ear: drop the flattest corner.
            best = min(range(len(idx)), key=lambda k: _quality(poly[idx[k - 1]], poly[idx[k]],
                                                               poly[idx[(k + 1) % len(idx)]]))
            del idx[best]
            continue
        tris.append((idx[best - 1], idx[best], idx[(best + 1) % len(idx)]))
        del idx[best]
    a, b, c = (poly[i] for i in idx)
    if abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) > 1e-9:
        tris.append(tuple(idx))
    return tris


# Every face reaches this far past its edges under its neighbours. The rasteriser leaves cracks of
# up to about half a pixel where the corner of one piece lies in the middle of another's edge
# (where a face is cut into pieces, and where a face meets the pieces of the next one); the faces
# behind would show through them. 8 mm is about half a pixel on a car in the game and a quarter of
# the thinnest stripe; big models (houses) reach further, as their pixels are larger.
GROW = 0.008


def grown(poly, by):
    """A counter-clockwise polygon with its edges moved out by `by` (corners on the mitre, never
    more than three times `by` away)."""
    if by <= 0:
        return poly
    out = []
    n = len(poly)
    for i in range(n):
        a, b, c = poly[i - 1], poly[i], poly[(i + 1) % n]
        d0 = (b[0] - a[0], b[1] - a[1])
        d1 = (c[0] - b[0], c[1] - b[1])
        l0, l1 = math.hypot(*d0), math.hypot(*d1)
        n0 = (d0[1] / l0, -d0[0] / l0)
        n1 = (d1[1] / l1, -d1[0] / l1)
        m = (n0[0] + n1[0], n0[1] + n1[1])
        lm = math.hypot(*m)
        if lm < 1e-9:
            out.append(b)
            continue
        cos_half = lm / 2
        reach = min(by / max(cos_half, 1e-9), 3 * by)
        out.append((b[0] + m[0] / lm * reach, b[1] + m[1] / lm * reach))
    return out


def shade(colour, factor):
    """A colour made lighter (factor > 1) or darker (< 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        f = factor - 1
        r, g, b = (round(v + (255 - v) * f) for v in (r, g, b))
    else:
        r, g, b = (round(v * factor) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


class Solid:
    """Triangles with a colour each, collected from faces and pieces."""

    def __init__(self, grow=GROW):
        self.tris = []  # (3 x 3 positions, outward normal, colour, group)
        self.group = "body"
        self.grow = grow

    # Faces ----------------------------------------------------------------------------------------

    def face(self, corners, normal, colour):
        """A flat convex or concave polygon (3-D corners in order round its edge) facing `normal`."""
        corners = np.asarray(corners, dtype=np.float64)
        normal = np.asarray(normal, dtype=np.float64)
        normal = normal / np.linalg.norm(normal)
        u = corners[1] - corners[0]
        u = u - normal * np.dot(u, normal)
        u /= np.linalg.norm(u)
        v = np.cross(normal, u)
        flat = [(float(np.dot(p - corners[0], u)), float(np.dot(p - corners[0], v))) for p in corners]
        keep = clean(flat)
        if not keep:
            return
        if _area2(keep) < 0:
            keep = keep[::-1]
        o = corners[0]
        pts = [o + x * u + y * v for x, y in grown(keep, self.grow)]
        if corners[:, 1].min() >= -1e-9:
            # Growing never takes a face below the ground it stands on.
            for p in pts:
                p[1] = max(p[1], 0.0)
        for i, j, k in triangulate(keep):
            self.tris.append((np.array([pts[i], pts[j], pts[k]]), normal, colour, self.group))

    def quad_x(self, x0, x1, a, b, normal2, colour, segments=None):
        """The quad swept along x from x0 to x1 by the (z, y) edge a -> b, facing normal2 (z, y).
        `segments` cuts it along x into [(xa, xb, colour), ...] pieces."""
        pieces = segments or [(x0, x1, colour)]
        n = (0.0, normal2[1], normal2[0])
        for xa, xb, c in pieces:
            xa, xb = max(xa, x0), min(xb, x1)
            if xb - xa < 1e-4:
                continue
            self.face([(xa, a[1], a[0]), (xb, a[1], a[0]), (xb, b[1], b[0]), (xa, b[1], b[0])], n, c)

    def flat_with_holes(self, x0, x1, a, b, normal2, colour, holes):
        """The horizontal quad swept by a -> b without the rectangles (xa, za, xb, zb) that pieces
        standing on it cover, cut along the holes' edges."""
        y = a[1]
        z0, z1 = sorted((a[0], b[0]))
        zs = sorted({z0, z1} | {v for h in holes for v in (h[1], h[3]) if z0 < v < z1})
        n = (0.0, 1.0 if normal2[1] > 0 else -1.0, 0.0)
        for j in range(len(zs) - 1):
            za, zb = zs[j], zs[j + 1]
            mz = (za + zb) / 2
            covered = sorted((max(h[0], x0), min(h[2], x1)) for h in holes if h[1] <= mz <= h[3])
            free, at = [], x0
            for ha, hb in covered:
                if ha > at + 1e-6:
                    free.append((at, ha))
                at = max(at, hb)
            if x1 > at + 1e-6:
                free.append((at, x1))
            for xa, xb in free:
                self.face([(xa, y, za), (xb, y, za), (xb, y, zb), (xa, y, zb)], n, colour)

    # Pieces ---------------------------------------------------------------------------------------

    def box(self, centre, size, colour, faces=glb.FACE_NAMES):
        """An axis-aligned box, one colour or six (+x, -x, +y, -y, +z, -z), some faces left out."""
        cx, cy, cz = centre
        hx, hy, hz = (s / 2.0 for s in size)
        colours = [colour] * 6 if isinstance(colour, str) else list(colour)
        x0, x1, y0, y1, z0, z1 = cx - hx, cx + hx, cy - hy, cy + hy, cz - hz, cz + hz
        quads = {
            "+x": ([(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)], (1, 0, 0)),
            "-x": ([(x0, y0, z1), (x0, y0, z0), (x0, y1, z0), (x0, y1, z1)], (-1, 0, 0)),
            "+y": ([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], (0, 1, 0)),
            "-y": ([(x0, y0, z1), (x1, y0, z1), (x1, y0, z0), (x0, y0, z0)], (0, -1, 0)),
            "+z": ([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1)),
            "-z": ([(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)], (0, 0, -1)),
        }
        for name, c in zip(glb.FACE_NAMES, colours):
            if name in faces:
                self.face(quads[name][0], quads[name][1], c)

    def panel(self, axis, sign, at, lo, hi, base, rects):
        """An axis-aligned wall at `axis` = at facing `sign`, spanning lo..hi in the other two axes
        (in x, y, z order with the wall's axis left out), cut into a grid so that each rectangle of
        `rects` ((a0, b0, a1, b1, colour), later ones on top) is a coplanar piece of its own."""
        cuts_a = sorted({lo[0], hi[0]} | {v for r in rects for v in (r[0], r[2]) if lo[0] < v < hi[0]})
        cuts_b = sorted({lo[1], hi[1]} | {v for r in rects for v in (r[1], r[3]) if lo[1] < v < hi[1]})
        others = [i for i in range(3) if i != axis]
        normal = [0.0, 0.0, 0.0]
        normal[axis] = float(sign)
        def colour_at(ma, mb):
            colour = base
            for r in rects:
                if r[0] <= ma <= r[2] and r[1] <= mb <= r[3]:
                    colour = r[4]
            return colour

        def corner(a, b):
            p = [0.0, 0.0, 0.0]
            p[axis], p[others[0]], p[others[1]] = at, a, b
            return p

        for j in range(len(cuts_b) - 1):
            b0, b1 = cuts_b[j], cuts_b[j + 1]
            mb = (b0 + b1) / 2
            # Runs of cells of one colour along the row become one quad.
            i = 0
            while i < len(cuts_a) - 1:
                colour = colour_at((cuts_a[i] + cuts_a[i + 1]) / 2, mb)
                k = i + 1
                while k < len(cuts_a) - 1 and colour_at((cuts_a[k] + cuts_a[k + 1]) / 2, mb) == colour:
                    k += 1
                a0, a1 = cuts_a[i], cuts_a[k]
                self.face([corner(a0, b0), corner(a1, b0), corner(a1, b1), corner(a0, b1)], normal, colour)
                i = k

    def centred(self):
        """The same solid moved to stand centred on x = 0 and z = 0."""
        lo, hi = self.bounds()
        out = Solid()
        out.add(self, offset=(-(lo[0] + hi[0]) / 2, 0.0, -(lo[2] + hi[2]) / 2))
        return out

    def prism(self, profile, x0, x1, side, edges, cut_lo=False, cut_hi=False, sides=(True, True),
              side_cuts=None):
        """The (z, y) profile polygon swept along x from x0 to x1. `side` colours both end faces
        (or a function (z, y) -> colour of a piece, with `side_cuts` a list of (a, b, c) lines
        a*z + b*y = c cutting the face into pieces); `edges(a, b, normal2)` gives the colour of the
        quad swept by the edge a -> b (or None to leave it out, or a list of x segments).
        cut_lo / cut_hi leave out the lowest / highest horizontal edge (a face another piece covers)."""
        poly = ccw(profile)
        if not poly:
            return
        ys = [p[1] for p in poly]
        ylo, yhi = min(ys), max(ys)
        for x, sign, want in ((x1, 1.0, sides[0]), (x0, -1.0, sides[1])):
            if not want:
                continue
            for piece, colour in self._side_pieces(poly, side, side_cuts):
                corners = [(x, y, z) for z, y in piece]
                if sign < 0:
                    corners = corners[::-1]
                self.face(corners, (sign, 0, 0), colour)
        for i in range(len(poly)):
            a, b = poly[i], poly[(i + 1) % len(poly)]
            if abs(a[1] - b[1]) < 1e-6:
                if cut_lo and abs(a[1] - ylo) < 1e-6:
                    continue
                if cut_hi and abs(a[1] - yhi) < 1e-6:
                    continue
            dz, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dz, dy)
            normal2 = (dy / length, -dz / length)
            c = edges(a, b, normal2)
            if c is None:
                continue
            if isinstance(c, dict):
                self.flat_with_holes(x0, x1, a, b, normal2, c["colour"], c["holes"])
            elif isinstance(c, list):
                self.quad_x(x0, x1, a, b, normal2, None, c)
            else:
                self.quad_x(x0, x1, a, b, normal2, c)

    @staticmethod
    def _side_pieces(poly, side, cuts):
        if not callable(side):
            return [(poly, side)]
        pieces = [poly]
        for cut in cuts or []:
            a, b, c = cut[:3]
            nxt = []
            for p in pieces:
                if len(cut) > 3:
                    # Only pieces whose middle lies in the cut's box (z0, z1, y0, y1).
                    mz = sum(v[0] for v in p) / len(p)
                    my = sum(v[1] for v in p) / len(p)
                    z0, z1, y0, y1 = cut[3]
                    if not (z0 <= mz <= z1 and y0 <= my <= y1):
                        nxt.append(p)
                        continue
                for q in (clip(p, a, b, c), clip(p, -a, -b, -c)):
                    if q:
                        nxt.append(q)
            pieces = nxt
        out = []
        for p in pieces:
            if abs(_area2(p)) < 2e-4:
                continue
            z = sum(v[0] for v in p) / len(p)
            y = sum(v[1] for v in p) / len(p)
            out.append((p, side(z, y)))
        return out

    def cylinder_x(self, centre, radius, x0, x1, sides, tread, cap, hub=None, hub_radius=0.0,
                   outer=1, inner_cap=False, underside=False, top=True):
        """A wheel: a cylinder along x from x0 to x1 round (z, y) centre, its outer cap (x1 when
        outer > 0) a tyre ring round a hub disc, coplanar. The tread facing the
        ground is left out unless `underside`, the tread facing up (under a wheel arch) unless
        `top`."""
        cz, cy = centre
        angles = [2 * math.pi * i / sides for i in range(sides)]
        ring = [(cz + radius * math.cos(t), cy + radius * math.sin(t)) for t in angles]
        for i in range(sides):
            a, b = ring[i], ring[(i + 1) % sides]
            mid = (angles[i] + angles[(i + 1) % sides] + (2 * math.pi if i == sides - 1 else 0)) / 2
            n = (0.0, math.sin(mid), math.cos(mid))
            if (n[1] < -0.75 and not underside) or (n[1] > 0.75 and not top):
                continue
            self.face([(x0, a[1], a[0]), (x0, b[1], b[0]), (x1, b[1], b[0]), (x1, a[1], a[0])], n, tread)
        xo, xi, so = (x1, x0, 1.0) if outer > 0 else (x0, x1, -1.0)

        def disc(x, pts, sign, colour):
            corners = [(x, y, z) for z, y in pts]
            self.face(corners if sign > 0 else corners[::-1], (sign, 0, 0), colour)

        if hub is not None and hub_radius > 0:
            inner = [(cz + hub_radius * math.cos(t), cy + hub_radius * math.sin(t)) for t in angles]
            for i in range(sides):
                j = (i + 1) % sides
                disc(xo, [ring[i], ring[j], inner[j], inner[i]], so, cap)
            disc(xo, inner, so, hub)
        else:
            disc(xo, ring, so, cap)
        if inner_cap:
            disc(xi, ring, -so, cap)

    def frustum_y(self, centre, r0, r1, y0, y1, sides, colour, top=None, bottom=True, phase=0.5):
        """A faceted frustum (or cone when r1 == 0) standing along y, optionally capped."""
        cx, cz = centre
        angles = [2 * math.pi * (i + phase) / sides for i in range(sides)]
        low = [(cx + r0 * math.cos(t), cz + r0 * math.sin(t)) for t in angles]
        high = [(cx + r1 * math.cos(t), cz + r1 * math.sin(t)) for t in angles]
        colours = colour if isinstance(colour, list) else [colour] * sides
        slope = (r0 - r1) / (y1 - y0)
        for i in range(sides):
            j = (i + 1) % sides
            mid = (angles[i] + angles[j] + (2 * math.pi if j == 0 else 0)) / 2
            n = (math.cos(mid), slope, math.sin(mid))
            if r1 > 1e-6:
                pts = [(low[j][0], y0, low[j][1]), (low[i][0], y0, low[i][1]),
                       (high[i][0], y1, high[i][1]), (high[j][0], y1, high[j][1])]
            else:
                pts = [(low[j][0], y0, low[j][1]), (low[i][0], y0, low[i][1]), (cx, y1, cz)]
            self.face(pts, n, colours[i])
        if top is not None and r1 > 1e-6:
            self.face([(x, y1, z) for x, z in high][::-1], (0, 1, 0), top)
        if bottom:
            self.face([(x, y0, z) for x, z in low], (0, -1, 0), colours[0] if bottom is True else bottom)

    def ball(self, centre, radius, sides, rings, colours, squash=1.0):
        """A faceted ball (convex), coloured per ring from the bottom up."""
        cx, cy, cz = centre
        lat = [-math.pi / 2 + math.pi * k / rings for k in range(rings + 1)]
        lon = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]

        def p(k, i):
            return (cx + radius * math.cos(lat[k]) * math.cos(lon[i % sides]),
                    cy + radius * squash * math.sin(lat[k]),
                    cz + radius * math.cos(lat[k]) * math.sin(lon[i % sides]))

        for k in range(rings):
            colour = colours[min(k, len(colours) - 1)]
            for i in range(sides):
                if k == 0:
                    pts = [p(0, 0), p(1, i + 1), p(1, i)]
                elif k == rings - 1:
                    pts = [p(k, i), p(k, i + 1), p(k + 1, 0)]
                else:
                    pts = [p(k, i), p(k, i + 1), p(k + 1, i + 1), p(k + 1, i)]
                pts = np.array(pts)
                c = pts.mean(axis=0) - np.array(centre)
                self.face(pts[::-1] if np.dot(np.cross(pts[1] - pts[0], pts[2] - pts[0]), c) < 0 else pts,
                          c, colour)

    # Whole models -----------------------------------------------------------------------------------

    def add(self, other, offset=(0, 0, 0), turn=0):
        """Another solid's triangles, turned `turn` quarter turns about y (x towards -z...) and moved."""
        for pts, n, c, g in other.tris:
            pts, n = pts.copy(), np.array(n, dtype=np.float64)
            for _ in range(turn % 4):
                pts = np.stack([pts[:, 2], pts[:, 1], -pts[:, 0]], axis=1)
                n = np.array([n[2], n[1], -n[0]])
            self.tris.append((pts + np.asarray(offset, dtype=np.float64), n, c, g))

    def mirrored_x(self):
        """The same solid mirrored left to right (faces turned round to stay outward)."""
        out = Solid()
        for pts, n, c, g in self.tris:
            m = pts * np.array([-1.0, 1.0, 1.0])
            out.tris.append((m[::-1], np.array(n) * np.array([-1.0, 1.0, 1.0]), c, g))
        return out

    def bounds(self):
        pts = np.concatenate([t[0] for t in self.tris])
        return pts.min(axis=0), pts.max(axis=0)

    def triangle_count(self):
        return len(self.tris)

    def parts(self, name):
        """glb parts in glTF's axes (z mirrored), one per group, counter-clockwise from the front."""
        groups = {}
        for pts, n, c, g in self.tris:
            groups.setdefault(g, []).append((pts, n, c))
        out = []
        for g in sorted(groups):
            positions, normals, colours, triangles = [], [], [], []
            for pts, n, c in groups[g]:
                p = pts * np.array([1.0, 1.0, -1.0])
                nn = np.asarray(n, dtype=np.float64) * np.array([1.0, 1.0, -1.0])
                if np.dot(np.cross(p[1] - p[0], p[2] - p[0]), nn) < 0:
                    p = p[[0, 2, 1]]
                first = len(positions)
                for q in p:
                    positions.append(np.round(q, 5) + 0.0)
                    normals.append(nn)
                    colours.append(c)
                triangles.append((first, first + 1, first + 2))
            out.append(glb.Part("%s_%s" % (name, g), positions, normals, colours, triangles))
        return out
