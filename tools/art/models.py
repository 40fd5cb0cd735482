"""The game's models, written as glTF binary files into assets/Mesh/ (see glb.py).

    /usr/bin/python3 tools/art/models.py            # writes every model
    /usr/bin/python3 tools/art/models.py --check    # fails when a committed model is out of date

Sizes are in metres, in glTF's axes (y up, the front towards +z); a model stands on y = 0.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cars3d  # noqa: E402
import glb  # noqa: E402
import scenery3d  # noqa: E402

MESH_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Mesh"))

# Warm wood, its boards a shade darker, and the chrome shade of assets/art/STYLE.md for the band.
CRATE_WOOD = "#c08a4a"
CRATE_DARK = "#7a4f2a"
CRATE_STEEL = "#8e9bb3"


def test_crate():
    """A shipping crate, 1 m on a side: a base and a lid of darker boards a little wider than the
    body, and a steel band round its middle standing a little proud. Stacked boxes that never
    overlap, without the faces that the next box covers: 52 triangles in five parts."""
    sides = ("+x", "-x", "+z", "-z")
    return [
        glb.box("base", (1.0, 0.1, 1.0), CRATE_DARK, centre=(0, 0.05, 0)),
        glb.box("body_low", (0.9, 0.34, 0.9), CRATE_WOOD, centre=(0, 0.27, 0), faces=sides),
        glb.box("band", (0.94, 0.12, 0.94), CRATE_STEEL, centre=(0, 0.5, 0)),
        glb.box("body_high", (0.9, 0.34, 0.9), CRATE_WOOD, centre=(0, 0.73, 0), faces=sides),
        glb.box("lid", (1.0, 0.1, 1.0), CRATE_DARK, centre=(0, 0.95, 0)),
    ]


MODELS = {"test_crate": test_crate}
for _level, _build in enumerate(cars3d.CARS, start=1):
    MODELS["car_%02d" % _level] = (lambda b, n: lambda: b().parts(n))(_build, "car_%02d" % _level)
for _name, _build in scenery3d.MODELS.items():
    MODELS[_name] = (lambda b, n: lambda: b().parts(n))(_build, _name)


def main(argv):
    check = "--check" in argv
    stale = []
    for name, build in sorted(MODELS.items()):
        path = os.path.join(MESH_DIR, name + ".glb")
        data = glb.to_bytes(build())
        if check:
            try:
                with open(path, "rb") as committed:
                    same = committed.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(path)
        else:
            os.makedirs(MESH_DIR, exist_ok=True)
            with open(path, "wb") as out:
                out.write(data)
            print("wrote %s (%d bytes)" % (path, len(data)))
    for path in stale:
        print("out of date: %s (run tools/art/models.py)" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
