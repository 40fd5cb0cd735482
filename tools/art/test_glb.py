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
import solid  # noqa: E402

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


def polygon_area(poly):
    return abs(solid._area2(poly)) / 2


class Polygons(unittest.TestCase):
    SHAPES = {
        "square": [(0, 0), (2, 0), (2, 2), (0, 2)],
        "an L": [(0, 0), (3, 0), (3, 1), (1, 1), (1, 3), (0, 3)],
        # A car's side with two wheel arches cut out of its foot and a sloping bonnet.
        "a body with arches": [(-2, 0.2), (-1.6, 0.2), (-1.6, 0.8), (-0.8, 0.8), (-0.8, 0.2), (0.8, 0.2),
                               (0.8, 0.8), (1.6, 0.8), (1.6, 0.2), (2, 0.2), (2, 0.7), (1.2, 0.9),
                               (-1.8, 0.9), (-2, 0.85)],
        "a crown": [(-0.35, 0), (0.35, 0), (0.35, 0.34), (0.18, 0.18), (0, 0.38), (-0.18, 0.18), (-0.35, 0.34)],
    }

    def test_ear_clipping_covers_the_polygon_with_turned_out_triangles(self):
        for name, poly in self.SHAPES.items():
            with self.subTest(name):
                poly = solid.ccw(poly)
                tris = solid.triangulate(poly)
                self.assertLessEqual(len(tris), len(poly) - 2)
                total = 0.0
                for i, j, k in tris:
                    a = solid._area2([poly[i], poly[j], poly[k]])
                    self.assertGreater(a, 1e-9)
                    total += a / 2
                self.assertAlmostEqual(total, polygon_area(poly), places=9)

    def test_clipping_keeps_the_part_on_the_near_side_of_the_line(self):
        square = [(0, 0), (2, 0), (2, 2), (0, 2)]
        cases = [((0, 1, 0.5), 1.0), ((0, -1, -0.5), 3.0), ((1, 1, 2), 2.0), ((1, 0, 5), 4.0), ((1, 0, -1), 0.0)]
        for (a, b, c), area in cases:
            with self.subTest(line=(a, b, c)):
                self.assertAlmostEqual(polygon_area(solid.clip(square, a, b, c) or [(0, 0)] * 3), area)

    def test_growing_moves_every_edge_out_under_the_neighbours(self):
        cases = [([(0, 0), (2, 0), (2, 2), (0, 2)], 0.01, (2.02 ** 2)),
                 ([(0, 0), (3, 0), (3, 1), (1, 1), (1, 3), (0, 3)], 0.01, 5 + 0.01 * 12 + 0.0001 * 4)]
        for poly, by, area in cases:
            with self.subTest(poly=poly):
                grown = solid.grown(poly, by)
                self.assertEqual(len(grown), len(poly))
                self.assertAlmostEqual(polygon_area(grown), area, places=6)
        # A sharp spike grows no further than its mitre limit.
        spike = solid.grown([(0, 0), (1, 0), (0.5, 10)], 0.01)
        self.assertLess(spike[2][1] - 10, 0.031)

    def test_cleaning_drops_repeated_and_straight_corners(self):
        poly = [(0, 0), (1, 0), (2, 0), (2, 0.001), (2, 2), (0, 2)]
        self.assertEqual(solid.clean(poly), [(0.0, 0.0), (2.0, 0.0), (2.0, 2.0), (0.0, 2.0)])


def outward_in_gltf(test, parts, centre):
    """Every triangle of the parts winds counter-clockwise seen from outside a convex solid."""
    for part in parts:
        for a, b, c in part.triangles:
            pa, pb, pc = part.positions[a], part.positions[b], part.positions[c]
            n = np.cross(pb - pa, pc - pa)
            test.assertGreater(np.dot(n, (pa + pb + pc) / 3 - centre), 0)
            test.assertGreater(np.dot(n, part.normals[a]), 0)


class Solids(unittest.TestCase):
    def test_a_box_is_wound_outwards_in_gltf_with_its_front_mirrored_to_minus_z(self):
        s = solid.Solid(grow=0)
        s.box((0, 0.5, 1.0), (1, 1, 2), ["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff"])
        parts = s.parts("box")
        outward_in_gltf(self, parts, np.array([0, 0.5, -1.0]))
        front = [glb.colour("#00ffff")] * 4
        p = parts[0]
        on_front = np.all(np.isclose(p.colours, front[0]), axis=1)
        np.testing.assert_allclose(p.positions[on_front][:, 2], -2.0)

    def test_a_swept_profile_leaves_out_the_faces_named_covered(self):
        profile = [(-1, 0), (1, 0), (1, 1), (-1, 1)]
        for cut_lo, cut_hi, quads in ((False, False, 4), (True, False, 3), (True, True, 2)):
            with self.subTest(cut_lo=cut_lo, cut_hi=cut_hi):
                s = solid.Solid(grow=0)
                s.prism(profile, -0.5, 0.5, "#808080", lambda a, b, n: "#808080", cut_lo=cut_lo, cut_hi=cut_hi)
                self.assertEqual(s.triangle_count(), 2 * 2 + 2 * quads)
                outward_in_gltf(self, s.parts("p"), np.array([0, 0.5, 0]))

    def test_a_flat_face_leaves_out_the_feet_standing_on_it(self):
        cases = [[], [(-0.2, -0.2, 0.2, 0.2)], [(-0.5, -1, 0.5, -0.5), (0.1, 0.2, 0.3, 0.9)]]
        for holes in cases:
            with self.subTest(holes=holes):
                s = solid.Solid(grow=0)
                s.flat_with_holes(-0.5, 0.5, (1, 1), (-1, 1), (0, 1), "#808080", holes)
                area = sum(np.linalg.norm(np.cross(t[0][1] - t[0][0], t[0][2] - t[0][0])) / 2 for t in s.tris)
                self.assertAlmostEqual(area, 2.0 - sum((h[2] - h[0]) * (h[3] - h[1]) for h in holes))
                self.assertTrue(all(t[1][1] > 0.99 for t in s.tris))
                for h in holes:
                    middle = np.array([(h[0] + h[2]) / 2, 1, (h[1] + h[3]) / 2])
                    for pts, _, _, _ in s.tris:
                        self.assertFalse(all(np.cross(pts[(i + 1) % 3] - pts[i], middle - pts[i])[1] > 0
                                             for i in range(3)) or all(
                            np.cross(pts[(i + 1) % 3] - pts[i], middle - pts[i])[1] < 0 for i in range(3)))

    def test_a_cut_face_is_pieces_of_their_own_colours_covering_it(self):
        s = solid.Solid(grow=0)
        cuts = [(0, 1, 0.4), (0, 1, 0.6), (1, 0, 0.0, (-9, 9, 0.4, 0.6))]
        colour = lambda z, y: "#ff0000" if 0.4 < y < 0.6 and z > 0 else "#0000ff"  # noqa: E731
        s.prism([(-1, 0), (1, 0), (1, 1), (-1, 1)], -0.5, 0.5, colour, lambda a, b, n: "#000000",
                sides=(True, False), side_cuts=cuts)
        side = [t for t in s.tris if t[1][0] > 0.5]
        red = sum(np.linalg.norm(np.cross(t[0][1] - t[0][0], t[0][2] - t[0][0])) / 2 for t in side if t[2] == "#ff0000")
        blue = sum(np.linalg.norm(np.cross(t[0][1] - t[0][0], t[0][2] - t[0][0])) / 2 for t in side if t[2] == "#0000ff")
        self.assertAlmostEqual(red, 0.2)
        self.assertAlmostEqual(blue, 1.8)


if __name__ == "__main__":
    unittest.main()
