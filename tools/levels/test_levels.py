"""Checks the committed driving levels and the tools that make them.

    /usr/bin/python3 -m unittest discover -s tools/levels -p 'test_*.py'

The level checks read the committed files the way the game reads them (path files with derived
handles, scenery settings), so they hold whoever edited the files last.
"""

import json
import math
import os
import sys
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import make_levels  # noqa: E402
import traffic  # noqa: E402
from paths import Anchor, BezierPath, Line, crossings, self_crossings  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

TEMPLATES = {"Scenery/Ground", "Road/Street", "Road/Zebra", "Road/LevelCrossing", "Rail/Track",
             "Scenery/House", "Scenery/Tree", "Scenery/Lamp", "Traffic/Car", "Traffic/Train",
             "Trigger/Delivery"}
# Footprints of the roadside pieces and the room they keep from a road's edge.
FOOTPRINT = {"Scenery/House": 7.0, "Scenery/Tree": 2.0, "Scenery/Lamp": 0.3}
ROAD_MARGIN = 0.5
TRACK_HALF_WIDTH = 2.0
SPACING = 0.5


def load(rel):
    with open(os.path.join(ASSETS, rel), encoding="utf-8") as f:
        return json.load(f)


def load_path(name):
    with open(os.path.join(ASSETS, "Path", name + ".json"), encoding="utf-8") as f:
        return BezierPath.from_json(f.read())


def yaw_of(direction):
    return math.degrees(math.atan2(direction[0], direction[1]))


def angle_between(a, b):
    d = (a - b + 180.0) % 360.0 - 180.0
    return abs(d)


def kinks(path):
    """Anchors where the curve leaves in another direction than it arrived (degrees, worst)."""
    worst = 0.0
    n = len(path.anchors)
    inner = range(n) if path.closed else range(1, n - 1)
    for i in inner:
        arrive = path.segment((i - 1) % n)
        leave = path.segment(i)
        d_in = arrive[3] - arrive[2] if np.linalg.norm(arrive[3] - arrive[2]) > 1e-9 else arrive[3] - arrive[0]
        d_out = leave[1] - leave[0] if np.linalg.norm(leave[1] - leave[0]) > 1e-9 else leave[3] - leave[0]
        cos = np.dot(d_in, d_out) / (np.linalg.norm(d_in) * np.linalg.norm(d_out))
        worst = max(worst, math.degrees(math.acos(max(-1.0, min(1.0, cos)))))
    return worst


class Level:
    """One committed level as the game sees it."""

    def __init__(self, entry):
        self.entry = entry
        self.road_path = load_path(entry["path"])
        self.road = self.road_path.sample(SPACING)
        self.objects = load(os.path.join("Map", entry["map"] + ".json"))["objects"]
        self.loops = {}  # path name -> (BezierPath, Line, kind)
        for o in self.objects:
            if o["template"] in ("Traffic/Car", "Traffic/Train"):
                name = o["settings"]["path"]
                p = load_path(name)
                self.loops[name] = (p, p.sample(SPACING), "car" if o["template"] == "Traffic/Car" else "train")

    def of(self, template):
        return [o for o in self.objects if o["template"] == template]

    def driven(self):
        """Every line something drives on with its half width, from the scenery's own streets and
        tracks."""
        out = []
        for o in self.of("Road/Street"):
            name = o["settings"]["path"]
            line = self.road if name == self.entry["path"] else self.loops[name][1]
            out.append((name, line, o["settings"].get("width", 8.0) / 2.0))
        for o in self.of("Rail/Track"):
            out.append((o["settings"]["path"], self.loops[o["settings"]["path"]][1], TRACK_HALF_WIDTH))
        return out


_GENERATED = []


def generated():
    """What the generator makes now (made once for all the tests)."""
    if not _GENERATED:
        _GENERATED.append(make_levels.outputs())
    return _GENERATED[0]


def committed_levels():
    table = load("TotalLevelData.json")
    return table, [Level(e) for e in table["totalLevelDetails"]]


class Paths(unittest.TestCase):
    def test_derived_handles_follow_the_neighbours(self):
        # Two anchors alone make a straight line; a middle anchor's handles lie along the line from
        # its previous to its next anchor, a third of the way to the neighbour on each side.
        straight = BezierPath([Anchor([0, 0, 0]), Anchor([0, 0, 30])])
        line = straight.sample(1.0)
        self.assertAlmostEqual(line.length, 30.0, places=6)
        self.assertLess(np.abs(line.points[:, 0]).max(), 1e-9)
        bent = BezierPath([Anchor([0, 0, 0]), Anchor([0, 0, 30]), Anchor([30, 0, 30])])
        seg0, seg1 = bent.segment(0), bent.segment(1)
        toward = np.array([30.0, 0.0, 30.0]) / math.sqrt(1800.0)
        np.testing.assert_allclose(seg0[2], np.array([0, 0, 30]) - toward * 10.0, atol=1e-9)
        np.testing.assert_allclose(seg1[1], np.array([0, 0, 30]) + toward * 10.0, atol=1e-9)

    def test_moving_the_start_of_a_loop_keeps_its_shape(self):
        from shapes import rounded_loop
        loop = rounded_loop([(0, 0), (0, 60), (40, 60), (40, 0)], 10.0)
        before = loop.sample(0.25)
        for s in (0.0, 7.3, 61.0, before.length * 0.99):
            with self.subTest(start=s):
                seg, t = before.place_at(s)
                moved = loop.split_at(seg, t)
                after = moved.sample(0.25)
                self.assertAlmostEqual(after.length, before.length, delta=0.01)
                np.testing.assert_allclose(after.points[0], before.point_at(s), atol=0.02)
                self.assertLess(after.distances_to(before.points).max(), 0.02)
                self.assertLess(kinks(moved), 0.01)

    def test_crossings_are_found_once_with_their_angle(self):
        cases = [
            # (line a, line b, expected [(along a, along b, angle)])
            (((0, 0), (0, 100)), ((-50, 40), (50, 40)), [(40.0, 50.0, 90.0)]),
            (((0, 0), (0, 100)), ((-30, 20), (30, 80)), [(50.0, math.hypot(30, 30), 45.0)]),
            (((0, 0), (0, 100)), ((10, 0), (10, 100)), []),
            # Through a sample point of both lines.
            (((0, 0), (0, 100)), ((-50, 50), (50, 50)), [(50.0, 50.0, 90.0)]),
        ]
        for a, b, expected in cases:
            with self.subTest(a=a, b=b):
                la, lb = straight_line(*a), straight_line(*b)
                found = crossings(la, lb)
                self.assertEqual(len(found), len(expected), found)
                for got, want in zip(found, expected):
                    np.testing.assert_allclose(got, want, atol=1e-6)

    def test_a_line_that_loops_over_itself_is_caught(self):
        curl = Line(np.array([(0, 0), (0, 50), (20, 50), (20, 30), (-20, 30)], float), np.zeros((5, 2)))
        self.assertEqual(len(self_crossings(curl, skip=1)), 1)
        hook = Line(np.array([(0, 0), (0, 50), (20, 50), (20, 30)], float), np.zeros((4, 2)))
        self.assertEqual(self_crossings(hook, skip=1), [])


def straight_line(p, q, step=1.0):
    p, q = np.array(p, float), np.array(q, float)
    n = int(round(np.linalg.norm(q - p) / step))
    pts = p + (q - p) * np.linspace(0.0, 1.0, n + 1)[:, None]
    return Line(pts, np.tile(q - p, (n + 1, 1)))


RECORD = traffic.SpeedRecord(6.0, 9.0, 45.0, 0.5, 4.0)


class SpeedModel(unittest.TestCase):
    def drive(self, plan, seconds):
        """The speed after `seconds` with the finger as planned: [(until, "add" or "sub")]."""
        d = traffic.Drive(RECORD)
        t = 0.0
        while t < seconds - 1e-9:
            change = next((c for until, c in plan if t < until - 1e-9), None)
            if change:
                d.request(change)
            d.advance(traffic.STEP)
            t += traffic.STEP
        return d

    def test_speeds_along_the_curves(self):
        half = 6.0 + 39.0 * math.sqrt(0.75)
        cases = [
            # (finger plan [(until, add/sub)], time, speed)
            ([(8.0, "add")], 2.0, half),
            ([(8.0, "add")], 4.0, 45.0),
            ([(8.0, "add")], 8.0, 45.0),
            ([(4.0, "add"), (8.0, "sub")], 4.24, 45.0 - 39.0 * (0.24 / 0.5) ** 2),
            ([(4.0, "add"), (8.0, "sub")], 4.5, 6.0),
            # Let go half way up: down from there, over the whole slow-down time.
            ([(2.0, "add"), (8.0, "sub")], 2.5, 6.0),
            ([(2.0, "add"), (8.0, "sub")], 2.24, half - (half - 6.0) * (0.24 / 0.5) ** 2),
            # Letting go at the slow speed changes nothing.
            ([(3.0, "sub")], 3.0, 6.0),
        ]
        for plan, t, speed in cases:
            with self.subTest(plan=plan, t=t):
                self.assertAlmostEqual(self.drive(plan, t).speed, speed, delta=0.05)

    def test_a_smash_leaves_slow_plus_super_end_and_a_full_speed_up(self):
        d = traffic.Drive(RECORD)
        d.smash()
        self.assertEqual(d.speed, 15.0)
        d.request("add")
        for _ in range(int(round(2.0 / traffic.STEP))):
            d.advance(traffic.STEP)
        self.assertAlmostEqual(d.speed, 15.0 + 30.0 * math.sqrt(0.75), delta=0.05)


def one_crossing(kind, meet_gap, at=300.0, speed=12.0):
    """A straight road with one crossing `at` metres in, and one vehicle whose centre passes it
    `meet_gap` seconds after the full-throttle player's does."""
    run = traffic.Run(RECORD, 1000.0)
    lvl = traffic.Level([], [], 1000.0)
    while run.s < at:
        lvl.step(run, True)
    meet = run.t + meet_gap
    loop_length, loop_at = 400.0, 100.0
    offset = (loop_at - speed * (meet - 0.5)) % loop_length
    v = traffic.Vehicle(kind, 0, loop_length, speed, offset, 0.5, skin=0, wagons=3)
    return traffic.Level([traffic.Crossing(at, 0, loop_at, 90.0)], [v], 1000.0)


class Meetings(unittest.TestCase):
    def test_what_happens_at_a_crossing(self):
        cases = [
            # (vehicle, crossing at, gap, full-throttle outcome)
            ("car", 300.0, 0.0, "smash"),   # at top speed the car is flung away
            ("car", 60.0, 0.0, "crash"),    # still speeding up: the player crashes
            ("train", 300.0, 0.0, "crash"),  # a train always wins
            ("car", 300.0, 3.0, None),      # long gone
            ("train", 300.0, -8.0, None),   # the whole train has passed
        ]
        for kind, at, gap, outcome in cases:
            with self.subTest(kind=kind, at=at, gap=gap):
                lvl = one_crossing(kind, gap, at)
                run, _ = lvl.full_throttle(RECORD)
                got = [e[3] for e in run.events]
                self.assertEqual(got, [outcome] if outcome else [])

    def test_the_careful_driver_lets_a_train_pass_and_loses_time(self):
        lvl = one_crossing("train", 0.0)
        flat, _ = traffic.Level([], [], 1000.0).full_throttle(RECORD)
        careful = lvl.drive_carefully(RECORD)
        self.assertTrue(careful.done)
        self.assertFalse(careful.crashed)
        self.assertEqual(careful.events, [])
        self.assertGreater(careful.t, flat.t + 2.0)

    def test_a_train_that_blocks_every_way_through_is_reported(self):
        # A train longer than its loop never leaves the crossing.
        lvl = one_crossing("train", 0.0)
        lvl.vehicles[0].behind = 10000.0
        run = lvl.drive_carefully(RECORD, limit=120.0)
        self.assertFalse(run.done and not run.crashed)


class CommittedLevels(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table, cls.levels = committed_levels()

    def test_the_files_are_what_the_generator_makes(self):
        files, figures = generated()
        stale = [p for p, text in files.items() if make_levels.read(os.path.join(ROOT, p)) != text]
        self.assertEqual(stale, [], "run tools/levels/make_levels.py")
        self.assertEqual(sorted(make_levels.owned_on_disk() - set(files)), [])
        self.assertEqual([p for f in figures for p in f.problems()], [])

    def test_the_table(self):
        entries = self.table["totalLevelDetails"]
        self.assertGreaterEqual(len(entries), 30)
        self.assertGreaterEqual(sum(e["isInPool"] for e in entries), 10)
        for i, e in enumerate(entries):
            with self.subTest(level=i + 1):
                self.assertEqual(e["id"], i)
                self.assertTrue(os.path.exists(os.path.join(ASSETS, "Path", e["path"] + ".json")))
                self.assertTrue(os.path.exists(os.path.join(ASSETS, "Map", e["map"] + ".json")))
                self.assertGreater(e["countTime"], 0)
                self.assertGreaterEqual(e["storageNum"], 1)
                for text in (e["title"], e["tip"]):
                    self.assertTrue(text and text.isascii() and len(text) <= 48, text)
        storage = [e["storageNum"] for e in entries]
        self.assertEqual(storage, sorted(storage))

    def test_the_garage_cars_speeds(self):
        speeds = self.table["carSpeedList"]
        self.assertEqual(len(speeds), 28)
        fast = [s["playerFastSpeed"] for s in speeds]
        self.assertAlmostEqual(fast[0], 45.0, delta=1.0)
        self.assertAlmostEqual(fast[-1], 70.0, delta=2.0)
        self.assertTrue(all(b > a for a, b in zip(fast, fast[1:])), fast)
        for key, first in (("playerSlowSpeed", 6.0), ("playerSuperEndSpeed", 9.0)):
            values = [s[key] for s in speeds]
            self.assertAlmostEqual(values[0], first, delta=0.5)
            self.assertTrue(all(b >= a for a, b in zip(values, values[1:])), key)
            self.assertLess(values[-1], first * 1.5, key)
        for s in speeds:
            self.assertEqual((s["playerChangeSlowSpeedTime"], s["playerChangeFastSpeedTime"]), (0.5, 4))

    def test_the_player_road(self):
        for lv in self.levels:
            with self.subTest(level=lv.entry["id"] + 1):
                road = lv.road
                np.testing.assert_allclose(road.points[0], (0.0, 0.0), atol=1e-6)
                self.assertLess(angle_between(yaw_of(road.direction_at(0.0)), 0.0), 0.5)
                self.assertLess(kinks(lv.road_path), 1.0)
                self.assertEqual(self_crossings(road), [])
                # Parts of the road far apart along it stay far apart on the ground: two streets
                # and their pavements never overlap.
                far = self.far_apart(road, along=80.0)
                self.assertGreater(far, 2 * (4.0 + 2.0) + 4.0)

    @staticmethod
    def far_apart(line, along):
        pts, dist = line.points[::4], line.dist[::4]
        gaps = np.linalg.norm(pts[:, None, :] - pts[None, :, :], axis=2)
        apart = np.abs(dist[:, None] - dist[None, :]) > along
        return float(gaps[apart].min()) if apart.any() else float("inf")

    def test_every_loop_crosses_the_road_square_on(self):
        for lv in self.levels:
            trigger = lv.of("Trigger/Delivery")[0]
            trigger_at = lv.road.closest_distance_along(np.array(trigger["position"])[[0, 2]])
            names = sorted(lv.loops)
            for name in names:
                path, line, kind = lv.loops[name]
                with self.subTest(level=lv.entry["id"] + 1, loop=name):
                    self.assertTrue(path.closed)
                    self.assertLess(kinks(path), 1.0)
                    self.assertEqual(self_crossings(line), [])
                    hits = crossings(lv.road, line)
                    self.assertGreaterEqual(len(hits), 1)
                    for road_at, _, angle in hits:
                        self.assertGreater(angle, 60.0)
                        # Not where the car waits at the start, nor where it stands to unload.
                        self.assertGreater(road_at, 60.0)
                        self.assertLess(road_at, trigger_at - 40.0)
                    for other in names:
                        if other != name and not same_shape(line, lv.loops[other][1]):
                            self.assertEqual(crossings(line, lv.loops[other][1]), [], other)

    def test_the_crossings_are_marked(self):
        for lv in self.levels:
            with self.subTest(level=lv.entry["id"] + 1):
                marks = {"car": [], "train": []}
                seen = []
                for name, (path, line, kind) in sorted(lv.loops.items()):
                    if any(same_shape(line, s) for s in seen):
                        continue
                    seen.append(line)
                    marks[kind] += [h[0] for h in crossings(lv.road, line)]
                for template, kind in (("Road/Zebra", "car"), ("Road/LevelCrossing", "train")):
                    placed = [lv.road.closest_distance_along(np.array(o["position"])[[0, 2]])
                              for o in lv.of(template)]
                    self.assertEqual(len(placed), len(marks[kind]), template)
                    for at in marks[kind]:
                        self.assertLess(min(abs(p - at) for p in placed), 10.0, template)

    def test_the_scenery(self):
        for lv in self.levels:
            with self.subTest(level=lv.entry["id"] + 1):
                self.assertEqual({o["template"] for o in lv.objects} - TEMPLATES, set())
                streets = {o["settings"]["path"] for o in lv.of("Road/Street")}
                tracks = {o["settings"]["path"] for o in lv.of("Rail/Track")}
                self.assertIn(lv.entry["path"], streets)
                for name, (path, line, kind) in lv.loops.items():
                    shared = streets if kind == "car" else tracks
                    self.assertTrue(any(same_shape(line, lv.loops[s][1]) for s in shared if s in lv.loops), name)
                # Traffic starts on its own path, at its start, facing along it.
                for o in lv.of("Traffic/Car") + lv.of("Traffic/Train"):
                    path, line, kind = lv.loops[o["settings"]["path"]]
                    np.testing.assert_allclose(np.array(o["position"])[[0, 2]], line.points[0], atol=0.02)
                    self.assertLess(angle_between(o["rotation"][1], yaw_of(line.direction_at(0.0))), 1.0)
                    low, high = (8, 20) if kind == "car" else (10, 25)
                    self.assertTrue(low <= o["settings"]["speed"] <= high, o["settings"]["speed"])
                ground = lv.of("Scenery/Ground")
                self.assertEqual(len(ground), 1)
                centre = np.array(ground[0]["position"])[[0, 2]]
                half = np.array(ground[0]["settings"]["size"]) / 2.0
                for _, line, _ in lv.driven():
                    self.assertTrue((np.abs(line.points - centre) < half).all())

    def test_vehicles_sharing_a_loop_keep_apart(self):
        # Same speed, and once both have set off, far enough apart along the loop never to touch.
        for lv in self.levels:
            traffic_objects = lv.of("Traffic/Car") + lv.of("Traffic/Train")
            for i, a in enumerate(traffic_objects):
                _, line_a, _ = lv.loops[a["settings"]["path"]]
                for b in traffic_objects[i + 1:]:
                    _, line_b, _ = lv.loops[b["settings"]["path"]]
                    if not same_shape(line_a, line_b):
                        continue
                    with self.subTest(level=lv.entry["id"] + 1, a=a["name"], b=b["name"]):
                        sa, sb = a["settings"], b["settings"]
                        self.assertEqual(sa["speed"], sb["speed"])
                        ahead = line_a.closest_distance_along(line_b.points[0])
                        ahead = (ahead - sa["speed"] * (sb["delay"] - sa["delay"])) % line_a.length
                        self.assertGreater(min(ahead, line_a.length - ahead), 8.0)

    def test_nothing_stands_on_a_road(self):
        for lv in self.levels:
            driven = lv.driven()
            for template, radius in FOOTPRINT.items():
                pieces = lv.of(template)
                if not pieces:
                    continue
                where = np.array([o["position"] for o in pieces])[:, [0, 2]]
                for name, line, half in driven:
                    with self.subTest(level=lv.entry["id"] + 1, piece=template, road=name):
                        nearest = line.distances_to(where).min()
                        self.assertGreater(nearest, half + radius + ROAD_MARGIN)

    def test_the_delivery_point(self):
        for lv in self.levels:
            with self.subTest(level=lv.entry["id"] + 1):
                triggers = lv.of("Trigger/Delivery")
                self.assertEqual(len(triggers), 1)
                t = triggers[0]
                p = np.array(t["position"])[[0, 2]]
                self.assertLess(lv.road.distances_to(p)[0], 0.05)
                at = lv.road.closest_distance_along(p)
                depth = t["settings"]["size"][1]
                self.assertLess(at + depth / 2.0, lv.road.length - 1.0)
                self.assertGreater(at, lv.road.length - 30.0)
                self.assertLess(angle_between(t["rotation"][1], yaw_of(lv.road.direction_at(at))), 1.0)

    def test_the_curve_rises(self):
        _, figures = generated()
        thirds = [figures[:10], figures[10:20], figures[20:]]

        def mean(values):
            return sum(values) / len(values)

        lengths = [mean([f.plan.length for f in part]) for part in thirds]
        vehicles = [mean([len(f.plan.vehicles) for f in part]) for part in thirds]
        shares = [mean([f.share for f in part]) for part in thirds]
        for name, values in (("length", lengths), ("vehicles", vehicles), ("share of the limit", shares)):
            self.assertEqual(values, sorted(values), name)
            self.assertGreater(values[-1], values[0], name)
        self.assertEqual(figures[0].plan.vehicles, [])
        first_train = min(f.plan.number for f in figures if any(v.kind == "train" for v in f.plan.vehicles))
        later = [f for f in figures if f.plan.number >= first_train]
        with_trains = [f for f in later if any(v.kind == "train" for v in f.plan.vehicles)]
        self.assertGreater(first_train, 3)
        self.assertGreater(len(with_trains), len(later) * 0.6)


def same_shape(a, b):
    return abs(a.length - b.length) < 0.5 and b.distances_to(a.points[::10]).max() < 0.05


if __name__ == "__main__":
    unittest.main()
