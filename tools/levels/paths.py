"""Bezier paths in the engine's path file format, and the sampled lines the level checks and the
scenery placement work on.

A path file is {"closed": bool, "anchors": [...]}; an anchor is [x, y, z] or {"position": [...],
"in": [...], "out": [...]} with either handle optional. A handle left out is derived the way the
game derives it: along the line from the previous to the next anchor, a third of the distance to
the neighbour on its side. Everything here lies on the ground (y = 0); 2-D points are (x, z).
"""

import json
import math

import numpy as np


def _v3(p):
    return np.array([float(p[0]), float(p[1]), float(p[2])])


class Anchor:
    def __init__(self, position, handle_in=None, handle_out=None):
        self.position = _v3(position)
        self.handle_in = None if handle_in is None else _v3(handle_in)
        self.handle_out = None if handle_out is None else _v3(handle_out)


class BezierPath:
    def __init__(self, anchors, closed=False):
        if len(anchors) < 2:
            raise ValueError("a path needs at least two anchors")
        self.anchors = list(anchors)
        self.closed = closed

    # -- the file format -------------------------------------------------------------------
    @classmethod
    def from_json(cls, text):
        doc = json.loads(text)
        anchors = []
        for a in doc["anchors"]:
            if isinstance(a, list):
                anchors.append(Anchor(a))
            else:
                anchors.append(Anchor(a["position"], a.get("in"), a.get("out")))
        return cls(anchors, bool(doc.get("closed", False)))

    def to_doc(self, digits=3):
        def r(v):
            return [round(float(c), digits) + 0.0 for c in v]

        out = []
        for a in self.anchors:
            if a.handle_in is None and a.handle_out is None:
                out.append(r(a.position))
                continue
            entry = {"position": r(a.position)}
            if a.handle_in is not None:
                entry["in"] = r(a.handle_in)
            if a.handle_out is not None:
                entry["out"] = r(a.handle_out)
            out.append(entry)
        return {"closed": self.closed, "anchors": out}

    # -- geometry --------------------------------------------------------------------------
    def segment_count(self):
        n = len(self.anchors)
        return n if self.closed else n - 1

    def _derived(self, i, side):
        n = len(self.anchors)
        prev = (i - 1) % n if self.closed else max(i - 1, 0)
        nxt = (i + 1) % n if self.closed else min(i + 1, n - 1)
        here = self.anchors[i].position
        a, b = self.anchors[prev].position, self.anchors[nxt].position
        line = b - a
        norm = np.linalg.norm(line)
        if norm == 0:
            return here.copy()
        neighbour = b if side > 0 else a
        return here + line / norm * (side * np.linalg.norm(neighbour - here) / 3.0)

    def segment(self, i):
        n = len(self.anchors)
        j = (i + 1) % n
        a, b = self.anchors[i], self.anchors[j]
        out = a.handle_out if a.handle_out is not None else self._derived(i, +1)
        inn = b.handle_in if b.handle_in is not None else self._derived(j, -1)
        return np.array([a.position, out, inn, b.position])

    def sample(self, spacing=0.5):
        """A Line through the path with points about `spacing` apart, each remembering the segment
        and parameter it came from."""
        pts, tans, seg_ids, params = [], [], [], []
        for s in range(self.segment_count()):
            cp = self.segment(s)
            hull = sum(np.linalg.norm(cp[k + 1] - cp[k]) for k in range(3))
            fine = max(16, int(math.ceil(hull / spacing * 8)))
            t = np.linspace(0.0, 1.0, fine + 1)
            p = _bezier(cp, t)
            arc = np.concatenate([[0.0], np.cumsum(np.linalg.norm(np.diff(p, axis=0), axis=1))])
            steps = max(1, int(math.ceil(arc[-1] / spacing)))
            targets = np.linspace(0.0, arc[-1], steps + 1)
            tt = np.interp(targets, arc, t)
            if s > 0:
                tt = tt[1:]
            pts.append(_bezier(cp, tt))
            tans.append(_bezier_tangent(cp, tt))
            seg_ids.append(np.full(len(tt), s))
            params.append(tt)
        return Line(np.concatenate(pts)[:, [0, 2]], np.concatenate(tans)[:, [0, 2]], self.closed,
                    np.concatenate(seg_ids), np.concatenate(params))

    def split_at(self, segment, t):
        """The same curve with a new anchor at parameter t of the given segment, made the first anchor
        (for a closed path: the vehicles following it start there). Every handle stays explicit."""
        if not self.closed:
            raise ValueError("only a closed path can start anywhere")
        n = len(self.anchors)
        anchors = [Anchor(x.position, self._handle(k, -1), self._handle(k, +1))
                   for k, x in enumerate(self.anchors)]
        # On an anchor already: only the order changes.
        if t <= 1e-4 or t >= 1.0 - 1e-4:
            first = segment if t <= 1e-4 else (segment + 1) % n
            return BezierPath(anchors[first:] + anchors[:first], closed=True)
        p0, p1, p2, p3 = self.segment(segment)
        a, b, c = p0 + (p1 - p0) * t, p1 + (p2 - p1) * t, p2 + (p3 - p2) * t
        d, e = a + (b - a) * t, b + (c - b) * t
        m = d + (e - d) * t
        anchors[segment].handle_out = a
        anchors[(segment + 1) % n].handle_in = c
        new = Anchor(m, d, e)
        order = [new] + anchors[segment + 1:] + anchors[:segment + 1]
        return BezierPath(order, closed=True)

    def _handle(self, i, side):
        a = self.anchors[i]
        h = a.handle_out if side > 0 else a.handle_in
        return h if h is not None else self._derived(i, side)


def _bezier(cp, t):
    t = np.asarray(t)[:, None]
    u = 1.0 - t
    return cp[0] * u ** 3 + cp[1] * (3 * u * u * t) + cp[2] * (3 * u * t * t) + cp[3] * t ** 3


def _bezier_tangent(cp, t):
    t = np.asarray(t)[:, None]
    u = 1.0 - t
    return (cp[1] - cp[0]) * (3 * u * u) + (cp[2] - cp[1]) * (6 * u * t) + (cp[3] - cp[2]) * (3 * t * t)


class Line:
    """A path sampled on the ground: points (N, 2) of (x, z), tangents, distance along it."""

    def __init__(self, points, tangents, closed=False, segments=None, params=None):
        self.points = np.asarray(points, dtype=float)
        self.tangents = np.asarray(tangents, dtype=float)
        self.closed = closed
        self.segments = segments
        self.params = params
        steps = np.linalg.norm(np.diff(self.points, axis=0), axis=1)
        self.dist = np.concatenate([[0.0], np.cumsum(steps)])

    @property
    def length(self):
        return float(self.dist[-1])

    def _at(self, s):
        if self.closed:
            s = s % self.length
        s = min(max(s, 0.0), self.length)
        i = int(np.searchsorted(self.dist, s, side="right")) - 1
        i = min(max(i, 0), len(self.points) - 2)
        span = self.dist[i + 1] - self.dist[i]
        f = (s - self.dist[i]) / span if span > 0 else 0.0
        return i, f

    def point_at(self, s):
        i, f = self._at(s)
        return self.points[i] + (self.points[i + 1] - self.points[i]) * f

    def direction_at(self, s):
        i, f = self._at(s)
        d = self.tangents[i] + (self.tangents[i + 1] - self.tangents[i]) * f
        return d / np.linalg.norm(d)

    def place_at(self, s):
        """(segment, parameter) of the Bezier path at distance s."""
        i, f = self._at(s)
        seg, t0, t1 = self.segments[i], self.params[i], self.params[i + 1]
        if self.segments[i + 1] != seg:
            # Point i ends the previous segment, which is where this one starts.
            seg, t0 = self.segments[i + 1], 0.0
        return int(seg), float(t0 + (t1 - t0) * f)

    def distances_to(self, points):
        """Distance from each of the points (M, 2) to the line."""
        points = np.atleast_2d(np.asarray(points, dtype=float))
        a = self.points[:-1]
        ab = self.points[1:] - a
        ll = np.maximum(np.einsum("ij,ij->i", ab, ab), 1e-12)
        best = np.full(len(points), np.inf)
        for start in range(0, len(points), 256):
            p = points[start:start + 256, None, :]
            t = np.clip(np.einsum("mij,ij->mi", p - a, ab) / ll, 0.0, 1.0)
            closest = a + ab * t[..., None]
            best[start:start + 256] = np.sqrt(((p - closest) ** 2).sum(axis=2).min(axis=1))
        return best

    def closest_distance_along(self, point):
        a = self.points[:-1]
        ab = self.points[1:] - a
        ll = np.maximum(np.einsum("ij,ij->i", ab, ab), 1e-12)
        t = np.clip(np.einsum("ij,ij->i", point - a, ab) / ll, 0.0, 1.0)
        d = ((a + ab * t[:, None] - point) ** 2).sum(axis=1)
        i = int(np.argmin(d))
        return float(self.dist[i] + (self.dist[i + 1] - self.dist[i]) * t[i])


def crossings(a, b):
    """Where two lines cross: a list of (distance along a, distance along b, angle in degrees
    between their directions, 0 to 90)."""
    pa, pb = a.points, b.points
    found = []
    # Only pieces whose boxes overlap are tested exactly.
    amin = np.minimum(pa[:-1], pa[1:])
    amax = np.maximum(pa[:-1], pa[1:])
    bmin = np.minimum(pb[:-1], pb[1:])
    bmax = np.maximum(pb[:-1], pb[1:])
    for i in range(len(pa) - 1):
        near = np.nonzero((bmin[:, 0] <= amax[i, 0]) & (bmax[:, 0] >= amin[i, 0]) &
                          (bmin[:, 1] <= amax[i, 1]) & (bmax[:, 1] >= amin[i, 1]))[0]
        for j in near:
            hit = _segment_hit(pa[i], pa[i + 1], pb[j], pb[j + 1])
            if hit is None:
                continue
            u, v = hit
            da, db = pa[i + 1] - pa[i], pb[j + 1] - pb[j]
            cos = abs(float(np.dot(da, db))) / (np.linalg.norm(da) * np.linalg.norm(db))
            found.append((float(a.dist[i] + (a.dist[i + 1] - a.dist[i]) * u),
                          float(b.dist[j] + (b.dist[j + 1] - b.dist[j]) * v),
                          math.degrees(math.acos(min(1.0, cos)))))
    # A crossing through a shared sample point is found on both pieces.
    found.sort()
    merged = []
    for c in found:
        if merged and abs(c[0] - merged[-1][0]) < 1e-3 and abs(c[1] - merged[-1][1]) < 1e-3:
            continue
        merged.append(c)
    return merged


def _segment_hit(p, p2, q, q2):
    r, s = p2 - p, q2 - q
    den = r[0] * s[1] - r[1] * s[0]
    if abs(den) < 1e-12:
        return None
    w = q - p
    u = (w[0] * s[1] - w[1] * s[0]) / den
    v = (w[0] * r[1] - w[1] * r[0]) / den
    eps = 1e-9
    if -eps <= u <= 1.0 + eps and -eps <= v <= 1.0 + eps:
        return min(max(u, 0.0), 1.0), min(max(v, 0.0), 1.0)
    return None


def self_crossings(line, skip=3):
    """Places where a line crosses itself (pieces further apart than `skip` along it)."""
    pts = line.points
    n = len(pts) - 1
    lo = np.minimum(pts[:-1], pts[1:])
    hi = np.maximum(pts[:-1], pts[1:])
    found = []
    for i in range(n):
        js = np.arange(i + skip + 1, n)
        if line.closed:
            js = js[js < n - skip + i] if i < skip else js
        if len(js) == 0:
            continue
        near = js[(lo[js, 0] <= hi[i, 0]) & (hi[js, 0] >= lo[i, 0]) &
                  (lo[js, 1] <= hi[i, 1]) & (hi[js, 1] >= lo[i, 1])]
        for j in near:
            if _segment_hit(pts[i], pts[i + 1], pts[j], pts[j + 1]) is not None:
                found.append((float(line.dist[i]), float(line.dist[j])))
    return found


def yaw_degrees(direction):
    """The heading about +y that turns forward (+z) into the given (x, z) direction."""
    return math.degrees(math.atan2(direction[0], direction[1]))
