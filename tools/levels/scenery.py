"""A level's scenery file: the ground, the streets, the crossings, the traffic, the delivery point
and the houses, trees and lamps along the roads.

Roadside pieces are tried at jittered places along every street and kept only where they stand
clear of every road and track (the footprint's radius plus the road's half width plus a margin, and
beyond the pavement for houses and trees), clear of the delivery shop and the goods hand-over at the
start, and apart from each other. The random choices come from a generator seeded with the level
number, so the same design always gives the same file.
"""

import numpy as np

import build
import paths
from build import PAVEMENT, RADIUS, ROAD_MARGIN, heading_at, right_normal, rot, round_pos

LAMP_EVERY = 28.0
LAMP_OFFSET = build.STREET_WIDTH / 2.0 + 1.4
TREE_OFFSETS = (9.0, 13.0)
HOUSE_OFFSETS = (15.5, 21.0)
# How close pieces may stand to each other, by pair of kinds.
APART = {("Scenery/House", "Scenery/House"): 16.0, ("Scenery/House", "Scenery/Tree"): 9.5,
         ("Scenery/Tree", "Scenery/Tree"): 5.0}
# How far the player's street runs on, straight, before its start and after its end (metres): the
# camera looks back at the start and on past the delivery point, and sees road, not its end.
LEAD = 40.0
SHOP_CLEAR = 11.0
GOODS_CLEAR = 4.0


def clearance(template, kind):
    """The least distance from a road's centre line a piece must keep, on top of half its width."""
    extra = RADIUS[template] + ROAD_MARGIN
    if template != "Scenery/Lamp" and kind != "train":
        extra += PAVEMENT
    return extra


def build_objects(plan):
    rng = np.random.RandomState(1000 + plan.number)
    objects = []
    name = plan.number

    def add(template, position, yaw=None, settings=None, label=None):
        entry = {"template": template}
        if label:
            entry["name"] = label
        entry["position"] = round_pos(position)
        if yaw is not None:
            entry["rotation"] = rot(yaw)
        if settings:
            entry["settings"] = settings
        objects.append(entry)

    roads = plan.roads()
    every = np.concatenate([line.points for line, _, _ in roads])
    lo, hi = every.min(axis=0) - 60.0, every.max(axis=0) + 60.0
    centre = (lo + hi) / 2.0
    size = np.ceil((hi - lo) / 10.0) * 10.0
    add("Scenery/Ground", centre, settings={"size": [float(size[0]), float(size[1])]}, label="ground")

    add("Road/Street", (0.0, 0.0), settings={"path": build.path_name(name), "width": build.STREET_WIDTH,
                                              "lanes": 2, "pavement": PAVEMENT, "kerb": True,
                                              "leadIn": LEAD, "leadOut": LEAD},
        label="road")
    # The player's street runs on straight past both ends of its path: nothing may stand there.
    ends = []
    for at, sign in ((0.0, -1.0), (plan.line.length, 1.0)):
        p, d = plan.line.point_at(at), plan.line.direction_at(at)
        ends.append((paths.Line([p, p + d * (sign * LEAD)], [d, d]), build.STREET_WIDTH / 2.0, "road"))
    for lp in plan.loops:
        street = lp.vehicle_names[0]
        if lp.kind == "car":
            add("Road/Street", (0.0, 0.0), settings={"path": street, "width": build.STREET_WIDTH,
                                                      "lanes": 2, "pavement": PAVEMENT, "kerb": True},
                label="street-%d" % (lp.index + 1))
        else:
            add("Rail/Track", (0.0, 0.0), settings={"path": street}, label="track-%d" % (lp.index + 1))
        for k, (road_at, _, _) in enumerate(lp.hits):
            if lp.kind == "car":
                # On the player's street just before the junction.
                at = road_at - (build.STREET_WIDTH / 2.0 + PAVEMENT + 2.0)
                add("Road/Zebra", plan.line.point_at(at), heading_at(plan.line, at),
                    {"width": build.STREET_WIDTH, "depth": 4.0}, "zebra-%d-%d" % (lp.index + 1, k + 1))
            else:
                add("Road/LevelCrossing", plan.line.point_at(road_at), heading_at(plan.line, road_at),
                    {"width": build.STREET_WIDTH}, "level-crossing-%d-%d" % (lp.index + 1, k + 1))

    for v in plan.vehicles:
        lp = plan.loops[v.loop]
        start = plan.vehicle_paths[plan.vehicles.index(v)].anchors[0].position[[0, 2]]
        yaw = heading_at(lp.line, v.offset)
        if v.kind == "car":
            add("Traffic/Car", start, yaw, {"path": v.name, "speed": float(v.speed), "delay": float(v.delay),
                                            "skin": int(v.skin)}, "car-%s" % v.name.rsplit("_", 1)[1])
        else:
            add("Traffic/Train", start, yaw, {"path": v.name, "speed": float(v.speed),
                                              "delay": float(v.delay), "wagons": int(v.wagons)},
                "train-%s" % v.name.rsplit("_", 1)[1])

    trigger = plan.line.point_at(plan.trigger_at)
    trigger_dir = plan.line.direction_at(plan.trigger_at)
    shop = trigger + right_normal(trigger_dir) * build.SHOP_SIDE
    add("Trigger/Delivery", trigger, heading_at(plan.line, plan.trigger_at),
        {"size": list(build.TRIGGER_SIZE), "side": build.SHOP_SIDE}, "delivery")

    placed = []  # (template, point)

    def free(template, p):
        for line, half, kind in roads + ends:
            if line.distances_to(p)[0] <= half + clearance(template, kind):
                return False
        if np.linalg.norm(p - shop) < SHOP_CLEAR + RADIUS[template]:
            return False
        if np.linalg.norm(p - np.array(build.GOODS_SPOT)) < GOODS_CLEAR + RADIUS[template]:
            return False
        for other, q in placed:
            key = tuple(sorted((template, other)))
            need = APART.get(key, RADIUS[template] + RADIUS[other] + 1.5)
            if np.linalg.norm(p - q) < need:
                return False
        return True

    def place(template, p, yaw, settings=None):
        if free(template, p):
            placed.append((template, p))
            add(template, p, yaw, settings, "%s-%d" % (template.split("/")[1].lower(), len(placed)))

    # Lamps along the player's street, on alternate sides of the pavement, facing the road.
    side = 1.0
    for s in np.arange(12.0, plan.length - 4.0, LAMP_EVERY):
        d = plan.line.direction_at(s)
        n = right_normal(d) * side
        place("Scenery/Lamp", plan.line.point_at(s) + n * LAMP_OFFSET, build.yaw_degrees(-n))
        side = -side

    # Houses and trees along every street (houses only along the player's road and the streets).
    for line, half, kind in roads:
        step = 11.0 if kind == "road" else 16.0
        for s in np.arange(6.0, line.length - 6.0, step):
            d = line.direction_at(s)
            for side in (1.0, -1.0):
                n = right_normal(d) * side
                base = line.point_at(s + rng.uniform(-3.0, 3.0))
                if kind != "train" and rng.uniform() < 0.55:
                    off = rng.uniform(*HOUSE_OFFSETS)
                    style = "abc"[rng.randint(3)]
                    place("Scenery/House", base + n * off, build.yaw_degrees(-n), {"style": style})
                if rng.uniform() < 0.8:
                    off = rng.uniform(*TREE_OFFSETS) + (4.0 if kind == "train" else 0.0)
                    style = "round" if rng.uniform() < 0.6 else "pine"
                    place("Scenery/Tree", base + n * off + rng.uniform(-2, 2, 2),
                          rng.uniform(0.0, 360.0), {"style": style})
    return objects


def scenery_doc(plan):
    return {"objects": build_objects(plan)}
