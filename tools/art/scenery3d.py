"""The driving mode's other models: the crossing cars, the train, houses, the delivery shop, trees,
the lamp post, the level-crossing barrier and the goods. Built with solid.Solid (and
vehicle.Vehicle for the road vehicles) in the game's axes, fronts towards +z, standing on y = 0."""

import math

import solid
from cars3d import INK, WHITE, _sedan, band_stripe, finish, stripes
from vehicle import CHROME, GLASS, HEADLAMP, TAIL, Vehicle, Wheels

# The front door of every building: the game's tests find a building's front by it.
DOOR = "#7a4f2a"
WALL_SHADE = 0.86
WINDOW = "#9fd3f0"
FRAME = "#f6f8fb"


# Crossing cars ------------------------------------------------------------------------------------


def traffic_sedan():
    """A plain grey-blue saloon with a silver waist line."""
    p = "#6f86b3"
    v = _sedan(4.4, 1.85, 0.34, p, belt=0.88, cabin=(-1.1, 0.65), roof=1.45, wheels=Wheels(radius=0.34, hub_size=0),
               bands=[(0.78, p, None), (99, p, band_stripe(0.8, 0.84, CHROME))])
    return finish(v)


def traffic_van():
    """A white delivery van with an orange stripe."""
    w = "#eef1f6"
    L = 4.8
    out = [(L / 2, 0.8), (L / 2 - 0.3, 1.02), (L / 2 - 1.0, 1.9), (L / 2 - 1.15, 2.05), (-L / 2, 2.05)]
    side = ([(0, 1, 0.62), (0, 1, 0.74), (1, 0, 1.3), (0, 1, 1.3, (1.3, 9, 0, 9))],
            lambda z, y: "#ff9a2e" if 0.62 < y < 0.74 else GLASS if (z > 1.3 and 1.3 < y < 1.9) else None)
    v = Vehicle(L, 1.95, 0.28, out, [1.5, -1.45], w, Wheels(radius=0.37),
                [(0.9, w, stripes(side[0][:2], w, side[1])), (99, w, stripes(side[0][2:], w, side[1]))],
                lamp_height=0.62)
    v.glass_edges = [(1.2, 2.1)]
    return finish(v)


def traffic_taxi():
    """A yellow cab with a black band and a roof sign."""
    y = "#ffc933"
    v = _sedan(4.4, 1.85, 0.34, y, belt=0.9, cabin=(-1.1, 0.7), roof=1.46, wheels=Wheels(radius=0.34, hub_size=0),
               bands=[(0.78, y, None), (99, y, band_stripe(0.8, 0.86, INK))])
    v.block((0, 0, -0.25), (0.6, 0.22, 0.3), WHITE, on=1.46)
    return finish(v)


def traffic_bus():
    """A red city bus with a long window band, a white roof and a destination board."""
    r = "#e04a3a"
    L = 11.0
    out = [(L / 2, 1.0), (L / 2 - 0.15, 3.05), (L / 2 - 0.45, 3.2), (-L / 2 + 0.3, 3.2), (-L / 2, 3.0)]
    pillars = [-4.6 + 2.3 * i for i in range(5)]
    win = ([(0, 1, 1.45), (0, 1, 2.75)] + [(1, 0, z + k, (-9, 9, 1.45, 2.75)) for z in pillars for k in (0, 0.15)],
           lambda z, y: None if (z + 4.6) % 2.3 < 0.15 or z < -4.6 else GLASS)
    v = Vehicle(L, 2.5, 0.3, out, [3.6, -3.3], r, Wheels(radius=0.48, width=0.32, hub_size=0),
                [(1.2, r, None), (1.45, WHITE, None), (2.75, r, win), (99, WHITE, None)], lamp_height=0.7)
    v.glass_edges = [(5.0, 5.6)]
    v.grille = 1.0
    return finish(v)


# The train ----------------------------------------------------------------------------------------


def _bogie(s, z, width, r=0.45):
    """Two axles of small wheels under a dark frame, centred on z."""
    for dz in (-0.8, 0.8):
        for sign in (1, -1):
            x1 = sign * (width / 2 - 0.1)
            x0 = x1 - sign * 0.2
            s.group = "wheels"
            s.cylinder_x((z + dz, r), r, min(x0, x1), max(x0, x1), 8, "#2a2f40", "#353b50", hub="#8e9bb3",
                         hub_radius=r * 0.55, outer=sign)
            s.group = "body"


def train_loco():
    """A diesel locomotive: a long green body with a yellow nose band, a cab at the front with its
    windscreen, roof vents, and two bogies."""
    g, y = "#2f8f5b", "#ffc933"
    L, W = 14.0, 3.0
    s = solid.Solid(0.015)
    s.box((0, 1.075, 0), (W - 0.5, 0.25, L - 1.0), INK, faces=("+x", "-x", "+z", "-z"))
    for z in (L / 2 - 2.5, -L / 2 + 2.5):
        _bogie(s, z, W - 0.3)
    body = [(L / 2, 1.2), (L / 2, 2.8), (L / 2 - 0.4, 3.8), (-L / 2, 3.8), (-L / 2, 1.2)]

    def side(z, yy):
        if z > L / 2 - 2.4 and 2.5 < yy < 3.3:
            return GLASS
        if 1.6 < yy < 1.85:
            return y
        return g

    def edges(a, b, n):
        if n[1] < -0.5:
            return INK
        if n[0] > 0.7:  # the nose: a windscreen over a yellow face
            if a[1] > 2.7 and b[1] > 2.7:
                return [(-W / 2, -W / 2 + 0.2, g), (-W / 2 + 0.2, W / 2 - 0.2, GLASS), (W / 2 - 0.2, W / 2, g)]
            return y
        if n[1] > 0.5:
            return {"colour": "#9aa6b9", "holes": [(-0.6, -4.0, 0.6, -2.0), (-0.6, -1.0, 0.6, 1.0)]}
        return g

    cuts = [(1, 0, L / 2 - 2.4), (0, 1, 2.5, (L / 2 - 2.4, 9, 0, 9)), (0, 1, 3.3, (L / 2 - 2.4, 9, 0, 9)),
            (0, 1, 1.6), (0, 1, 1.85)]
    lamps = {"lo": True}

    def banded(a, b, n):
        if abs(n[0]) > 0.7 and lamps["lo"]:
            lamp = HEADLAMP if n[0] > 0 else TAIL
            paint = y if n[0] > 0 else g
            return [(-W / 2, -1.2, paint), (-1.2, -0.7, lamp), (-0.7, 0.7, paint), (0.7, 1.2, lamp), (1.2, W / 2, paint)]
        if n[0] < -0.7:
            return g
        return edges(a, b, n)

    s.prism(solid.clip(body, 0, 1, 1.9), -W / 2, W / 2, g, banded, cut_hi=True)
    lamps["lo"] = False
    s.prism(solid.clip(body, 0, -1, -1.9), -W / 2, W / 2, side, banded, side_cuts=cuts, cut_lo=True)
    for z0 in (-3.0, 0.0):
        s.box((0, 4.0, z0), (1.2, 0.4, 2.0), "#59627c", faces=("+x", "-x", "+y", "+z", "-z"))
    return s


def train_wagon():
    """A goods wagon 12 m long: a red-brown box with a sliding door on each side, a grey roof and
    two bogies."""
    b = "#b5523b"
    L, W = 12.0, 2.9
    s = solid.Solid(0.015)
    s.box((0, 1.075, 0), (W - 0.5, 0.25, L - 1.0), INK, faces=("+x", "-x", "+z", "-z"))
    for z in (L / 2 - 2.2, -L / 2 + 2.2):
        _bogie(s, z, W - 0.3)
    body = [(L / 2, 1.2), (L / 2, 3.3), (L / 2 - 0.2, 3.5), (-L / 2 + 0.2, 3.5), (-L / 2, 3.3), (-L / 2, 1.2)]
    cuts = [(1, 0, -1.2), (1, 0, 1.2), (0, 1, 3.0)]

    def side(z, y):
        if -1.2 < z < 1.2 and y < 3.0:
            return "#8c3b2a"
        return b

    def edges(a, b_, n):
        if n[1] < -0.5:
            return INK
        if n[1] > 0.2:
            return "#9aa6b9"
        if n[0] > 0.7:
            return [(-W / 2, -1.1, b), (-1.1, -0.8, HEADLAMP), (-0.8, 0.8, b), (0.8, 1.1, HEADLAMP), (1.1, W / 2, b)] \
                if min(a[1], b_[1]) < 1.7 else b
        if n[0] < -0.7:
            return [(-W / 2, -1.1, b), (-1.1, -0.8, TAIL), (-0.8, 0.8, b), (0.8, 1.1, TAIL), (1.1, W / 2, b)] \
                if min(a[1], b_[1]) < 1.7 else b
        return b

    s.prism([(L / 2, 1.2), (L / 2, 1.7), (-L / 2, 1.7), (-L / 2, 1.2)], -W / 2, W / 2, b, edges, cut_hi=True)
    s.prism([p if p[1] > 1.25 else (p[0], 1.7) for p in body], -W / 2, W / 2, side, edges, cut_lo=True, side_cuts=cuts)
    return s


# Buildings ----------------------------------------------------------------------------------------


def _walls(s, w, d, h, colour, front, back=(), sides=()):
    """A box of walls on the ground, w wide (x), d deep (z), h high, its roof face left to the
    roof; each wall cut round its doors and windows: lists of (a0, b0, a1, b1, colour) in the
    wall's own x (or z) and y."""
    shade = solid.shade(colour, WALL_SHADE)
    s.panel(2, 1, d / 2, (-w / 2, 0), (w / 2, h), colour, front)
    s.panel(2, -1, -d / 2, (-w / 2, 0), (w / 2, h), colour, list(back))
    s.panel(0, 1, w / 2, (0, -d / 2), (h, d / 2), shade, [(r[1], r[0], r[3], r[2], r[4]) for r in sides])
    s.panel(0, -1, -w / 2, (0, -d / 2), (h, d / 2), shade, [(r[1], r[0], r[3], r[2], r[4]) for r in sides])


def _window(x, y, w=1.2, h=1.3):
    return [(x - w / 2 - 0.12, y - 0.12, x + w / 2 + 0.12, y + h + 0.12, FRAME), (x - w / 2, y, x + w / 2, y + h, WINDOW)]


def _gable(s, w, d, h, rise, colour, overhang=0.4, ridge_along_x=True, gable_colour=None):
    """A pitched roof on walls of w x d at height h: two slopes and the two gable ends."""
    if ridge_along_x:
        half = d / 2 + overhang
        prof = [(-half, h), (half, h), (0, h + rise)]
        ends = gable_colour or colour

        def edges(a, b, n):
            return None if n[1] < -0.5 else colour

        s.prism(prof, -w / 2 - overhang, w / 2 + overhang, ends, edges, cut_lo=True)
    else:
        t = solid.Solid(s.grow)
        _gable(t, d, w, h, rise, colour, overhang, True, gable_colour)
        s.add(t, turn=1)


# Buildings are seen from further off than cars: their faces reach further under each other.
BUILDING_GROW = 0.03


def house_a():
    """A cottage: cream walls, a red pitched roof with its ridge across the front, a brown door, four
    windows and a chimney."""
    s = solid.Solid(BUILDING_GROW)
    w, d, h = 9.0, 7.0, 3.6
    front = [(-0.6, 0, 0.6, 2.2, DOOR)] + _window(-2.8, 1.1) + _window(2.8, 1.1)
    _walls(s, w, d, h, "#f3e3c7", front, back=_window(-2.0, 1.1) + _window(2.0, 1.1),
           sides=_window(0, 1.1, 1.6, 1.2))
    _gable(s, w, d, h, 2.4, "#d2485f", gable_colour="#f3e3c7")
    s.box((2.6, h + 2.2, -1.2), (0.7, 1.6, 0.7), "#8c3b2a", faces=("+x", "-x", "+y", "+z", "-z"))
    return s


def house_b():
    """A tall town house: blue-grey walls over two floors, a dark roof with the ridge front to back,
    a porch roof over the door and six windows."""
    s = solid.Solid(BUILDING_GROW)
    w, d, h = 8.0, 9.0, 6.4
    front = ([(-0.7, 0, 0.7, 2.3, DOOR)] + _window(-2.4, 1.0) + _window(2.4, 1.0) + _window(-2.4, 4.0) +
             _window(0, 4.0) + _window(2.4, 4.0))
    _walls(s, w, d, h, "#a9c1d9", front, back=_window(-2, 1.0) + _window(2, 4.0),
           sides=_window(-2, 1.0) + _window(2, 1.0) + _window(-2, 4.0) + _window(2, 4.0))
    _gable(s, w, d, h, 3.0, "#4a5472", ridge_along_x=False, gable_colour="#a9c1d9")
    s.prism([(d / 2, 2.7), (d / 2 + 1.2, 2.7), (d / 2, 3.2)], -1.2, 1.2, "#4a5472",
            lambda a, b, n: "#3b4258" if n[1] < -0.5 else "#4a5472")
    return s.centred()


def house_c():
    """A wide bungalow: warm orange walls, a low green roof, a big front window and a door."""
    s = solid.Solid(BUILDING_GROW)
    w, d, h = 12.0, 8.0, 3.4
    front = [(1.8, 0, 3.0, 2.2, DOOR)] + _window(-2.6, 0.9, 3.6, 1.5)
    _walls(s, w, d, h, "#f2b06b", front, back=_window(-3, 1.0) + _window(3, 1.0), sides=_window(0, 1.0))
    _gable(s, w, d, h, 1.6, "#5a9e4b", overhang=0.6, gable_colour="#f2b06b")
    return s


def shop_delivery():
    """The delivery shop: a white-and-red shop front with a big window, the door, a striped
    awning over them and a sign on the roof facing the road."""
    s = solid.Solid(BUILDING_GROW)
    w, d, h = 9.0, 7.0, 4.2
    front = [(-3.8, 0.6, -0.6, 2.6, WINDOW), (0.4, 0, 1.8, 2.5, DOOR), (2.4, 0.9, 3.8, 2.4, WINDOW),
             (-4.5, 0, 4.5, 0.6, "#d2485f")]
    _walls(s, w, d, h, "#fbf4e6", front, back=_window(0, 1.2), sides=_window(-1.5, 1.2) + _window(1.5, 1.2))
    s.box((0, h + 0.1, 0), (w + 0.2, 0.2, d + 0.2), "#d2485f")
    # The awning over the window and the door: red and white stripes down its slope.
    stripes_x = [(-4.0 + i, -3.0 + i, "#d2485f" if i % 2 == 0 else WHITE) for i in range(8)]

    def awning(a, b, n):
        if n[0] < -0.5:
            return None  # against the wall
        return stripes_x if n[1] > 0.5 else "#b83a22"

    s.prism([(d / 2, 3.3), (d / 2, 3.0), (d / 2 + 1.4, 2.45), (d / 2 + 1.4, 2.6)], -4.0, 4.0, "#d2485f", awning)
    # The sign on the roof: a board on two posts, its face towards the road.
    for x in (-2.2, 2.2):
        s.box((x, h + 0.2 + 0.4, 1.5), (0.2, 0.8, 0.2), "#59627c", faces=("+x", "-x", "+z", "-z"))
    s.panel(2, 1, 1.65, (-3.2, h + 1.0), (3.2, h + 2.6), "#ffc12e",
            [(-2.8, h + 1.3, -1.2, h + 2.3, "#d2485f"), (-0.9, h + 1.55, 2.8, h + 2.05, WHITE)])
    s.box((0, h + 1.8, 1.525), (6.4, 1.6, 0.25), "#e8a21c", faces=("+x", "-x", "+y", "-y", "-z"))
    return s.centred()


# Trees, lamp, barrier -------------------------------------------------------------------------------


def tree_round():
    """A broad-leaved tree: a brown trunk under a round faceted crown in two greens."""
    s = solid.Solid()
    s.frustum_y((0, 0), 0.28, 0.2, 0.0, 2.0, 6, "#8c5a35", bottom=False)
    s.ball((0, 3.6, 0), 1.8, 8, 5, ["#3f8f3c", "#4fa84a", "#5fbf55", "#6fcf5f", "#7fdc6a"], squash=0.9)
    return s


def tree_pine():
    """A pine: a short trunk under three stacked green tiers, each a little narrower."""
    s = solid.Solid()
    s.frustum_y((0, 0), 0.22, 0.18, 0.0, 1.0, 6, "#7a4f2a", bottom=False)
    tiers = [(1.0, 2.9, 1.9, 0.7, "#2f7d4a"), (2.9, 4.7, 1.5, 0.5, "#3a9157"), (4.7, 6.6, 1.1, 0.0, "#46a563")]
    for y0, y1, r0, r1, c in tiers:
        s.frustum_y((0, 0), r0, r1, y0, y1, 7, c, top=None, bottom=solid.shade(c, 0.7))
    return s


def lamp_post():
    """A street lamp: a dark pole on a foot, a lantern at the top under a little cap."""
    s = solid.Solid()
    dark = "#3b4258"
    s.box((0, 0.2, 0), (0.4, 0.4, 0.4), dark, faces=("+x", "-x", "+y", "+z", "-z"))
    s.box((0, 2.4, 0), (0.16, 4.0, 0.16), dark, faces=("+x", "-x", "+z", "-z"))
    s.box((0, 4.45, 0), (0.5, 0.1, 0.5), dark, faces=("+x", "-x", "-y", "+z", "-z"))
    s.box((0, 4.8, 0), (0.42, 0.6, 0.42), HEADLAMP, faces=("+x", "-x", "+z", "-z"))
    s.frustum_y((0, 0), 0.42, 0.05, 5.1, 5.45, 4, dark, bottom=True, phase=0.0)
    return s


def barrier():
    """A level-crossing barrier: a post standing on the origin and a 6 m red-and-white arm along +x
    at the top of the post (its pivot at (0, 1.0, 0)), a weight at the short end."""
    s = solid.Solid()
    s.box((0, 0.5, 0), (0.3, 1.0, 0.3), "#59627c", faces=("+x", "-x", "+y", "+z", "-z"))
    # The arm stands on the post's top: stripes of red and white, 0.75 m each.
    n = 8
    step = 5.85 / n
    for i in range(n):
        x0 = 0.15 + i * step
        colour = "#e53935" if i % 2 == 0 else WHITE
        faces = ["+y", "-y", "+z", "-z"]
        if i == n - 1:
            faces.append("+x")
        s.box((x0 + step / 2, 1.08, 0), (step, 0.16, 0.12), colour, faces=tuple(faces))
    s.box((0, 1.08, 0), (0.3, 0.16, 0.12), "#e53935", faces=("+y", "+z", "-z"))
    return s


# Goods --------------------------------------------------------------------------------------------


def goods_box():
    """A parcel half a metre on a side: cardboard with a tape band over the top."""
    s = solid.Solid()
    card, tape = "#c98a4b", "#e9d3a8"
    s.panel(1, 1, 0.5, (-0.25, -0.25), (0.25, 0.25), card, [(-0.06, -0.25, 0.06, 0.25, tape)])
    for axis, sign in ((0, 1), (0, -1)):
        s.panel(axis, sign, 0.25 * sign, (0, -0.25), (0.5, 0.25), solid.shade(card, 0.92), [])
    for sign in (1, -1):
        s.panel(2, sign, 0.25 * sign, (-0.25, 0), (0.25, 0.5), card, [(-0.06, 0.3, 0.06, 0.5, tape)])
    return s


def goods_pizza():
    """A pizza about a metre across: a golden crust ring round the tomato and cheese, with slices
    of pepperoni standing on top."""
    s = solid.Solid()
    crust, cheese = "#e2a54a", "#ffd75e"
    sides = 12
    r0, r1 = 0.5, 0.42
    s.frustum_y((0, 0), r0, r0, 0.0, 0.06, sides, "#c98a4b", bottom=False)
    angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
    outer = [(r0 * math.cos(t), r0 * math.sin(t)) for t in angles]
    inner = [(r1 * math.cos(t), r1 * math.sin(t)) for t in angles]
    for i in range(sides):
        j = (i + 1) % sides
        s.face([(outer[i][0], 0.06, outer[i][1]), (outer[j][0], 0.06, outer[j][1]),
                (inner[j][0], 0.06, inner[j][1]), (inner[i][0], 0.06, inner[i][1])], (0, 1, 0), crust)
    s.face([(x, 0.06, z) for x, z in inner], (0, 1, 0), cheese)
    for x, z in ((0.15, 0.12), (-0.18, 0.16), (0.05, -0.2), (-0.2, -0.12), (0.25, -0.08)):
        s.frustum_y((x, z), 0.07, 0.07, 0.06, 0.085, 6, "#c0392b", top="#d9463a", bottom=False)
    return s


MODELS = {
    "traffic_sedan": traffic_sedan,
    "traffic_van": traffic_van,
    "traffic_taxi": traffic_taxi,
    "traffic_bus": traffic_bus,
    "train_loco": train_loco,
    "train_wagon": train_wagon,
    "house_a": house_a,
    "house_b": house_b,
    "house_c": house_c,
    "shop_delivery": shop_delivery,
    "tree_round": tree_round,
    "tree_pine": tree_pine,
    "lamp_post": lamp_post,
    "barrier": barrier,
    "goods_box": goods_box,
    "goods_pizza": goods_pizza,
}
