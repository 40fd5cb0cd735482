"""Turns a level's design (designs.py) into its files: the road, the crossing loops (one path file
per vehicle, each starting where that vehicle starts), the scenery and the level table entry, and
into the traffic model (traffic.py) the margin estimate runs on.

Vehicles are placed by the moment they meet the player: a vehicle's `gap` is the time between the
player passing the loop's first crossing with the finger held all the way, and the vehicle's centre
passing the same spot (negative: the vehicle is there first). Loops are placed in the order the
road meets them, so the full-throttle run already knows the traffic before each loop.
"""

import math

import numpy as np

import traffic
from paths import crossings, yaw_degrees
from shapes import Road, crossing_loop

STREET_WIDTH = 8.0
PAVEMENT = 2.0
TRACK_HALF_WIDTH = 2.0
LOOP_SPACING = 0.5

# Where the delivery trigger sits before the road's end, and its depth along the road.
TRIGGER_BEFORE_END = 6.0
TRIGGER_SIZE = (8.0, 3.0)
SHOP_SIDE = 9.0
# The goods are handed over at the start, this far to the right of the car.
GOODS_SPOT = (13.0, 0.0)

# Footprint radii of the scenery pieces, for keeping them off the roads and apart.
RADIUS = {"Scenery/House": 7.0, "Scenery/Tree": 2.0, "Scenery/Lamp": 0.3}
ROAD_MARGIN = 0.5


def path_name(number):
    return "level_%02d" % number


def cross_name(number, k):
    return "level_%02d_cross_%d" % (number, k)


class LoopPlan:
    def __init__(self, index, outline, path, line, hits):
        self.index, self.outline, self.path, self.line = index, outline, path, line
        self.hits = hits  # [(road distance, loop distance, angle)]
        self.kind = outline["kind"]
        self.half_width = STREET_WIDTH / 2.0 if self.kind == "car" else TRACK_HALF_WIDTH
        self.vehicle_names = []


class LevelPlan:
    """Everything worked out for one level."""

    def __init__(self, number, design, record):
        self.number, self.design = number, design
        self.road = Road(design["road"])
        self.path = self.road.path
        self.line = self.path.sample(LOOP_SPACING)
        self.length = self.line.length
        self.trigger_at = self.length - TRIGGER_BEFORE_END
        # The car's nose reaches the near side of the trigger.
        self.stop_at = self.trigger_at - TRIGGER_SIZE[1] / 2.0 - traffic.CAR_LENGTH / 2.0
        self.loops = []
        for i, outline in enumerate(design.get("loops", [])):
            path = crossing_loop(self.road, outline["straight"], outline["a"], outline["b"],
                                 outline.get("reach", 36.0 if outline["kind"] == "car" else 60.0),
                                 outline.get("corner", 10.0 if outline["kind"] == "car" else 24.0),
                                 outline.get("clockwise", True))
            line = path.sample(LOOP_SPACING)
            self.loops.append(LoopPlan(i, outline, path, line, crossings(self.line, line)))
        self.vehicles, self.vehicle_paths = self._place_vehicles(record)
        self.traffic = self.traffic_model(self.vehicles)

    def _crossing_list(self):
        out = []
        for lp in self.loops:
            for road_at, loop_at, angle in lp.hits:
                out.append(traffic.Crossing(road_at, lp.index, loop_at, angle))
        return out

    def traffic_model(self, vehicles):
        return traffic.Level(self._crossing_list(), vehicles, self.stop_at)

    def _place_vehicles(self, record):
        vehicles, files = [], []
        order = sorted(self.loops, key=lambda lp: min(h[0] for h in lp.hits) if lp.hits else 1e9)
        for lp in order:
            if not lp.hits:
                raise ValueError("level %d: loop %d does not cross the road" % (self.number, lp.index))
            first = min(lp.hits)
            model = self.traffic_model(vehicles)
            run, times = model.full_throttle(record)
            meet = times[[round(c.road_at, 6) for c in model.crossings].index(round(first[0], 6))]
            loop_length = lp.line.length
            for v in lp.outline["vehicles"]:
                delay = v.get("delay", 0.5)
                when = meet + v["gap"]
                if when < delay:
                    raise ValueError("level %d: a vehicle would meet the player before it starts" % self.number)
                offset = (first[1] - v["speed"] * (when - delay)) % loop_length
                if lp.kind == "car":
                    vehicle = traffic.Vehicle("car", lp.index, loop_length, v["speed"], offset, delay,
                                              skin=v.get("skin", 0))
                else:
                    vehicle = traffic.Vehicle("train", lp.index, loop_length, v["speed"], offset, delay,
                                              wagons=v.get("wagons", 3))
                vehicles.append(vehicle)
                seg, t = lp.line.place_at(offset)
                files.append(lp.path.split_at(seg, t))
                vehicle.name = cross_name(self.number, len(files))
                vehicle.outline = v
                lp.vehicle_names.append(vehicle.name)
        return vehicles, files

    # -- output ----------------------------------------------------------------------------
    def table_entry(self, index):
        d = self.design
        return {"id": index, "storageNum": d["storage"], "title": d["title"], "tip": d["tip"],
                "isInPool": d.get("pool", False), "path": path_name(self.number),
                "map": path_name(self.number), "countTime": d["time"]}

    def path_files(self):
        files = {path_name(self.number): self.path.to_doc()}
        for k, p in enumerate(self.vehicle_paths, start=1):
            files[cross_name(self.number, k)] = p.to_doc()
        return files

    def roads(self):
        """Every path something drives on, with its half width: (line, half width, kind)."""
        out = [(self.line, STREET_WIDTH / 2.0, "road")]
        for lp in self.loops:
            out.append((lp.line, lp.half_width, lp.kind))
        return out

    def scenery(self):
        import scenery
        return scenery.scenery_doc(self)


def heading_at(line, s):
    return yaw_degrees(line.direction_at(s))


def right_normal(direction):
    return np.array([direction[1], -direction[0]])


def round_pos(p):
    return [round(float(p[0]), 2) + 0.0, 0.0, round(float(p[1]), 2) + 0.0]


def rot(yaw):
    y = round(yaw % 360.0, 2)
    return [0.0, 0.0 if math.isclose(y, 360.0) else y, 0.0]
