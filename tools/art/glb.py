"""A writer of glTF 2.0 binary files (.glb) for the game's models.

A model is a list of parts; each becomes a node of its own (named after the part, with an optional
translation) holding one mesh of one triangle-list primitive: positions, normals, vertex colours
and indices. Everything is in glTF's axes (right-handed: x right, y up, +z out of the front), with
triangles counter-clockwise seen from their front, as glTF wants; the game mirrors z when it loads
a model into its own left-handed axes.

Colours are given as the display colours of the art (sRGB, 0..1, or "#rrggbb") and stored linear,
as glTF's COLOR_0 is. The output is the same bytes for the same input.

    import glb
    part = glb.box("body", size=(1, 1, 1), colour="#b5803e")
    open("crate.glb", "wb").write(glb.to_bytes([part]))
"""

import json
import struct

import numpy as np

JSON_CHUNK = 0x4E4F534A
BIN_CHUNK = 0x004E4942
FLOAT = 5126
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963


def colour(value):
    """A display colour: "#rrggbb" or a sequence of 3 or 4 numbers 0..1, as RGBA floats."""
    if isinstance(value, str):
        text = value.lstrip("#")
        if len(text) != 6:
            raise ValueError("not a #rrggbb colour: %r" % value)
        return [int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)] + [1.0]
    values = [float(v) for v in value]
    if len(values) == 3:
        values.append(1.0)
    if len(values) != 4:
        raise ValueError("a colour has 3 or 4 components: %r" % (value,))
    return values


def _one_colour(value):
    """Whether `value` is a single colour rather than a list of them."""
    return isinstance(value, str) or (len(value) in (3, 4) and all(isinstance(v, (int, float, np.number))
                                                                   for v in value))


def to_linear(display):
    """sRGB display values (array, 0..1) to linear light."""
    c = np.clip(np.asarray(display, dtype=np.float64), 0.0, 1.0)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


class Part:
    """One node's mesh: positions (n x 3), normals (n x 3), colours (n x 4 display RGBA or one
    colour for all), triangle indices (m x 3, counter-clockwise from the front)."""

    def __init__(self, name, positions, normals, colours, triangles, translation=None):
        self.name = name
        self.positions = np.asarray(positions, dtype=np.float32).reshape(-1, 3)
        self.normals = np.asarray(normals, dtype=np.float32).reshape(-1, 3)
        n = len(self.positions)
        if _one_colour(colours):
            colours = [colours] * n
        self.colours = np.array([colour(c) for c in colours], dtype=np.float64).reshape(-1, 4)
        self.triangles = np.asarray(triangles, dtype=np.int64).reshape(-1, 3)
        self.translation = None if translation is None else [float(v) for v in translation]
        if len(self.normals) != n or len(self.colours) != n:
            raise ValueError("%s: %d positions, %d normals, %d colours" % (name, n, len(self.normals),
                                                                          len(self.colours)))
        if n == 0 or len(self.triangles) == 0:
            raise ValueError("%s has no triangles" % name)
        if self.triangles.min() < 0 or self.triangles.max() >= n:
            raise ValueError("%s: an index outside its %d vertices" % (name, n))


# The faces of a box: outward normal, then the two axes along the face (u x v = normal, so the
# corners -u-v, +u-v, +u+v, -u+v run counter-clockwise seen from outside).
_FACES = (
    ((1, 0, 0), (0, 0, -1), (0, 1, 0)),
    ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
    ((0, 1, 0), (1, 0, 0), (0, 0, -1)),
    ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
    ((0, 0, 1), (1, 0, 0), (0, 1, 0)),
    ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
)


FACE_NAMES = ("+x", "-x", "+y", "-y", "+z", "-z")


def box(name, size, colour, centre=(0.0, 0.0, 0.0), translation=None, faces=FACE_NAMES):
    """A box of `size` around `centre`, four corners of its own per face (flat faces), one colour
    or six (+x, -x, +y, -y, +z, -z). `faces` leaves out the faces not named, for boxes stacked on
    each other: a face that another part covers would otherwise be drawn over it by the game's
    far-to-near sorting."""
    half = np.asarray(size, dtype=np.float64) / 2.0
    centre = np.asarray(centre, dtype=np.float64)
    face_colours = [colour] * 6 if _one_colour(colour) else list(colour)
    if len(face_colours) != 6:
        raise ValueError("a box takes one colour or six")
    unknown = set(faces) - set(FACE_NAMES)
    if unknown or not faces:
        raise ValueError("a box's faces are some of %s, not %s" % (FACE_NAMES, sorted(unknown) or "none"))
    positions, normals, colours, triangles = [], [], [], []
    for face, (normal, u, v), face_colour in zip(FACE_NAMES, _FACES, face_colours):
        if face not in faces:
            continue
        n, u, v = (np.asarray(a, dtype=np.float64) for a in (normal, u, v))
        middle = centre + n * half
        first = len(positions)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            positions.append(middle + su * u * half + sv * v * half)
            normals.append(n)
            colours.append(face_colour)
        triangles += [(first, first + 1, first + 2), (first, first + 2, first + 3)]
    return Part(name, positions, normals, colours, triangles, translation)


def _pad(data, fill):
    return data + fill * ((4 - len(data) % 4) % 4)


def to_bytes(parts):
    """The .glb file of the parts."""
    if not parts:
        raise ValueError("a model needs at least one part")
    binary = bytearray()
    views, accessors, meshes, nodes = [], [], [], []

    def add(array, target, component, kind, bounds=False):
        while len(binary) % 4:
            binary.append(0)
        data = np.ascontiguousarray(array).tobytes()
        views.append({"buffer": 0, "byteOffset": len(binary), "byteLength": len(data), "target": target})
        binary.extend(data)
        accessor = {"bufferView": len(views) - 1, "componentType": component, "count": len(array),
                    "type": kind}
        if bounds:
            accessor["min"] = [float(v) for v in array.min(axis=0)]
            accessor["max"] = [float(v) for v in array.max(axis=0)]
        accessors.append(accessor)
        return len(accessors) - 1

    for part in parts:
        linear = part.colours.copy()
        linear[:, :3] = to_linear(part.colours[:, :3])
        lengths = np.linalg.norm(part.normals, axis=1, keepdims=True)
        normals = (part.normals / np.where(lengths > 0, lengths, 1)).astype(np.float32)
        attributes = {
            "POSITION": add(part.positions.astype(np.float32), ARRAY_BUFFER, FLOAT, "VEC3", bounds=True),
            "NORMAL": add(normals, ARRAY_BUFFER, FLOAT, "VEC3"),
            "COLOR_0": add(linear.astype(np.float32), ARRAY_BUFFER, FLOAT, "VEC4"),
        }
        small = len(part.positions) < 65536
        indices = part.triangles.reshape(-1).astype(np.uint16 if small else np.uint32)
        index = add(indices, ELEMENT_ARRAY_BUFFER, UNSIGNED_SHORT if small else UNSIGNED_INT, "SCALAR")
        meshes.append({"name": part.name, "primitives": [{"attributes": attributes, "indices": index,
                                                          "mode": 4}]})
        node = {"name": part.name, "mesh": len(meshes) - 1}
        if part.translation is not None:
            node["translation"] = part.translation
        nodes.append(node)

    binary = _pad(bytes(binary), b"\0")
    doc = {
        "asset": {"version": "2.0", "generator": "Roadlet tools/art/glb.py"},
        "scene": 0,
        "scenes": [{"nodes": list(range(len(nodes)))}],
        "nodes": nodes,
        "meshes": meshes,
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(binary)}],
    }
    text = _pad(json.dumps(doc, separators=(",", ":"), sort_keys=True).encode("utf-8"), b" ")
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<4sII", b"glTF", 2, total) + struct.pack("<II", len(text), JSON_CHUNK) + text +
            struct.pack("<II", len(binary), BIN_CHUNK) + binary)


def write(path, parts):
    with open(path, "wb") as out:
        out.write(to_bytes(parts))
