"""Road shapes: the player's road from a list of moves, and the closed loops of crossing traffic.

The player's road is written as straights and circular turns, "S120 R90/40 L45/60 S80": a straight
of 120 m, a right turn of 90 degrees on a 40 m radius, a left turn of 45 degrees on 60 m, a
straight of 80 m. It starts at the origin heading +z. Every joint carries explicit handles along
the heading there, so the road has no kinks.

A crossing loop is a rectangle with rounded corners laid across one straight of the road: its two
short sides cross the road square on at two chosen distances along it and reach `reach` metres out
on either side; its long sides run beside the road.
"""

import math
import re

import numpy as np

from paths import Anchor, BezierPath

# Turns are cut into pieces of at most this many degrees; a cubic keeps close to a circle on them.
MAX_ARC_PIECE = 45.0


def _heading(yaw):
    return np.array([math.sin(yaw), math.cos(yaw)])


def _right(yaw):
    return np.array([math.cos(yaw), -math.sin(yaw)])


def _v3(p):
    return [float(p[0]), 0.0, float(p[1])]


def parse_moves(text):
    moves = []
    for word in text.split():
        m = re.fullmatch(r"S(\d+(?:\.\d+)?)", word)
        if m:
            moves.append(("S", float(m.group(1))))
            continue
        m = re.fullmatch(r"([RL])(\d+(?:\.\d+)?)/(\d+(?:\.\d+)?)", word)
        if not m:
            raise ValueError("not a road move: %r" % word)
        sign = 1.0 if m.group(1) == "R" else -1.0
        moves.append(("T", sign * float(m.group(2)), float(m.group(3))))
    return moves


class Road:
    """The player's road: its Bezier path and where each straight lies along it."""

    def __init__(self, moves_text):
        moves = parse_moves(moves_text)
        if not moves or moves[0][0] != "S":
            raise ValueError("a road starts with a straight")
        pos, yaw = np.zeros(2), 0.0
        points = [pos]
        outs, ins = [], [None]
        self.straights = []  # (start distance, length, start point, heading yaw)
        along = 0.0
        for move in moves:
            if move[0] == "S":
                length = move[1]
                d = _heading(yaw)
                end = pos + d * length
                outs.append(pos + d * length / 3.0)
                ins.append(end - d * length / 3.0)
                points.append(end)
                self.straights.append((along, length, pos.copy(), yaw))
                along += length
                pos = end
                continue
            angle, radius = math.radians(move[1]), move[2]
            pieces = max(1, int(math.ceil(abs(move[1]) / MAX_ARC_PIECE - 1e-9)))
            step = angle / pieces
            k = 4.0 / 3.0 * math.tan(abs(step) / 4.0) * radius
            for _ in range(pieces):
                side = 1.0 if step > 0 else -1.0
                centre = pos + _right(yaw) * radius * side
                new_yaw = yaw + step
                end = centre - _right(new_yaw) * radius * side
                outs.append(pos + _heading(yaw) * k)
                ins.append(end - _heading(new_yaw) * k)
                points.append(end)
                pos, yaw = end, new_yaw
            along += abs(angle) * radius
        outs.append(None)
        anchors = [Anchor(_v3(p), None if i is None else _v3(i), None if o is None else _v3(o))
                   for p, i, o in zip(points, ins, outs)]
        self.path = BezierPath(anchors, closed=False)
        self.design_length = along

    def on_straight(self, index, offset):
        """Point, heading and distance along the road `offset` metres into straight `index`."""
        start, length, p0, yaw = self.straights[index]
        if not 0.0 <= offset <= length:
            raise ValueError("offset %.1f is off straight %d (%.1f m)" % (offset, index, length))
        return p0 + _heading(yaw) * offset, yaw, start + offset


def rounded_loop(corners, radius):
    """A closed path around the polygon `corners` (2-D, in driving order) with every corner rounded
    on the given radius: straight sides with handles at their thirds, circular fillets between."""
    n = len(corners)
    corners = [np.asarray(c, dtype=float) for c in corners]
    tangent_points = []
    for i in range(n):
        prev, here, nxt = corners[i - 1], corners[i], corners[(i + 1) % n]
        u1 = (here - prev) / np.linalg.norm(here - prev)
        u2 = (nxt - here) / np.linalg.norm(nxt - here)
        turn = math.acos(max(-1.0, min(1.0, float(np.dot(u1, u2)))))
        cut = radius * math.tan(turn / 2.0)
        k = 4.0 / 3.0 * math.tan(turn / 4.0) * radius
        tangent_points.append((here - u1 * cut, u1, here + u2 * cut, u2, k))
    anchors = []
    for i in range(n):
        t1, u1, t2, u2, k = tangent_points[i]
        prev_t2 = tangent_points[i - 1][2]
        next_t1 = tangent_points[(i + 1) % n][0]
        if np.dot(t1 - prev_t2, u1) <= 0 or np.dot(next_t1 - t2, u2) <= 0:
            raise ValueError("corner %d: the sides are too short for a %.0f m radius" % (i, radius))
        side_in = np.linalg.norm(t1 - prev_t2)
        side_out = np.linalg.norm(next_t1 - t2)
        anchors.append(Anchor(_v3(t1), _v3(t1 - u1 * side_in / 3.0), _v3(t1 + u1 * k)))
        anchors.append(Anchor(_v3(t2), _v3(t2 - u2 * k), _v3(t2 + u2 * side_out / 3.0)))
    return BezierPath(anchors, closed=True)


def crossing_loop(road, straight, a, b, reach, corner, clockwise=True):
    """A loop across straight `straight` of the road, crossing it at offsets a and b (metres into the
    straight) and reaching `reach` metres to each side."""
    p1, yaw, _ = road.on_straight(straight, a)
    p2, _, _ = road.on_straight(straight, b)
    n = _right(yaw)
    # Right of the road at a, over to the left, along to b, back over to the right.
    corners = [p1 + n * reach, p1 - n * reach, p2 - n * reach, p2 + n * reach]
    if not clockwise:
        corners = corners[::-1]
    return rounded_loop(corners, corner)
