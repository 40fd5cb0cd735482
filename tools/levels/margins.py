"""The margin estimate of each level: how long the delivery takes against the time limit, and what
the player meets at each crossing when driving flat out.

need = loading wait + driving time to the delivery trigger + unloading wait. The driving time comes
from the careful driver of traffic.py (finger down unless that ends in a crash), with the slowest
garage car. The game's clock is kinder than this: it starts after the loading and stops at the
delivery, so the player really has four seconds more than the margin shown.
"""

import traffic

MIN_MARGIN = 3.0     # seconds to spare with the slowest car, at least
MAX_SHARE = 0.92     # need / limit: above this a level is too tight to enjoy
MIN_SHARE = 0.5      # below this the clock never matters


class Figures:
    def __init__(self, plan, records):
        self.plan = plan
        slowest, fastest = records[0], records[-1]
        self.limit = float(plan.design["time"])
        empty = traffic.Level([], [], plan.stop_at)
        self.free_run = empty.full_throttle(slowest)[0].t
        model = plan.traffic
        self.careful = model.drive_carefully(slowest)
        self.careful_fast = model.drive_carefully(fastest)
        self.need = self.careful.t + traffic.UNLOADING
        self.margin = self.limit - self.need
        self.share = self.need / self.limit
        flat, times = model.full_throttle(slowest)
        self.flat = flat
        self.phases = []
        for i, c in enumerate(model.crossings):
            outcome = "clear"
            for (_, ci, _, what) in flat.events:
                if ci == i:
                    outcome = what
            best = None
            for v in model.vehicles:
                if v.loop != c.loop or times[i] is None:
                    continue
                for t in v.passing_times(c.loop_at, times[i] + 120.0):
                    gap = t - times[i]
                    if best is None or abs(gap) < abs(best[0]):
                        best = (gap, v.kind)
            kind = plan.loops[c.loop].kind
            self.phases.append((c.road_at, kind, best[0] if best else None, outcome))

    def problems(self):
        out = []
        n = self.plan.number
        for run, which in ((self.careful, "slowest"), (self.careful_fast, "fastest")):
            if run.crashed:
                out.append("level %d: the careful driver crashes with the %s car" % (n, which))
            elif not run.done:
                out.append("level %d: the careful driver never arrives with the %s car" % (n, which))
        if self.margin < MIN_MARGIN:
            out.append("level %d: %.1f s to spare, fewer than %.0f" % (n, self.margin, MIN_MARGIN))
        if self.share > MAX_SHARE:
            out.append("level %d: the delivery takes %.0f%% of the limit" % (n, self.share * 100))
        if self.share < MIN_SHARE:
            out.append("level %d: the delivery takes only %.0f%% of the limit" % (n, self.share * 100))
        return out


def phase_text(phases):
    words = []
    for at, kind, gap, outcome in phases:
        g = "-" if gap is None else "%+.1f s" % gap
        words.append("%d m %s %s %s" % (round(at), kind, g, outcome))
    return "; ".join(words)


def table(figures):
    lines = ["| level | road m | cars / trains | flat out s | careful s | need s | limit s | margin s | "
             "need / limit | crossings: where, what, gap, full-throttle outcome |",
             "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"]
    for f in figures:
        p = f.plan
        cars = sum(1 for v in p.vehicles if v.kind == "car")
        trains = sum(1 for v in p.vehicles if v.kind == "train")
        lines.append("| %d | %d | %d / %d | %.1f | %.1f | %.1f | %.0f | %.1f | %.2f | %s |" % (
            p.number, round(p.length), cars, trains, f.free_run, f.careful.t, f.need, f.limit, f.margin,
            f.share, phase_text(f.phases) or "none"))
    return "\n".join(lines)
