"""Tests for the glTF binary writer and the models made with it.

    /usr/bin/python3 -m unittest discover -s tools/art -p 'test_*.py'
"""

import json
import os
import struct
import sys
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import glb  # noqa: E402
import models  # noqa: E402

COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
DTYPES = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}


def read(data):
    """Reads a .glb the long way round, checking the container as it goes: (json, accessor reader)."""
    magic, version, total = struct.unpack_from("<4sII", data, 0)
    assert magic == b"glTF" and version == 2, (magic, version)
    assert total == len(data), (total, len(data))
    json_length, json_type = struct.unpack_from("<II", data, 12)
    assert json_type == glb.JSON_CHUNK and json_length % 4 == 0
    doc = json.loads(data[20:20 + json_length].decode("utf-8"))
    at = 20 + json_length
    bin_length, bin_type = struct.unpack_from("<II", data, at)
    assert bin_type == glb.BIN_CHUNK and bin_length % 4 == 0
    assert at + 8 + bin_length == len(data)
    binary = data[at + 8:at + 8 + bin_length]
    assert doc["buffers"] == [{"byteLength": bin_length}]

    def accessor(index):
        a = doc["accessors"][index]
        view = doc["bufferViews"][a["bufferView"]]
        assert view["byteOffset"] % 4 == 0
        assert view["byteOffset"] + view["byteLength"] <= len(binary)
        dtype = np.dtype(DTYPES[a["componentType"]])
        width = COMPONENTS[a["type"]]
        assert a["count"] * width * dtype.itemsize <= view["byteLength"]
        values = np.frombuffer(binary, dtype=dtype, count=a["count"] * width, offset=view["byteOffset"])
        return values.reshape(a["count"], width) if width > 1 else values

    return doc, accessor


def triangle(name="tri", translation=None):
    return glb.Part(name, [(0, 0, 0), (1, 0, 0), (0, 1, 0)], [(0, 0, 1)] * 3, "#ff8000", [(0, 1, 2)],
                    translation)


class Writing(unittest.TestCase):
    def test_parts_round_trip_as_one_node_each(self):
        body = glb.box("body", (2, 1, 4), "#c08a4a", centre=(0, 0.5, 0))
        tri = triangle("sign", translation=(0, 2, 0))
        doc, accessor = read(glb.to_bytes([body, tri]))
        self.assertEqual([n["name"] for n in doc["nodes"]], ["body", "sign"])
        self.assertEqual(doc["scenes"][doc["scene"]]["nodes"], [0, 1])
        self.assertNotIn("translation", doc["nodes"][0])
        self.assertEqual(doc["nodes"][1]["translation"], [0, 2, 0])
        for node, part in zip(doc["nodes"], (body, tri)):
            primitive = doc["meshes"][node["mesh"]]["primitives"][0]
            self.assertEqual(primitive["mode"], 4)
            positions = accessor(primitive["attributes"]["POSITION"])
            np.testing.assert_array_equal(positions, part.positions)
            a = doc["accessors"][primitive["attributes"]["POSITION"]]
            self.assertEqual(a["min"], list(positions.min(axis=0)))
            self.assertEqual(a["max"], list(positions.max(axis=0)))
            np.testing.assert_allclose(accessor(primitive["attributes"]["NORMAL"]), part.normals)
            indices = accessor(primitive["indices"])
            self.assertEqual(doc["accessors"][primitive["indices"]]["componentType"], glb.UNSIGNED_SHORT)
            np.testing.assert_array_equal(indices.reshape(-1, 3), part.triangles)

    def test_colours_are_stored_linear(self):
        cases = [("#ffffff", 1.0), ("#000000", 0.0), ("#808080", 0.2158605), ((0.5, 0.5, 0.5), 0.2140411),
                 ((0.04, 0.04, 0.04, 0.3), 0.04 / 12.92)]
        for given, linear in cases:
            with self.subTest(given=given):
                part = glb.box("b", (1, 1, 1), given)
                doc, accessor = read(glb.to_bytes([part]))
                colours = accessor(doc["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"])
                self.assertEqual(colours.shape, (24, 4))
                np.testing.assert_allclose(colours[:, :3], linear, rtol=1e-5, atol=1e-7)
                np.testing.assert_allclose(colours[:, 3], part.colours[0, 3])

    def test_many_vertices_take_32_bit_indices(self):
        n = 70000
        positions = np.zeros((n, 3))
        positions[:, 0] = np.arange(n)
        positions[1::2, 1] = 1
        triangles = [(i, i + 1, i + 2) for i in range(n - 2)]
        part = glb.Part("strip", positions, [(0, 0, 1)] * n, "#ffffff", triangles)
        doc, accessor = read(glb.to_bytes([part]))
        primitive = doc["meshes"][0]["primitives"][0]
        self.assertEqual(doc["accessors"][primitive["indices"]]["componentType"], glb.UNSIGNED_INT)
        self.assertEqual(int(accessor(primitive["indices"]).max()), n - 1)

    def test_the_same_parts_give_the_same_bytes(self):
        self.assertEqual(glb.to_bytes(models.test_crate()), glb.to_bytes(models.test_crate()))

    def test_unusable_parts_are_refused(self):
        cases = {
            "an index past the vertices": lambda: glb.Part("p", [(0, 0, 0)] * 3, [(0, 0, 1)] * 3, "#fff000",
                                                           [(0, 1, 3)]),
            "fewer normals than positions": lambda: glb.Part("p", [(0, 0, 0)] * 3, [(0, 0, 1)] * 2,
                                                             "#ffffff", [(0, 1, 2)]),
            "no triangles": lambda: glb.Part("p", [(0, 0, 0)] * 3, [(0, 0, 1)] * 3, "#ffffff", []),
            "a bad colour": lambda: glb.box("b", (1, 1, 1), "#12345"),
            "five box colours": lambda: glb.box("b", (1, 1, 1), ["#ffffff"] * 5),
            "a face that is not one": lambda: glb.box("b", (1, 1, 1), "#ffffff", faces=("+x", "top")),
            "a box without faces": lambda: glb.box("b", (1, 1, 1), "#ffffff", faces=()),
            "no parts": lambda: glb.to_bytes([]),
        }
        for name, make in cases.items():
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    make()


class Boxes(unittest.TestCase):
    def test_every_face_winds_counter_clockwise_seen_from_outside(self):
        size, centre = np.array([2.0, 1.0, 4.0]), np.array([1.0, 0.5, -3.0])
        colours = ["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff"]
        part = glb.box("b", size, colours, centre=centre)
        self.assertEqual(len(part.positions), 24)
        self.assertEqual(len(part.triangles), 12)
        np.testing.assert_allclose(part.positions.min(axis=0), centre - size / 2)
        np.testing.assert_allclose(part.positions.max(axis=0), centre + size / 2)
        area = 0.0
        for a, b, c in part.triangles:
            pa, pb, pc = part.positions[a], part.positions[b], part.positions[c]
            n = np.cross(pb - pa, pc - pa)
            area += np.linalg.norm(n) / 2
            for k in (a, b, c):
                self.assertGreater(np.dot(n, part.normals[k]), 0)
            self.assertGreater(np.dot(n, (pa + pb + pc) / 3 - centre), 0)
        self.assertAlmostEqual(area, 2 * (2 * 1 + 1 * 4 + 2 * 4), places=5)
        # Each face in its own colour: the one whose normal it has.
        axes = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
        for normal, name in zip(axes, colours):
            on_face = np.all(np.isclose(part.normals, normal), axis=1)
            self.assertEqual(int(on_face.sum()), 4)
            np.testing.assert_allclose(part.colours[on_face], [glb.colour(name)] * 4)


    def test_faces_left_out_are_missing_and_the_rest_keep_their_colours(self):
        colours = ["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff"]
        part = glb.box("b", (1, 1, 1), colours, faces=("+y", "-z"))
        self.assertEqual(len(part.triangles), 4)
        np.testing.assert_allclose(np.unique(part.normals, axis=0), [(0, 0, -1), (0, 1, 0)])
        up = part.normals[:, 1] > 0.5
        np.testing.assert_allclose(part.colours[up], [glb.colour("#0000ff")] * 4)
        np.testing.assert_allclose(part.colours[~up], [glb.colour("#ff00ff")] * 4)


class Models(unittest.TestCase):
    def test_the_committed_models_are_what_the_generator_makes(self):
        self.assertEqual(models.main(["--check"]), 0, "run /usr/bin/python3 tools/art/models.py")

    def test_the_crate_stands_on_the_ground_a_metre_on_a_side(self):
        parts = models.test_crate()
        self.assertEqual(sum(len(p.triangles) for p in parts), 52)
        positions = np.concatenate([p.positions for p in parts])
        np.testing.assert_allclose(positions.min(axis=0), [-0.5, 0, -0.5])
        np.testing.assert_allclose(positions.max(axis=0), [0.5, 1, 0.5])


if __name__ == "__main__":
    unittest.main()
