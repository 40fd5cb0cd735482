"""The driving levels as designed: one entry per level, in play order.

road     the player's road as moves (see shapes.py): "S" straight, "R"/"L" turn angle/radius
loops    crossing loops laid across a straight of the road (its index among the road's straights,
         counted from 0), crossing it `a` and `b` metres into that straight; `reach` and `corner`
         as in shapes.crossing_loop. Each vehicle has a speed (m/s), a `gap` (seconds after the
         player passes the loop's first crossing flat out that the vehicle's centre passes it;
         negative: before), a start `delay` (default 0.5 s), and a `skin` (cars: 0 sedan, 1 van,
         2 taxi, 3 bus) or a number of `wagons` (trains).
time     the time limit in seconds; storage the delivery bar's cells; pool: may come back at random
         once every level has been won.

The curve: a short straight first, then bends and the first crossing car, cars to smash at top
speed from level 3, the first train at level 7, and from there longer and more winding roads with
more, faster traffic, trains that come more often, and tighter limits.
"""

GARAGE_CARS = 28


def car(speed, gap, skin=0, delay=0.5):
    return dict(speed=speed, gap=gap, skin=skin, delay=delay)


def train(speed, gap, wagons=3, delay=0.5):
    return dict(speed=speed, gap=gap, wagons=wagons, delay=delay)


def cars(straight, a, b, *vehicles, **shape):
    return dict(kind="car", straight=straight, a=a, b=b, vehicles=list(vehicles), **shape)


def trains(straight, a, b, *vehicles, **shape):
    return dict(kind="train", straight=straight, a=a, b=b, vehicles=list(vehicles), **shape)


LEVELS = [
    dict(title="First delivery", tip="Hold to drive, let go to slow down", storage=3, time=18,
         road="S230"),
    dict(title="Round the bend", tip="Let go before a car, hold again after it", storage=3, time=26,
         road="S240 R60/50 S170",
         loops=[cars(1, 40, 100, car(8, 2.5))]),
    dict(title="Full speed ahead", tip="At top speed you push cars out of the way", storage=3, time=31,
         road="S300 L90/40 S200",
         loops=[cars(0, 190, 250, car(9, 0.0, skin=2))]),
    dict(title="Two streets", tip="Keep the finger down and stay at top speed", storage=3, time=37,
         road="S200 R90/35 S260 L90/35 S160",
         loops=[cars(1, 60, 130, car(10, 0.0)), cars(2, 30, 90, car(9, 1.5, skin=1))]),
    dict(title="Busy corner", tip="A slow car is a crash: only top speed wins", storage=3, time=44,
         road="S180 R45/60 S220 L90/40 S250 R45/60 S120",
         loops=[cars(1, 50, 120, car(10, 0.0), car(10, 3.0, skin=2)), cars(2, 60, 130, car(11, -0.3))]),
    dict(title="Zigzag town", tip="Short streets, quick turns", storage=3, time=43,
         road="S160 R90/30 S180 L90/30 S220 R90/30 S200",
         loops=[cars(1, 40, 110, car(11, 0.0, skin=1)), cars(2, 70, 150, car(11, 0.4), car(11, 4.0, skin=3)),
                cars(3, 60, 120, car(12, 1.0))]),
    dict(title="The first train", tip="Trains never give way: let go and let it pass", storage=3, time=45,
         road="S260 L45/50 S340 R45/50 S160",
         loops=[cars(0, 170, 230, car(10, 0.0)), trains(1, 80, 200, train(12, 0.0))]),
    dict(title="Rush hour", tip="Cars come in twos now", storage=3, time=46,
         road="S220 R90/40 S240 L60/50 S260 L30/60 S160",
         loops=[cars(0, 160, 200, car(12, 0.0), car(12, 0.9, skin=2)), cars(2, 60, 140, car(12, 0.2, skin=3)),
                cars(3, 40, 100, car(12, 2.0))]),
    dict(title="Rail and road", tip="Watch the barriers", storage=4, time=47,
         road="S200 R90/40 S300 L90/40 S280",
         loops=[cars(0, 150, 180, car(12, 0.0)), trains(1, 60, 180, train(13, 0.4)),
                cars(2, 90, 160, car(12, 0.0, skin=1))]),
    dict(title="Hill road", tip="Long bends hide the traffic", storage=4, time=52,
         road="S180 L30/80 S160 R75/45 S240 L45/60 S230 R45/60 S120",
         loops=[cars(2, 50, 110, car(13, 0.0), car(13, 2.5, skin=3)), trains(3, 50, 170, train(14, -0.5)),
                cars(1, 40, 100, car(12, 0.3))]),
    dict(title="Two trains", tip="A train on each side of town", storage=4, pool=True, time=54,
         road="S200 R90/40 S280 L90/40 S300 R45/60 S200",
         loops=[trains(1, 50, 170, train(13, 0.0)), cars(2, 60, 130, car(13, 0.0), car(13, 2.2, skin=2)),
                trains(3, 40, 120, train(14, 1.0))]),
    dict(title="Market day", tip="Buses are long: pass them at full speed", storage=4, time=47,
         road="S240 L90/35 S220 R90/35 S260 L90/35 S240",
         loops=[cars(0, 170, 220, car(13, 0.0, skin=3)), cars(1, 40, 110, car(13, 0.3), car(13, 3.0, skin=3)),
                cars(2, 60, 140, car(14, -0.2, skin=1)), cars(3, 50, 120, car(13, 0.5))]),
    dict(title="Railway yard", tip="Slow down early, then race away", storage=4, pool=True, time=52,
         road="S220 R60/50 S320 L60/50 S300 R30/70 S180",
         loops=[cars(0, 160, 200, car(13, 0.0)), trains(1, 60, 200, train(15, 0.0, wagons=4)),
                trains(2, 60, 180, train(14, -1.0)), cars(3, 40, 110, car(14, 0.0))]),
    dict(title="River road", tip="Long straights, fast cars", storage=4, pool=True, time=49,
         road="S260 L45/70 S300 R90/45 S260 L45/70 S280",
         loops=[cars(0, 170, 230, car(14, 0.0), car(14, 1.5)), cars(1, 60, 140, car(15, 0.2, skin=2)),
                trains(2, 60, 180, train(15, 0.5)), cars(3, 60, 140, car(15, 0.0, skin=1))]),
    dict(title="Old town", tip="Tight corners: keep your eyes open", storage=4, time=52,
         road="S170 R90/28 S150 L90/28 S200 R90/28 S180 L90/28 S220 R90/28 S160",
         loops=[cars(1, 40, 100, car(14, 0.0)), cars(2, 50, 130, car(14, 0.3, skin=3)),
                cars(3, 40, 120, car(15, 0.0), car(15, 2.5)), cars(4, 60, 150, car(15, -0.2, skin=2))]),
    dict(title="Level crossings", tip="Barriers down? Let go!", storage=4, pool=True, time=55,
         road="S220 R90/40 S300 L90/40 S320 R90/40 S260",
         loops=[cars(0, 160, 200, car(14, 0.0)), trains(1, 50, 170, train(16, 0.0)),
                trains(2, 60, 190, train(16, 0.8, wagons=4)), cars(3, 50, 130, car(15, 0.0, skin=1))]),
    dict(title="Ring road", tip="The long way round is still the fastest", storage=4, time=56,
         road="S200 L60/60 S260 R60/60 S240 R60/60 S260 L60/60 S200",
         loops=[cars(1, 50, 130, car(15, 0.0, skin=2)), cars(2, 50, 120, car(15, 0.0), car(15, 2.0, skin=3)),
                trains(3, 60, 180, train(16, -0.5)), cars(4, 40, 110, car(16, 0.3))]),
    dict(title="Factory gates", tip="Vans everywhere", storage=4, pool=True, time=51,
         road="S230 R90/35 S260 L90/35 S280 R90/35 S240 L45/60 S200",
         loops=[cars(0, 170, 210, car(15, 0.0, skin=1)), cars(1, 50, 120, car(15, 0.2, skin=1), car(15, 2.8, skin=1)),
                trains(2, 50, 170, train(17, 0.0)), cars(3, 50, 130, car(16, 0.0, skin=1)),
                cars(4, 40, 100, car(16, 1.0, skin=1))]),
    dict(title="Night shift", tip="Trains run late tonight", storage=5, pool=True, time=58,
         road="S220 L90/40 S300 R90/40 S320 L60/55 S280 R60/55 S160",
         loops=[cars(0, 150, 200, car(15, 0.0)), trains(1, 50, 170, train(17, 0.2)),
                trains(2, 60, 200, train(18, -0.6, wagons=4)), cars(3, 60, 140, car(16, 0.0), car(16, 2.0, skin=2)),
                cars(4, 40, 100, car(16, 0.5))]),
    dict(title="Harbour", tip="Full speed past the buses, easy past the trains", storage=5, time=59,
         road="S250 R45/70 S300 L90/40 S280 R90/40 S300 L45/70 S180",
         loops=[cars(0, 170, 230, car(16, 0.0, skin=3)), trains(1, 60, 180, train(18, 0.0)),
                cars(2, 50, 130, car(16, 0.0), car(16, 1.8, skin=3)), trains(3, 60, 200, train(18, 0.4, wagons=4)),
                cars(4, 40, 110, car(17, 0.0))]),
    dict(title="Stop and go", tip="Two trains close together: time it well", storage=5, pool=True, time=52,
         road="S200 R90/40 S420 L90/40 S300 R90/40 S240",
         loops=[cars(0, 150, 180, car(16, 0.0)), trains(1, 40, 150, train(18, 0.0)),
                trains(1, 260, 380, train(17, 1.0)), cars(2, 60, 140, car(17, 0.0, skin=2)),
                cars(3, 40, 110, car(17, 0.0), car(17, 2.0, skin=1))]),
    dict(title="Snake road", tip="Bend after bend after bend", storage=5, time=53,
         road="S180 R60/35 S140 L120/35 S160 R120/35 S180 L60/35 S240 R90/40 S260",
         loops=[cars(0, 130, 160, car(16, 0.0)), cars(2, 40, 100, car(17, 0.0, skin=2)),
                cars(4, 60, 140, car(17, 0.3), car(17, 2.4, skin=3)), trains(5, 50, 170, train(19, 0.0))]),
    dict(title="City centre", tip="Every street is busy", storage=5, pool=True, time=56,
         road="S230 L90/35 S240 R90/35 S260 L90/35 S260 R90/35 S240 L90/35 S180",
         loops=[cars(0, 160, 210, car(17, 0.0), car(17, 1.2, skin=2)), cars(1, 50, 120, car(17, 0.0, skin=3)),
                cars(2, 50, 130, car(18, 0.2), car(18, 2.6, skin=1)), trains(3, 60, 180, train(19, 0.0)),
                cars(4, 40, 120, car(18, 0.0, skin=2)), cars(5, 40, 100, car(18, 1.0))]),
    dict(title="Express line", tip="Fast trains: let go in good time", storage=5, pool=True, time=57,
         road="S220 R90/40 S320 L90/40 S340 R90/40 S300 L45/60 S180",
         loops=[cars(0, 160, 200, car(17, 0.0)), trains(1, 50, 180, train(21, 0.0, wagons=4)),
                cars(2, 50, 120, car(18, 0.0, skin=1)), trains(2, 200, 310, train(20, 0.6)),
                trains(3, 60, 200, train(21, -0.4, wagons=4)), cars(4, 40, 110, car(18, 0.0))]),
    dict(title="Mountain pass", tip="Hairpins and crossings: stay sharp", storage=5, time=57,
         road="S200 L45/50 S200 R135/40 S220 L135/40 S260 R45/50 S260 L90/40 S200",
         loops=[cars(0, 140, 170, car(18, 0.0)), cars(2, 60, 130, car(18, 0.3, skin=2)),
                trains(3, 60, 180, train(20, 0.0)), cars(4, 50, 130, car(19, 0.0), car(19, 2.2, skin=3)),
                cars(5, 40, 110, car(19, 0.0, skin=1))]),
    dict(title="Grand tour", tip="A long road with a little of everything", storage=6, pool=True, time=66,
         road="S240 R90/40 S300 L90/40 S320 R60/55 S280 L60/55 S300 R90/40 S200",
         loops=[cars(0, 170, 220, car(18, 0.0), car(18, 1.4, skin=2)), trains(1, 50, 170, train(21, 0.0)),
                cars(2, 60, 140, car(19, 0.0, skin=3)), trains(3, 60, 190, train(22, 0.5, wagons=4)),
                cars(4, 50, 130, car(19, 0.2), car(19, 2.5, skin=1)), cars(5, 40, 110, car(20, 0.0))]),
    dict(title="Crossroads", tip="Cars from every side", storage=6, time=51,
         road="S230 L90/35 S300 R90/35 S300 L90/35 S300 R90/35 S260",
         loops=[cars(0, 160, 210, car(19, 0.0)), cars(1, 40, 100, car(19, 0.0, skin=2)),
                cars(1, 180, 250, car(19, 0.5, skin=3)), cars(2, 50, 120, car(20, 0.0), car(20, 1.6)),
                trains(3, 60, 190, train(22, 0.0)), cars(4, 50, 130, car(20, 0.0, skin=1))]),
    dict(title="Freight corridor", tip="Long trains, short nerves", storage=6, pool=True, time=58,
         road="S220 R90/40 S360 L90/40 S340 R90/40 S320 L45/60 S220",
         loops=[cars(0, 160, 200, car(19, 0.0)), trains(1, 50, 170, train(22, 0.0, wagons=5)),
                trains(1, 240, 340, train(21, 1.2, wagons=4)), trains(2, 60, 200, train(23, -0.3, wagons=5)),
                cars(3, 60, 140, car(20, 0.0, skin=3), car(20, 2.0, skin=2)), cars(4, 40, 120, car(20, 0.0))]),
    dict(title="Rainy avenue", tip="Keep calm and keep going", storage=6, time=62,
         road="S260 L60/55 S300 R90/40 S300 L90/40 S300 R60/55 S280 L30/80 S160",
         loops=[cars(0, 170, 230, car(20, 0.0), car(20, 1.3, skin=1)), trains(1, 60, 190, train(23, 0.0)),
                cars(2, 50, 130, car(20, 0.0, skin=2)), trains(3, 60, 190, train(23, 0.6, wagons=4)),
                cars(4, 50, 130, car(20, 0.0, skin=3), car(20, 2.4)), cars(5, 40, 110, car(20, 0.5))]),
    dict(title="Delivery champion", tip="The hardest road in town", storage=6, pool=True, time=66,
         road="S240 R90/40 S340 L90/40 S320 R90/40 S340 L90/40 S300 R45/60 S200",
         loops=[cars(0, 170, 220, car(20, 0.0), car(20, 1.2, skin=2)), trains(1, 50, 180, train(24, 0.0, wagons=4)),
                cars(1, 250, 310, car(20, 0.0, skin=3)), trains(2, 60, 200, train(25, 0.4, wagons=5)),
                cars(3, 50, 130, car(20, 0.0), car(20, 1.8, skin=1)), trains(4, 60, 190, train(25, -0.5)),
                cars(5, 40, 120, car(20, 0.0))]),
]
