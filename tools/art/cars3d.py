"""The 28 player cars as 3-D models, one function per garage level, after the garage pictures
(tools/art/cars.py): the same body shapes, paints, accents and special pieces, plainer at level 1
and flashier towards level 28. Built with vehicle.Vehicle in the game's axes, nose towards +z."""

import solid
from vehicle import CHROME, GLASS, HEADLAMP, TAIL, TYRE, Vehicle, Wheels

INK = "#2b3553"
WHITE = "#f6f8fb"
GOLD = "#ffcf3a"
DARK = "#3b4258"


def outline(L, nose, hood, belt_front, belt_rear, belt, deck, tail, nose_run=0.35, tail_run=0.2):
    """The lower body's top from the nose to the tail: nose face up to `nose`, the bonnet rising to
    the belt at `belt_front`, the flat belt (where the greenhouse stands) to `belt_rear`, the deck
    falling to `deck` and the tail face down from `tail`."""
    h = L / 2
    pts = [(h, nose), (h - nose_run, hood)]
    if belt_front < h - nose_run - 1e-6:
        pts.append((belt_front, belt))
    pts.append((belt_rear, belt))
    if -h + tail_run < belt_rear - 1e-6:
        pts.append((-h + tail_run, deck))
    pts.append((-h, tail))
    return pts


def stripes(cuts, base, colours):
    """Side pieces: cut along `cuts` (lines a*z + b*y = c), coloured by `colours(z, y)` or `base`."""
    return (cuts, lambda z, y: colours(z, y) or base)


def band_stripe(lo, hi, colour):
    """A horizontal stripe: (cuts, colour function) for a band's side faces."""
    return stripes([(0, 1, lo), (0, 1, hi)], None, lambda z, y: colour if lo < y < hi else None)


def diagonal(base, specs, slope=0.9):
    """Slanted stripes: specs of (z at the band's foot, width, colour); lines z + slope*y = c."""
    cuts = []
    for z, w, _ in specs:
        cuts += [(1, slope, z), (1, slope, z + w)]

    def colour(z, y):
        for z0, w, c in specs:
            if z0 < z + slope * y < z0 + w:
                return c
        return base

    return (cuts, colour)


def _sedan(L, W, r, paint, belt=0.86, cabin=(-0.9, 0.75), roof=1.42, nose=0.62, hood=0.8, deck=0.84,
           tail=0.78, bottom=0.24, axles=None, wheels=None, bands=None, rake=(0.5, 0.4), width=None,
           roof_colour=None, pillars=None, lamp=None, frame=None, glass=GLASS):
    axles = axles or [L / 2 - 0.82, -L / 2 + 0.82]
    v = Vehicle(L, W, bottom, outline(L, nose, hood, cabin[1], cabin[0], belt, deck, tail), axles, paint,
                wheels or Wheels(radius=r), bands, lamp_height=lamp or (nose + bottom) / 2 + 0.08)
    v.cabin = dict(z0=cabin[0], z1=cabin[1], belt=belt, roof=roof, front_rake=rake[0], rear_rake=rake[1],
                   width=width or W - 0.22, roof_colour=roof_colour, glass=glass,
                   pillars=[(cabin[0] + cabin[1]) / 2 - 0.05] if pillars is None else pillars, frame=frame)
    return v


def finish(v, house=True):
    if house and getattr(v, "cabin", None):
        v.house(**v.cabin)
    return v.build()


# Levels 1 to 7: plain and small ------------------------------------------------------------------


def car01():
    """Soapbox: a wooden crate on wooden wheels, a plank seat back, a red pennant."""
    wood, plank = "#e2ad6a", "#c98a4b"
    v = Vehicle(2.8, 1.4, 0.3, [(1.4, 0.62), (0.9, 0.78), (-1.4, 0.78)], [0.85, -0.85], wood,
                Wheels(radius=0.3, width=0.16, tyre="#7a4f2a", rim=wood, sides=8),
                bands=[(0.7, wood, band_stripe(0.5, 0.56, "#b57a38")), (99, wood, None)], lamp_height=0.5)
    v.front_lamps = (HEADLAMP, 0.18)
    v.rear_lamps = (TAIL, 0.14)
    v.block((0, 0, -0.95), (0.9, 0.55, 0.12), plank, on=0.78)
    v.block((0, 0, -0.55), (0.8, 0.1, 0.55), "#b57a38", on=0.78)
    v.block((0, 0, 0.35), (0.06, 0.32, 0.06), DARK, on=0.78)
    v.s.box((0, 1.14, 0.35), (0.42, 0.05, 0.05), DARK)
    v.block((0.5, 0, -1.22), (0.04, 0.9, 0.04), DARK, on=0.78)
    v.s.prism([(-1.22, 1.42), (-0.98, 1.54), (-1.22, 1.66)], 0.51, 0.53, "#ff6b5b", lambda a, b, n: "#ff6b5b")
    return finish(v)


def car02():
    """Pocket Mini: a tall round little mint car."""
    v = _sedan(2.9, 1.6, 0.3, "#5fd3a8", belt=0.82, cabin=(-1.2, 0.45), roof=1.5, nose=0.6, hood=0.74,
               deck=0.82, tail=0.8, rake=(0.32, 0.12), bottom=0.22, axles=[0.92, -0.92], pillars=[])
    v.wheels.rim, v.wheels.width = "#e9eef5", 0.22
    v.face_colour["rear"] = "#4fbf96"
    return finish(v)


def car03():
    """Bubble Hatch: a pink hatchback with a white waist line."""
    v = _sedan(3.5, 1.7, 0.32, "#ff7b8f", belt=0.86, cabin=(-1.5, 0.5), roof=1.45, nose=0.62, hood=0.78,
               deck=0.86, tail=0.84, rake=(0.42, 0.1), axles=[1.08, -1.1],
               bands=[(0.76, "#ff7b8f", None), (99, "#ff7b8f", band_stripe(0.78, 0.83, WHITE))])
    return finish(v)


def car04():
    """City Taxi: yellow, a chequered band and the lit sign on the roof."""
    y = "#ffc933"
    chk = ([(0, 1, 0.8), (0, 1, 0.87)] + [(1, 0, -1.6 + 0.4 * i, (-9, 9, 0.8, 0.87)) for i in range(1, 8)],
           lambda z, yy: (INK if int((z + 1.6) / 0.4) % 2 == 0 else WHITE) if 0.8 < yy < 0.87 else y)
    v = _sedan(4.2, 1.85, 0.34, y, belt=0.92, cabin=(-1.1, 0.75), roof=1.48,
               bands=[(0.78, y, None), (99, y, chk)])
    v.block((0, 0, -0.25), (0.6, 0.24, 0.3), [WHITE, WHITE, "#ff9a2e", WHITE, WHITE, WHITE], on=1.48)
    return finish(v)


def car05():
    """Parcel Van: a tall blue box van with a white stripe and a parcel on its side."""
    b = "#3f8cf0"
    L = 4.6
    out = [(L / 2, 0.78), (L / 2 - 0.3, 1.0), (L / 2 - 0.95, 1.95), (L / 2 - 1.1, 2.1), (-L / 2, 2.1)]
    side = ([(1, 0, -1.4), (1, 0, 0.1), (0, 1, 1.0, (-1.4, 0.1, 0, 9)), (0, 1, 1.7, (-1.4, 0.1, 0, 9)),
             (1, 0, 1.35), (0, 1, 1.3, (1.35, 9, 0, 9))],
            lambda z, y: WHITE if 0.5 < y < 0.62 else "#e2ad6a" if (-1.4 < z < 0.1 and 1.0 < y < 1.7) else
            GLASS if (z > 1.35 and y > 1.3 and y < 1.95) else b)
    v = Vehicle(L, 1.95, 0.28, out, [1.45, -1.4], b, Wheels(radius=0.38), [(0.9, b, band_stripe(0.5, 0.62, WHITE)),
                                                                          (99, b, side)], lamp_height=0.62)
    v.glass_edges = [(1.2, 2.0)]
    v.face_colour["rear"] = "#2a64bd"
    return finish(v)


def car06():
    """Beach Buggy: an open lime buggy with a white roll cage and chunky wheels."""
    g = "#9ad93a"
    v = Vehicle(3.4, 1.8, 0.4, [(1.7, 0.8), (1.3, 0.95), (0.65, 1.0), (-1.2, 1.0), (-1.7, 0.9)], [1.05, -1.05], g,
                Wheels(radius=0.42, width=0.32, rim="#c3cbd8"),
                [(0.96, g, band_stripe(0.9, 0.95, "#ff9a2e")), (99, g, None)], lamp_height=0.65)
    v.front_lamps = (HEADLAMP, 0.25)
    v.block((0, 0, -0.45), (0.55, 0.1, 0.5), "#4a5472", on=1.0)
    v.block((0, 0, -0.78), (0.55, 0.55, 0.12), "#4a5472", on=1.0)
    for x, outer in ((-0.75, "-x"), (0.75, "+x")):
        v.block((x, 0, -0.95), (0.06, 0.8, 0.06), "#e9eef5", on=1.0, faces=(outer, "+z", "-z"))
        v.block((x, 0, 0.5), (0.06, 0.8, 0.06), "#e9eef5", on=1.0, faces=(outer, "+z", "-z"))
        v.s.box((x, 1.83, -0.22), (0.06, 0.06, 1.52), "#e9eef5", faces=("+x", "-x", "+y", "+z", "-z"))
    v.s.box((0, 1.83, -0.95), (1.44, 0.06, 0.06), "#e9eef5", faces=("+y", "+z", "-z"))
    v.s.box((0, 1.83, 0.5), (1.44, 0.06, 0.06), "#e9eef5", faces=("+y", "+z", "-z"))
    return finish(v)


def car07():
    """Retro Coupe: teal with a cream roof, a chrome waist line and white-wall tyres."""
    t = "#36c2c4"
    v = _sedan(4.3, 1.85, 0.33, t, belt=0.86, cabin=(-1.0, 0.6), roof=1.38, roof_colour="#fffaf0",
               frame="#fffaf0", bands=[(0.78, t, None), (99, t, band_stripe(0.79, 0.83, CHROME))], tail=0.8)
    v.wheels.rim, v.wheels.tyre = WHITE, "#2b3048"
    v.grille = 0.6
    return finish(v)


# Levels 8 to 14 ----------------------------------------------------------------------------------


def car08():
    """Family Wagon: red with wood side panels and suitcases on the roof rack."""
    red, wood = "#d2485f", "#c98a4b"
    L = 4.6
    v = Vehicle(L, 1.9, 0.24, outline(L, 0.66, 0.82, 0.75, -2.18, 0.9, 0.9, 0.9, tail_run=0.12), [1.45, -1.45],
                red, Wheels(radius=0.34), [(0.78, red, None), (99, red, band_stripe(0.78, 0.9, wood))],
                lamp_height=0.58)
    v.cabin = dict(z0=-2.18, z1=0.75, belt=0.9, roof=1.55, front_rake=0.5, rear_rake=0.06, width=1.68,
                   roof_colour=red, glass=GLASS, pillars=[-0.1, -1.2], frame=None)
    v.block((0.05, 0, -0.9), (0.7, 0.3, 0.5), "#ff9a2e", on=1.55)
    v.block((0.0, 0, -0.2), (0.6, 0.24, 0.45), "#3fbfa0", on=1.55)
    v.cabin["roof_colour"] = red
    return finish(v)


def car09():
    """Rally Hatch: white with red and blue slanted stripes, a blue roof spoiler and red mud flaps."""
    w = "#f4f6fb"
    stripe = diagonal(w, [(-0.1, 0.25, "#f2554b"), (0.25, 0.13, "#3a92ee")], slope=0.6)
    v = _sedan(3.7, 1.8, 0.34, w, belt=0.88, cabin=(-1.55, 0.55), roof=1.45, rake=(0.42, 0.12), tail=0.86,
               deck=0.88, axles=[1.15, -1.15], bands=[(0.8, w, stripe), (99, w, stripe)])
    v.block((0, 0, -1.45), (1.4, 0.06, 0.3), "#3a92ee", on=1.45)
    for x in (-0.8, 0.8):
        v.s.box((x, 0.3, -1.68), (0.2, 0.34, 0.04), "#f2554b")
    v.front_lamps = (HEADLAMP, 0.4)
    return finish(v)


def car10():
    """Pickup Truck: orange-red cab and bed with a crate and a blue drum in the back."""
    o = "#ef5a3a"
    L = 4.9
    v = Vehicle(L, 1.95, 0.34, [(L / 2, 0.86), (L / 2 - 0.3, 1.04), (0.3, 1.04), (-0.75, 1.04), (-L / 2, 1.04)],
                [1.55, -1.45], o, Wheels(radius=0.42, rim=CHROME),
                [(0.92, o, None), (99, o, band_stripe(0.93, 0.98, WHITE))], lamp_height=0.72)
    v.cabin = dict(z0=-0.75, z1=0.3, belt=1.04, roof=1.78, front_rake=0.4, rear_rake=0.02, width=1.8,
                   roof_colour=o, glass=GLASS, pillars=[], frame=None)
    v.block((0.3, 0, -1.6), (0.7, 0.55, 0.6), "#e2ad6a", on=1.04)
    v.block((-0.35, 0, -1.25), (0.5, 0.45, 0.5), "#3a92ee", on=1.04)
    v.face_colour["top"] = "#b83a22"
    v.grille = 0.7
    return finish(v)


def car11():
    """Muscle Car: long, low and purple with a white stripe and a ducktail spoiler."""
    p = "#8a4fe0"
    v = _sedan(4.7, 1.95, 0.36, p, belt=0.9, cabin=(-0.9, 0.45), roof=1.35, nose=0.66, hood=0.86, tail=0.86,
               deck=0.9, rake=(0.55, 0.45), bands=[(0.8, p, None), (99, p, band_stripe(0.82, 0.86, WHITE))])
    v.block((0, 0, -2.0), (1.6, 0.06, 0.25), "#6237b8", on=0.9)
    v.grille = 0.8
    return finish(v)


def car12():
    """Safari Jeep: sand with camouflage patches, roof lamps, a spare wheel and big tyres."""
    s = "#e6c07a"
    camo = ([(1, 0, -1.3), (1, 0, -0.7), (1, 0, 0.5), (1, 0, 1.1), (0, 1, 0.95), (0, 1, 1.2)],
            lambda z, y: "#8f9b4a" if ((-1.3 < z < -0.7) or (0.5 < z < 1.1)) and 0.95 < y < 1.2 else s)
    L = 4.2
    v = Vehicle(L, 1.95, 0.46, outline(L, 0.96, 1.12, 0.55, -2.1, 1.2, 1.2, 1.2, nose_run=0.15, tail_run=0.0),
                [1.3, -1.3], s, Wheels(radius=0.44, width=0.32, rim="#c3cbd8"),
                [(0.95, solid.shade(s, 0.85), None), (99, s, camo)], lamp_height=1.02)
    v.cabin = dict(z0=-2.1, z1=0.55, belt=1.2, roof=1.95, front_rake=0.2, rear_rake=0.0, width=1.8,
                   roof_colour=s, glass=GLASS, pillars=[-0.8], frame=None)
    for x in (-0.5, -0.17, 0.17, 0.5):
        v.block((x, 0, 0.0), (0.16, 0.14, 0.12), "#fff6b0", on=1.95)
    v.block((0, 1.05, -2.25), (0.6, 0.6, 0.3), TYRE, faces=("+x", "-x", "+y", "-y", "-z"))
    v.s.box((0, 1.05, -2.41), (0.3, 0.3, 0.02), "#c3cbd8", faces=("-z", "+x", "-x", "+y", "-y"))
    v.grille = 0.8
    return finish(v)


def car13():
    """Roadster: an open red two-seater with a white sweep and two dark seats."""
    r = "#e8304f"
    L = 4.2
    v = Vehicle(L, 1.8, 0.24, [(L / 2, 0.62), (L / 2 - 0.4, 0.8), (0.35, 0.88), (-1.6, 0.88), (-L / 2, 0.84)],
                [1.35, -1.3], r, Wheels(radius=0.33, rim=CHROME),
                [(0.76, r, None), (99, r, band_stripe(0.77, 0.82, WHITE))], lamp_height=0.52)
    for x in (-0.4, 0.4):
        v.block((x, 0, -0.4), (0.55, 0.12, 0.5), "#4a5472", on=0.88)
        v.block((x, 0, -0.72), (0.55, 0.5, 0.14), "#4a5472", on=0.88)
    v.s.prism([(0.3, 0.88), (0.38, 0.88), (0.16, 1.2), (0.08, 1.2)], -0.75, 0.75, GLASS,
              lambda a, b, n: None if n[1] < -0.5 else GLASS if abs(n[1]) < 0.9 else CHROME, cut_lo=True)
    v.stand(0.88, -0.75, 0.08, 0.75, 0.38)
    return finish(v)


def car14():
    """Police Cruiser: dark with white doors, a gold star and the red and blue light bar."""
    d = "#3b4258"
    doors = ([(1, 0, -0.85), (1, 0, 0.55)], lambda z, y: WHITE if -0.85 < z < 0.55 else d)
    v = _sedan(4.5, 1.9, 0.34, d, belt=0.9, cabin=(-1.0, 0.7), roof=1.48, frame=WHITE, roof_colour=WHITE,
               bands=[(0.5, d, None), (99, d, doors)])
    v.block((-0.32, 0, -0.2), (0.5, 0.14, 0.25), "#ff4d4d", on=1.48)
    v.block((0.32, 0, -0.2), (0.5, 0.14, 0.25), "#4da6ff", on=1.48)
    v.s.box((0, 0.32, 2.28), (1.6, 0.2, 0.06), "#4a5472", faces=("+z", "+y", "+x", "-x", "-y"))
    return finish(v)


# Levels 15 to 21 ---------------------------------------------------------------------------------


def car15():
    """Fire Engine: long and red, white band, silver lockers, a ladder on the roof and a beacon."""
    r = "#e53935"
    L = 7.2
    out = [(L / 2, 0.9), (L / 2 - 0.2, 1.35), (L / 2 - 0.6, 2.3), (L / 2 - 1.7, 2.35), (L / 2 - 1.7, 2.05),
           (-L / 2, 2.05)]
    box = (-9, 1.0, 1.35, 1.85)
    side = ([(0, 1, 1.35), (0, 1, 1.85), (1, 0, -3.2, box), (1, 0, -2.1, box), (1, 0, -1.95, box),
             (1, 0, -0.85, box), (1, 0, -0.7, box), (1, 0, 0.4, box), (1, 0, 1.95), (0, 1, 1.6, (1.95, 9, 0, 9))],
            lambda z, y: CHROME if (1.35 < y < 1.85 and (-3.2 < z < -2.1 or -1.95 < z < -0.85 or -0.7 < z < 0.4))
            else GLASS if (z > 1.95 and y > 1.6) else r)
    v = Vehicle(L, 2.3, 0.3, out, [2.3, -2.1], r, Wheels(radius=0.46, rim=CHROME),
                [(1.12, r, None), (1.27, WHITE, None), (99, r, side)], lamp_height=0.7)
    v.glass_edges = [(2.5, 3.5)]
    for x in (-0.55, 0.55):
        v.block((x, 0, -1.1), (0.08, 0.1, 4.4), "#e9eef5", on=2.05)
    for i in range(4):
        v.s.box((0, 2.2, -2.9 + i * 1.3), (1.02, 0.06, 0.06), "#e9eef5", faces=("+y", "+z", "-z"))
    v.block((0, 0, 1.9), (0.4, 0.2, 0.3), "#ff5a5a", on=2.35)
    v.grille = 1.0
    return finish(v)


def car16():
    """Monster Truck: a green pickup riding high on huge wheels, flames down its sides."""
    g = "#4cd13a"
    flames = ([(0, 1, 1.75), (0, 1, 2.1)] + [(1, 0.9, 0.2 + 0.3 * i, (-9, 9, 1.75, 2.1)) for i in range(7)],
              lambda z, y: ("#ffc12e" if int((z + 0.9 * y - 0.2) / 0.3) % 2 == 0 else "#ff6a2a")
              if (1.75 < y < 2.1 and z + 0.9 * y > 0.2 + (y - 1.75) * 1.5 + 1.6) else g)
    L = 4.6
    v = Vehicle(L, 2.0, 1.55, [(L / 2, 1.95), (L / 2 - 0.3, 2.2), (0.3, 2.2), (-0.9, 2.2), (-L / 2, 2.2)],
                [1.4, -1.4], g, Wheels(radius=0.75, width=0.5, rim=GOLD, tyre="#2b3048", sides=8),
                [(1.7, "#59627c", None), (99, g, flames)], lamp_height=1.9)
    v.cabin = dict(z0=-0.9, z1=0.3, belt=2.2, roof=2.85, front_rake=0.35, rear_rake=0.05, width=1.8,
                   roof_colour=g, glass=GLASS, pillars=[], frame=None)
    for x in (-0.4, 0.0, 0.4):
        v.block((x, 0, 0.05), (0.16, 0.14, 0.12), "#fff6b0", on=2.85)
    # The lifted frame between the wheels, under the body.
    v.s.box((0, 1.1, 0), (0.96, 0.9, 3.6), "#3b4258", faces=("+x", "-x", "-y", "+z", "-z"))
    return finish(v)


def car17():
    """Grand Tourer: long, low and blue over a dark sill, a white line along its flank."""
    b = "#2f5fd0"
    v = _sedan(4.9, 1.95, 0.36, b, belt=0.86, cabin=(-1.2, 0.5), roof=1.32, nose=0.6, hood=0.8, deck=0.86,
               tail=0.82, rake=(0.65, 0.55), bands=[(0.56, "#1c3a8c", None), (99, b, band_stripe(0.73, 0.76, WHITE))])
    v.wheels.rim = CHROME
    v.grille = 0.8
    return finish(v)


def car18():
    """Luxury Limo: a long black limousine with gold trim and gold wheels."""
    k = "#2f3446"
    v = _sedan(6.0, 1.95, 0.34, k, belt=0.88, cabin=(-1.95, 1.05), roof=1.45, rake=(0.55, 0.3),
               pillars=[0.1, -0.95], bands=[(0.76, k, None), (99, k, band_stripe(0.78, 0.81, GOLD))],
               axles=[2.05, -2.05], glass="#7d8fc0")
    v.wheels.rim = GOLD
    v.grille = 0.7
    return finish(v)


def car19():
    """Sports Coupe: a low yellow coupe with a black roof and bonnet panel and a rear wing."""
    y = "#ffd21f"
    v = _sedan(4.4, 1.95, 0.35, y, belt=0.8, cabin=(-0.85, 0.45), roof=1.22, nose=0.5, hood=0.72, deck=0.82,
               tail=0.8, rake=(0.6, 0.55), roof_colour=INK, frame=INK, glass="#6d86c6",
               bands=[(0.74, y, None), (99, y, diagonal(y, [(-0.2, 0.6, INK)], slope=1.0))], pillars=[])
    for x in (-0.7, 0.7):
        v.block((x, 0, -1.95), (0.08, 0.3, 0.1), INK, on=0.82)
    v.s.box((0, 1.15, -1.95), (1.8, 0.06, 0.36), INK)
    v.wheels.rim = DARK
    return finish(v)


def car20():
    """Rally Legend: blue with white and yellow slashes, a yellow roof wing, a lamp pod up front
    and yellow mud flaps."""
    b = "#2b7cf0"
    stripe = diagonal(b, [(-1.3, 0.5, WHITE), (-0.8, 0.2, "#ffc12e")], slope=0.8)
    v = _sedan(4.3, 1.9, 0.36, b, belt=0.9, cabin=(-1.2, 0.55), roof=1.5, rake=(0.48, 0.2),
               bands=[(0.8, b, stripe), (99, b, stripe)])
    v.block((0, 0, -1.05), (1.5, 0.07, 0.3), "#ffc12e", on=1.5)
    v.block((0, 0, 1.55), (1.0, 0.22, 0.2), DARK, on=0.8)
    for x in (-0.3, 0.0, 0.3):
        v.s.box((x, 0.91, 1.66), (0.2, 0.16, 0.02), HEADLAMP, faces=("+z",))
    for x in (-0.8, 0.8):
        v.s.box((x, 0.3, -1.83), (0.2, 0.36, 0.04), "#ffc12e")
    v.wheels.rim = WHITE
    return finish(v)


def car21():
    """Super GT: green over a dark sill with a dark and white slash and a tall rear wing."""
    g = "#1fd1a0"
    stripe = diagonal(g, [(-0.7, 0.35, INK), (-0.3, 0.12, WHITE)], slope=0.9)
    v = _sedan(4.6, 2.0, 0.36, g, belt=0.82, cabin=(-0.9, 0.45), roof=1.24, nose=0.5, hood=0.72, deck=0.84,
               tail=0.84, rake=(0.6, 0.5), glass="#5d6c96", bands=[(0.54, INK, None), (99, g, stripe)], pillars=[])
    for x in (-0.6, 0.6):
        v.block((x, 0, -2.0), (0.08, 0.5, 0.12), INK, on=0.84)
    v.s.box((0, 1.37, -2.0), (1.9, 0.06, 0.42), INK, faces=("+y", "-y", "+z", "-z"))
    for x in (-0.98, 0.98):
        v.s.box((x, 1.37, -2.0), (0.06, 0.26, 0.5), g)
    v.wheels.rim = "#c3cbd8"
    return finish(v)


# Levels 22 to 28: the flashy ones -----------------------------------------------------------------


def car22():
    """Hypercar: white with a neon cyan line, a dark wedge, a dark wing and neon wheels."""
    w = "#eef2ff"
    neon = "#5ff4ff"
    v = _sedan(4.6, 2.0, 0.36, w, belt=0.78, cabin=(-0.95, 0.55), roof=1.16, nose=0.46, hood=0.66, deck=0.82,
               tail=0.84, rake=(0.7, 0.6), glass="#3d4f8c", frame=INK, roof_colour=INK,
               bands=[(0.5, INK, None), (0.56, neon, None), (99, w, diagonal(w, [(0.1, 0.4, INK)], slope=1.2))],
               pillars=[])
    for x in (-0.6, 0.6):
        v.block((x, 0, -2.0), (0.08, 0.34, 0.1), INK, on=0.82)
    v.s.box((0, 1.19, -2.0), (1.9, 0.06, 0.36), INK)
    v.wheels.rim, v.wheels.tyre = neon, "#252f5a"
    v.front_lamps = (HEADLAMP, 0.5)
    v.rear_lamps = (TAIL, 0.5)
    return finish(v)


def car23():
    """Rocket Racer: a red racer with a bubble canopy, a white finned rocket on its back and a gold
    line."""
    r = "#f2443c"
    L = 4.6
    v = Vehicle(L, 1.9, 0.3, [(L / 2, 0.55), (L / 2 - 0.6, 0.78), (0.6, 0.86), (-0.3, 0.86), (-L / 2, 0.86)],
                [1.4, -1.45], r, Wheels(radius=0.36, rim=CHROME),
                [(0.8, r, None), (99, r, band_stripe(0.81, 0.84, "#ffc12e"))], lamp_height=0.45)
    v.cabin = dict(z0=-0.3, z1=0.6, belt=0.86, roof=1.3, front_rake=0.3, rear_rake=0.25, width=1.0,
                   roof_colour="#a8dcf5", glass="#86cdf2", pillars=[], frame="#a8dcf5")
    v.s.group = "rocket"
    v.stand(0.86, -0.3, -2.3, 0.3, -0.6)
    v.s.prism([(-2.3, 0.86), (-0.6, 0.86), (-0.6, 1.3), (-0.75, 1.45), (-2.3, 1.45)], -0.28, 0.28, CHROME,
              lambda a, b, n: None if n[1] < -0.5 else ("#f2554b" if n[0] > 0.5 else CHROME), cut_lo=True)
    v.s.box((0, 1.16, -2.35), (0.4, 0.36, 0.1), "#59627c", faces=("-z", "+x", "-x", "+y", "-y"))
    v.s.box((0, 1.16, -2.41), (0.24, 0.2, 0.02), "#ffc12e", faces=("-z",))
    v.fin([(-2.3, 1.45), (-1.5, 1.45), (-2.1, 2.05), (-2.4, 2.05)], -0.03, 0.03, WHITE, on=1.45)
    v.s.group = "body"
    return finish(v)


def car24():
    """Golden Cruiser: a long gold cruiser with a white roof, tail fins, chrome grille and gold
    wheels."""
    g = "#ffc933"
    v = _sedan(5.0, 2.0, 0.35, g, belt=0.86, cabin=(-0.95, 0.55), roof=1.42, roof_colour=WHITE, frame=WHITE,
               glass="#b99a5a", bands=[(0.76, "#e8a21c", None), (99, g, band_stripe(0.78, 0.81, WHITE))])
    for x in (-0.9, 0.9):
        v.fin([(-2.5, 0.86), (-1.3, 0.86), (-2.35, 1.18), (-2.5, 1.18)], x - 0.05, x + 0.05, g, on=0.86)
    v.wheels.rim = GOLD
    v.grille = 1.0
    return finish(v)


def car25():
    """Jet Streak: a silver jet on wheels with a pointed nose, a blue flank line, a blue tail fin,
    a canopy and neon wheels."""
    s = "#c9d3e6"
    L = 4.9
    v = Vehicle(L, 1.85, 0.34, [(L / 2, 0.5), (L / 2 - 0.9, 0.76), (0.55, 0.84), (-0.45, 0.84), (-L / 2, 0.84)],
                [1.45, -1.5], s, Wheels(radius=0.36, rim="#5fd8ff", tyre="#2b3553"),
                [(0.74, s, None), (99, s, band_stripe(0.75, 0.8, "#3a92ee"))], lamp_height=0.48)
    v.cabin = dict(z0=-0.45, z1=0.55, belt=0.84, roof=1.24, front_rake=0.45, rear_rake=0.2, width=1.1,
                   roof_colour="#5fa8ff", glass="#5fa8ff", pillars=[], frame="#5fa8ff")
    v.fin([(-2.45, 0.84), (-1.3, 0.84), (-2.1, 1.75), (-2.45, 1.75)], -0.05, 0.05, "#3a92ee", on=0.84)
    return finish(v)


def car26():
    """Thunderbolt: purple with a yellow lightning bolt, two lightning rods on the roof and
    electric-yellow wheels."""
    p = "#7b3cf0"
    bolt = ([(1, 0.6, -1.0), (1, 0.6, -0.2), (1, -0.6, 0.2), (1, -0.6, 1.1), (0, 1, 0.55), (0, 1, 0.88)],
            lambda z, y: "#ffe94a" if ((-1.0 < z + 0.6 * y < -0.2 or 0.2 < z - 0.6 * y < 1.1) and
                                       0.55 < y < 0.88) else p)
    v = _sedan(4.5, 1.95, 0.36, p, belt=0.88, cabin=(-1.0, 0.5), roof=1.38, rake=(0.55, 0.45),
               bands=[(0.78, p, bolt), (99, p, bolt)], glass="#7a8fff", pillars=[])
    for x in (-0.35, 0.35):
        v.block((x, 0, -0.5), (0.1, 0.45, 0.1), CHROME, on=1.38)
        v.s.box((x, 1.9, -0.5), (0.2, 0.14, 0.2), "#ffe94a")
    v.wheels.rim, v.wheels.tyre = "#ffe94a", "#1f2540"
    return finish(v)


def car27():
    """Comet X: an ice-blue streamliner fading to deep blue, an orange comet down its flank, a blue
    tail fin and neon wheels."""
    ice, deep = "#8fe6ff", "#3f4fe0"
    comet = ([(1, 0, -1.0), (1, 0, 0.2), (1, 0, 1.3), (0, 1, 0.6), (0, 1, 0.75)],
             lambda z, y: ("#ff8a3a" if z < 0.2 else "#ffc12e") if (-1.0 < z < 1.3 and 0.6 < y < 0.75) else None)
    v = _sedan(4.6, 1.95, 0.36, ice, belt=0.84, cabin=(-0.9, 0.55), roof=1.26, rake=(0.6, 0.55),
               nose=0.52, hood=0.74, glass="#9ab8ff", pillars=[],
               bands=[(0.78, deep, stripes(comet[0], deep, comet[1])), (99, ice, None)])
    v.fin([(-2.3, 0.84), (-1.5, 0.84), (-2.0, 1.6), (-2.3, 1.6)], -0.05, 0.05, deep, on=0.84)
    v.wheels.rim, v.wheels.tyre = "#5ff4ff", "#252f5a"
    v.front_lamps = (HEADLAMP, 0.4)
    return finish(v)


def car28():
    """Galaxy King: a deep violet cruiser spangled with stars, a gold crown on the roof, twin
    exhaust flames and gold wheels."""
    v_ = "#5a3cd0"
    star_cuts = []
    spots = [(-0.8, 0.52), (-0.1, 0.72), (0.7, 0.52)]
    for z, y in spots:
        star_cuts += [(1, 0, z, (-9, 9, y, y + 0.1)), (1, 0, z + 0.1, (-9, 9, y, y + 0.1))]

    def sky(z, y):
        for sz, sy in spots:
            if sz < z < sz + 0.1 and sy < y < sy + 0.1:
                return "#fff6b0"
        return v_

    rows = [(0, 1, y) for y in sorted({y for _, y in spots} | {y + 0.1 for _, y in spots})]
    neb = (rows + star_cuts, sky)
    v = _sedan(4.8, 2.0, 0.37, v_, belt=0.88, cabin=(-0.95, 0.5), roof=1.38, rake=(0.6, 0.5), glass="#c08aff",
               bands=[(0.46, "#2a1a7a", None), (99, v_, neb)], pillars=[])
    crown = [(-0.35, 1.38), (0.35, 1.38), (0.35, 1.72), (0.18, 1.56), (0.0, 1.76), (-0.18, 1.56), (-0.35, 1.72)]
    v.stand(1.38, -0.3, -0.35, 0.3, 0.35)
    v.s.prism(crown, -0.3, 0.3, GOLD, lambda a, b, n: None if n[1] < -0.5 else "#d08a10", cut_lo=True)
    for x in (-0.45, 0.45):
        v.s.box((x, 0.4, -2.5), (0.22, 0.16, 0.2), "#ff9cf2", faces=("-z", "+x", "-x", "+y", "-y"))
    v.wheels.rim, v.wheels.tyre = GOLD, "#1f2540"
    return finish(v)


CARS = [car01, car02, car03, car04, car05, car06, car07, car08, car09, car10, car11, car12, car13, car14,
        car15, car16, car17, car18, car19, car20, car21, car22, car23, car24, car25, car26, car27, car28]
