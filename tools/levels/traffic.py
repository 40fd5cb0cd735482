"""How a level plays out in time, worked out without the game: the player's speed model, the
crossing traffic going round its loops, who meets whom at each crossing, and a simple driver who
holds the finger down unless that would end in a crash.

Time runs from the first touch. The traffic moves from then on (after each vehicle's own start
delay); the car stands for the loading wait and then accelerates. Everything steps at the game's
physics step.
"""

import math

STEP = 0.02
LOADING = 2.0      # the loading wait before the car may move
UNLOADING = 2.0    # the stop at the delivery point before the win

# Sizes used for contact: the player's car, and the crossing vehicles by skin (sedan, van, taxi,
# bus) with a little room for the models' bumpers.
CAR_LENGTH, CAR_WIDTH = 4.2, 1.9
SKIN_LENGTHS = (4.8, 5.6, 4.8, 11.0)
TRAFFIC_WIDTH = 2.2
LOCO_LENGTH, WAGON_PITCH = 13.0, 13.0
CONTACT_MARGIN = 0.5


class SpeedRecord:
    def __init__(self, slow, super_end, fast, change_slow, change_fast):
        self.slow, self.super_end, self.fast = slow, super_end, fast
        self.change_slow, self.change_fast = change_slow, change_fast

    @classmethod
    def from_doc(cls, d):
        return cls(d["playerSlowSpeed"], d["playerSuperEndSpeed"], d["playerFastSpeed"],
                   d["playerChangeSlowSpeedTime"], d["playerChangeFastSpeedTime"])


class Drive:
    """The player's speed: a hold accelerates to the top speed along an out-circ curve, a release
    slows to the slow speed along an in-quad curve; a request for the state already running is
    ignored, and so is one that would not change a held speed."""

    def __init__(self, record):
        self.rec = record
        self.state = "stay"
        self.speed = self.target = record.slow
        self.tween = None  # (from, to, duration, elapsed, ease)

    def copy(self):
        d = Drive.__new__(Drive)
        d.rec, d.state, d.speed, d.target, d.tween = self.rec, self.state, self.speed, self.target, self.tween
        return d

    def request(self, change):
        if change == self.state:
            return
        if self.state == "stay":
            if change == "sub" and self.target <= self.rec.slow:
                return
            if change == "add" and self.target >= self.rec.fast:
                return
        self.state = change
        if change == "add":
            self.target = self.rec.fast
            self.tween = (self.speed, self.target, self.rec.change_fast, 0.0, "out_circ")
        else:
            self.target = self.rec.slow
            self.tween = (self.speed, self.target, self.rec.change_slow, 0.0, "in_quad")

    def advance(self, dt):
        if self.tween is None:
            return
        v0, v1, duration, elapsed, ease = self.tween
        elapsed += dt
        if elapsed >= duration:
            self.speed = v1
            self.state = "stay"
            self.tween = None
            return
        u = elapsed / duration
        f = math.sqrt(1.0 - (u - 1.0) ** 2) if ease == "out_circ" else u * u
        self.speed = v0 + (v1 - v0) * f
        self.tween = (v0, v1, duration, elapsed, ease)

    def smash(self):
        """A crossing car flung at top speed: the car goes on at slow + super-end speed."""
        self.tween = None
        self.state = "stay"
        self.speed = self.target = self.rec.slow + self.rec.super_end


class Vehicle:
    """One crossing car or train on a loop of `loop_length` metres, starting `offset` metres along
    the loop after `delay` seconds and going round at `speed`."""

    def __init__(self, kind, loop, loop_length, speed, offset, delay, skin=0, wagons=0):
        self.kind, self.loop, self.loop_length = kind, loop, loop_length
        self.speed, self.offset, self.delay = speed, offset, delay
        self.skin, self.wagons = skin, wagons
        if kind == "car":
            self.ahead = self.behind = SKIN_LENGTHS[skin] / 2.0
        else:
            self.ahead = LOCO_LENGTH / 2.0
            self.behind = LOCO_LENGTH / 2.0 + WAGON_PITCH * wagons

    def position(self, t):
        return (self.offset + self.speed * max(0.0, t - self.delay)) % self.loop_length

    def covers(self, t, at):
        """Whether the vehicle's body (with the player's half width) is over the loop distance `at`."""
        ahead = (at - self.position(t)) % self.loop_length
        reach_ahead = self.ahead + CAR_WIDTH / 2.0 + CONTACT_MARGIN
        reach_behind = self.behind + CAR_WIDTH / 2.0 + CONTACT_MARGIN
        return ahead <= reach_ahead or ahead >= self.loop_length - reach_behind

    def passing_times(self, at, until):
        """Times at which the vehicle's centre passes loop distance `at`, up to `until`."""
        first = self.delay + ((at - self.offset) % self.loop_length) / self.speed
        lap = self.loop_length / self.speed
        times = []
        t = first
        while t <= until:
            times.append(t)
            t += lap
        return times


class Crossing:
    def __init__(self, road_at, loop, loop_at, angle):
        self.road_at, self.loop, self.loop_at, self.angle = road_at, loop, loop_at, angle


class Run:
    """One attempt: the player's distance, speed and time, and the traffic it has flung away."""

    def __init__(self, record, stop_at):
        self.drive = Drive(record)
        self.t = 0.0
        self.s = 0.0
        self.stop_at = stop_at
        self.flung = set()
        self.events = []  # (time, crossing index, vehicle index, "smash" or "crash")
        self.done = False
        self.crashed = False

    def copy(self):
        r = Run.__new__(Run)
        r.drive, r.t, r.s, r.stop_at = self.drive.copy(), self.t, self.s, self.stop_at
        r.flung, r.events, r.done, r.crashed = set(self.flung), list(self.events), self.done, self.crashed
        return r


class Level:
    """The traffic of one level as the player meets it."""

    def __init__(self, crossings, vehicles, stop_at):
        self.crossings = sorted(crossings, key=lambda c: c.road_at)
        self.vehicles = vehicles
        self.stop_at = stop_at
        reach = CAR_LENGTH / 2.0 + TRAFFIC_WIDTH / 2.0 + CONTACT_MARGIN
        self._zones = [(c.road_at - reach, c.road_at + reach) for c in self.crossings]
        self._by_loop = {}
        for i, v in enumerate(vehicles):
            self._by_loop.setdefault(v.loop, []).append(i)

    def step(self, run, hold):
        """One physics step with the finger down (hold) or up."""
        if run.done:
            return
        if run.t >= LOADING - 1e-9:
            run.drive.request("add" if hold else "sub")
            run.drive.advance(STEP)
            run.s += run.drive.speed * STEP
        run.t += STEP
        if run.s >= run.stop_at:
            run.done = True
            return
        for ci, (lo, hi) in enumerate(self._zones):
            if lo <= run.s <= hi:
                c = self.crossings[ci]
                for vi in self._by_loop.get(c.loop, ()):
                    if vi in run.flung:
                        continue
                    v = self.vehicles[vi]
                    if not v.covers(run.t, c.loop_at):
                        continue
                    if v.kind == "car" and run.drive.speed >= run.drive.rec.fast:
                        run.flung.add(vi)
                        run.drive.smash()
                        run.events.append((run.t, ci, vi, "smash"))
                    else:
                        run.events.append((run.t, ci, vi, "crash"))
                        run.crashed = True
                        run.done = True
                        return

    def full_throttle(self, record, limit=600.0):
        """The finger held from the first touch to the end. A crash is noted and driven through (that
        vehicle is then left out) to see the later crossings. Gives the run and the time at which it
        reached each crossing's centre."""
        run = Run(record, self.stop_at)
        times = [None] * len(self.crossings)
        while not run.done and run.t < limit:
            self.step(run, True)
            if run.crashed:
                run.crashed = run.done = False
                run.flung.add(run.events[-1][2])
            for i, c in enumerate(self.crossings):
                if times[i] is None and run.s >= c.road_at:
                    times[i] = run.t
        return run, times

    def _safe_if_held(self, run, limit):
        probe = run.copy()
        while not probe.done and probe.t < limit:
            self.step(probe, True)
        return probe.done and not probe.crashed

    def drive_carefully(self, record, limit=600.0):
        """A driver who holds the finger down whenever holding it from now on to the end would bring
        the car through safely, and lets go otherwise. Once holding is safe it stays safe: the run
        from then on is the one that was foreseen."""
        run = Run(record, self.stop_at)
        safe = False
        while not run.done and run.t < limit:
            if not safe:
                safe = self._safe_if_held(run, limit)
            self.step(run, safe)
        return run
