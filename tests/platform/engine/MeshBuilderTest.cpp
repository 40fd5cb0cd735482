// Meshes made by code: boxes, cylinders and the strips swept along paths (roads, lane marks, kerbs,
// rails), checked for their shape, their winding and normals, their uvs and their bounds.

#include "engine/MeshBuilder.h"
#include "engine/BezierPath.h"
#include "engine/VertexPath.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace roadlet::engine {
namespace {

using roadlet::testing::expectNear;

// Distance from the y axis.
float flatRadius(Vector3 p) {
    // Leaves y out, so points at different heights on a vertical wall get the same radius.
    return std::sqrt(p.x * p.x + p.z * p.z);
}

// Left unnormalised on purpose: its direction follows the winding and its length is twice the
// triangle's area. area() uses the length, the winding checks the direction. The indices must be
// valid, as nothing is checked here.
Vector3 faceNormal(const Mesh& mesh, std::size_t triangle) {
    const Vector3 a = mesh.vertices[mesh.indices[3 * triangle]].position;
    const Vector3 b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
    return Vector3::cross(b - a, c - a);
}

Vector3 centroid(const Mesh& mesh, std::size_t triangle) {
    Vector3 sum;
    for (std::size_t k = 0; k < 3; ++k) {
        sum += mesh.vertices[mesh.indices[3 * triangle + k]].position;
    }
    return sum / 3.0f;
}

// Since overlapping triangles count twice and missing ones not at all, comparing this with a
// formula finds both gaps and doubled faces.
float area(const Mesh& mesh) {
    float total = 0.0f;
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        total += 0.5f * faceNormal(mesh, t).magnitude();
    }
    return total;
}

// What every built mesh must be: whole triangles on existing vertices, none of them without area,
// each wound so that its front agrees with its corners' normals, unit normals, uvs inside 0..1 (and
// no triangle stretched over more than one tile), the bounds those of the vertices.
void expectWellFormed(const Mesh& mesh) {
    // A failed ASSERT leaves this helper but not the calling test, so a loop over several shapes
    // goes on with the next one. The index checks must come before faceNormal, which would
    // otherwise read past the vertices.
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const std::uint32_t i : mesh.indices) {
        ASSERT_LT(i, mesh.vertices.size());
    }
    // Counted and reported once at the end, so that a wrongly wound mesh gives one failure and not
    // one for each triangle.
    int badWinding = 0;
    int degenerate = 0;
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        const Vector3 n = faceNormal(mesh, t);
        // A triangle this small has no usable direction, so it is counted as degenerate and its
        // winding is not judged.
        if (n.magnitude() < 1e-7f) {
            ++degenerate;
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // Tested for each corner, so one reversed triangle can add up to three. On curved
            // surfaces the corner normals differ from the face normal, hence only the sign is
            // checked.
            if (Vector3::dot(n.normalized(), mesh.vertices[mesh.indices[3 * t + k]].normal) <= 0.0f) {
                ++badWinding;
            }
        }
    }
    EXPECT_EQ(degenerate, 0);
    EXPECT_EQ(badWinding, 0);
    // Worked out afresh from the vertices, which catches a builder that leaves the mesh's stored
    // bounds unset or out of date.
    Bounds bounds;
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
        bounds.encapsulate(v.position);
    }
    expectNear(mesh.bounds().min, bounds.min, 1e-6f);
    expectNear(mesh.bounds().max, bounds.max, 1e-6f);
}

// Every triangle faces away from `inside` (for convex shapes).
void expectFacingOut(const Mesh& mesh, Vector3 inside) {
    int inward = 0;
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        // Compares the face normal with the direction from the inner point to the triangle. On a
        // shape that is not convex, a correctly wound face could fail this.
        if (Vector3::dot(faceNormal(mesh, t), centroid(mesh, t) - inside) <= 0.0f) {
            ++inward;
        }
    }
    EXPECT_EQ(inward, 0);
}

// An open path along +z. For the default start the distance along the path equals z, which the
// tile and dash tests use to work out positions.
VertexPath straight(float length, Vector3 start = {0, 0, 0}) {
    return VertexPath(BezierPath::through({start, start + Vector3{0, 0, length}}, false), 0.5f);
}

// Four quarter arcs as cubic Bézier curves. Handles of about 0.5523 times the radius are the usual
// choice for a near-perfect circle. The points run from +x to +z, which puts the path's right side
// on the outside; tests that expect a positive offset at a larger radius depend on this order.
BezierPath circleCurve(float r) {
    const float k = 0.5523f * r;
    return BezierPath({{{r, 0, 0}, Vector3{r, 0, -k}, Vector3{r, 0, k}},
                       {{0, 0, r}, Vector3{k, 0, r}, Vector3{-k, 0, r}},
                       {{-r, 0, 0}, Vector3{-r, 0, k}, Vector3{-r, 0, -k}},
                       {{0, 0, -r}, Vector3{-k, 0, -r}, Vector3{k, 0, -r}}},
                      true);
}

// The length comes out close to 2 * pi * r, about 62.8 for a radius of 10. Loop tests compare with
// small tolerances because both the curve and its straight pieces only approach a circle.
VertexPath circle(float r) {
    return VertexPath(circleCurve(r), 0.25f);
}

// A road that bends and climbs.
VertexPath hill() {
    return VertexPath(BezierPath::through({{0, 0, 0}, {5, 1, 20}, {-5, 3, 40}, {0, 2, 60}}, false), 0.5f);
}

// Just enough of a texture to be assigned to a strip; the tests care which texture a part holds,
// not what it shows.
class FlatTexture : public Texture {
public:
    int width() const override { return 4; }
    int height() const override { return 4; }
};

TEST(MeshBuilder, EveryShapeIsWellFormedWithItsBoundsSet) {
    const VertexPath line = straight(20.0f);
    const VertexPath loop = circle(10.0f);
    const VertexPath climb = hill();
    MeshBuilder::Strip tiled;
    tiled.width = 6.0f;
    tiled.tileLength = 3.0f;
    // Does not divide the tile length of 3, so the cuts at tile ends cannot simply coincide with
    // the regular cross-sections.
    tiled.spacing = 0.7f;
    // Offset, width, dash and gap in this order. The middle mark leaves out the last two and is a
    // solid line.
    const std::vector<MeshBuilder::LaneMark> marks{
        {-1.5f, 0.12f, 2.0f, 3.0f}, {0.0f, 0.1f}, {1.5f, 0.12f, 1.0f, 1.0f}};
    // Functions and not finished meshes, so that each shape is built inside the loop, under the
    // trace that names it.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<Mesh>()>>> cases{
        {"box",
         [] {
             return MeshBuilder::box({1, 2, 3}, Color::hex(0xff0000));
         }},
        {"cylinder 3", [] { return MeshBuilder::cylinder(0.5f, 2.0f, 3, Color::white()); }},
        {"cylinder 24", [] { return MeshBuilder::cylinder(2.0f, 0.3f, 24, Color::white()); }},
        {"ribbon on a line", [&] { return MeshBuilder::ribbon(line, tiled); }},
        {"ribbon round a loop", [&] { return MeshBuilder::ribbon(loop, tiled); }},
        {"ribbon up a hill", [&] { return MeshBuilder::ribbon(climb, tiled); }},
        {"lane marks on a line", [&] { return MeshBuilder::laneMarks(line, marks); }},
        {"lane marks round a loop", [&] { return MeshBuilder::laneMarks(loop, marks); }},
        {"lane marks up a hill", [&] { return MeshBuilder::laneMarks(climb, marks); }},
        {"kerb on a line",
         [&] {
             return MeshBuilder::kerb(line, {3.0f, 0.3f, 0.15f});
         }},
        {"kerb round a loop",
         [&] {
             return MeshBuilder::kerb(loop, {-3.0f, 0.3f, 0.15f});
         }},
        {"rails up a hill", [&] { return MeshBuilder::rails(climb, {}); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Mesh> mesh = make();
        ASSERT_NE(mesh, nullptr);
        expectWellFormed(*mesh);
    }
}

// Faces cannot share corners, because a corner needs a different normal and colour on each of the
// three faces it touches: 6 * 4 = 24 vertices where 8 positions would do. The area for 2 by 4 by 6
// is 2 * (8 + 24 + 12) = 88.
TEST(MeshBuilder, ABoxHasSixFacesOfFourCornersFacingOutInTheirOwnColours) {
    MeshBuilder::BoxColors colors;
    colors.right = Color::hex(0xff0000);
    colors.left = Color::hex(0x00ff00);
    colors.top = Color::hex(0x0000ff);
    colors.bottom = Color::hex(0xffff00);
    colors.front = Color::hex(0x00ffff);
    colors.back = Color::hex(0xff00ff);
    const std::shared_ptr<Mesh> mesh = MeshBuilder::box({2, 4, 6}, colors);
    EXPECT_EQ(mesh->vertices.size(), 24u);
    EXPECT_EQ(mesh->triangleCount(), 12u);
    expectNear(mesh->bounds().min, {-1, -2, -3}, 1e-6f);
    expectNear(mesh->bounds().max, {1, 2, 3}, 1e-6f);
    expectFacingOut(*mesh, Vector3::zero());
    EXPECT_NEAR(area(*mesh), 2 * (2 * 4 + 4 * 6 + 2 * 6), 1e-4f);

    const std::map<std::string, std::pair<Vector3, Color>> faces{
        {"right", {{1, 0, 0}, colors.right}}, {"left", {{-1, 0, 0}, colors.left}},
        {"top", {{0, 1, 0}, colors.top}},     {"bottom", {{0, -1, 0}, colors.bottom}},
        {"front", {{0, 0, 1}, colors.front}}, {"back", {{0, 0, -1}, colors.back}},
    };
    for (const auto& [name, face] : faces) {
        SCOPED_TRACE(name);
        const auto [normal, color] = face;
        int corners = 0;
        // Corners are assigned to a face by their normal. The plane check below squares the
        // normal's components, so that a negative direction also picks the positive extent from
        // the bounds: for the bottom, both sides of the comparison are 2.
        for (const MeshVertex& v : mesh->vertices) {
            if (v.normal == normal) {
                ++corners;
                EXPECT_EQ(v.color, color);
                // On the face's plane.
                EXPECT_NEAR(Vector3::dot(v.position, normal),
                            Vector3::dot(mesh->bounds().max, scale(normal, normal)), 1e-6f);
            }
        }
        EXPECT_EQ(corners, 4);
    }
}

TEST(MeshBuilder, ACylinderIsCappedWithItsSideNormalsStraightOut) {
    const float radius = 1.5f;
    const float height = 2.0f;
    // The smallest prism, an even count and an odd one. Odd counts have no corner straight
    // opposite the first, which is why the width is checked on the +x side alone.
    for (const int segments : {3, 8, 17}) {
        SCOPED_TRACE(segments);
        const std::shared_ptr<Mesh> mesh =
            MeshBuilder::cylinder(radius, height, segments, Color::hex(0x336699));
        // Side: two rings with the seam doubled; caps: a centre and a ring each.
        EXPECT_EQ(mesh->vertices.size(), static_cast<std::size_t>(4 * segments + 4));
        // Two triangles for each segment of the side and one for each segment in either cap.
        EXPECT_EQ(mesh->triangleCount(), static_cast<std::size_t>(4 * segments));
        EXPECT_NEAR(mesh->bounds().max.x, radius, 1e-5f);
        EXPECT_NEAR(mesh->bounds().min.y, -height / 2, 1e-6f);
        EXPECT_NEAR(mesh->bounds().max.y, height / 2, 1e-6f);
        expectFacingOut(*mesh, Vector3::zero());
        int up = 0;
        int down = 0;
        for (const MeshVertex& v : mesh->vertices) {
            EXPECT_EQ(v.color, Color::hex(0x336699));
            const Vector3 flat{v.position.x, 0, v.position.z};
            EXPECT_LE(flat.magnitude(), radius + 1e-5f);
            // The normal tells which part a vertex belongs to: up for the top cap, down for the
            // bottom cap, level for the side. Rim positions occur in both a cap and the side, so
            // the position would not settle it.
            if (v.normal.y > 0.5f) {
                ++up;
                EXPECT_NEAR(v.position.y, height / 2, 1e-6f);
            } else if (v.normal.y < -0.5f) {
                ++down;
                EXPECT_NEAR(v.position.y, -height / 2, 1e-6f);
            } else {
                EXPECT_NEAR(flat.magnitude(), radius, 1e-5f);
                expectNear(v.normal, flat / radius, 1e-5f);
            }
        }
        // One ring plus the centre; the caps need no doubled seam vertex.
        EXPECT_EQ(up, segments + 1);
        EXPECT_EQ(down, segments + 1);
        // The caps are whole polygons inscribed in the circle.
        const float n = static_cast<float>(segments);
        // n triangles with two sides of length radius and an angle of 2 * pi / n between them. The
        // side is n flat rectangles as wide as the chord, 2 * radius * sin(pi / n). For 3 segments
        // a cap is about 2.92, the side 15.59, and the total 21.43.
        const float cap = 0.5f * n * radius * radius * std::sin(2.0f * Mathf::PI / n);
        const float side = n * 2.0f * radius * std::sin(Mathf::PI / n) * height;
        EXPECT_NEAR(area(*mesh), 2.0f * cap + side, 1e-3f);
    }
}

TEST(MeshBuilder, ARibbonCoversThePathAtItsWidthOffsetAndHeight) {
    struct Case {
        const char* name;
        float width;
        float offset;
        float height;
        float spacing;
    };
    const Case cases[] = {
        {"centred", 4.0f, 0.0f, 0.0f, 1.0f},
        {"to the right, raised", 2.0f, 3.0f, 0.5f, 0.3f},
        {"to the left, spacing longer than the path", 1.0f, -2.0f, 0.1f, 50.0f},
    };
    // Away from the origin, so that offset and height must be taken from the path and not from the
    // world's axes.
    const Vector3 start{3, 1, -4};
    const VertexPath line = straight(20.0f, start);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder::Strip strip;
        strip.width = c.width;
        strip.offset = c.offset;
        strip.height = c.height;
        strip.spacing = c.spacing;
        const std::shared_ptr<Mesh> mesh = MeshBuilder::ribbon(line, strip);
        // For the raised case x runs from 3 + 3 - 1 = 5 to 7, y is 1 + 0.5 = 1.5 and z runs from
        // -4 to 16.
        expectNear(mesh->bounds().min, start + Vector3{c.offset - c.width / 2, c.height, 0}, 1e-4f);
        expectNear(mesh->bounds().max, start + Vector3{c.offset + c.width / 2, c.height, 20}, 1e-4f);
        EXPECT_NEAR(area(*mesh), c.width * 20.0f, 1e-3f);
        for (const MeshVertex& v : mesh->vertices) {
            expectNear(v.normal, Vector3::up(), 1e-5f);
            // u across: 0 on the left edge, 1 on the right.
            EXPECT_NEAR(v.position.x, start.x + c.offset + (v.uv.x - 0.5f) * c.width, 1e-4f);
        }
        // Cross-sections no further apart than the spacing.
        const auto sections = static_cast<float>(mesh->vertices.size() / 2 - 1);
        EXPECT_LE(20.0f / sections, c.spacing + 1e-4f);
    }
}

TEST(MeshBuilder, ARibbonOnACurveKeepsItsWidthAndLiesOnTheGround) {
    const VertexPath loop = circle(10.0f);
    MeshBuilder::Strip strip;
    strip.width = 2.0f;
    strip.spacing = 0.5f;
    const std::shared_ptr<Mesh> mesh = MeshBuilder::ribbon(loop, strip);
    // Offset 0: as much road as the centre line is long times the width.
    EXPECT_NEAR(area(*mesh), 2.0f * loop.length(), 0.01f * 2.0f * loop.length());
    // Relies on the vertex order of a ribbon: left and right edge in turn, one pair for each
    // cross-section.
    for (std::size_t i = 0; i + 1 < mesh->vertices.size(); i += 2) {
        const Vector3 left = mesh->vertices[i].position;
        const Vector3 right = mesh->vertices[i + 1].position;
        EXPECT_NEAR(Vector3::distance(left, right), 2.0f, 1e-4f);
        EXPECT_EQ(left.y, 0.0f);
        // The path runs anticlockwise seen from above (from +x towards +z): its right is outside.
        EXPECT_NEAR(flatRadius(left), 9.0f, 0.02f);
        EXPECT_NEAR(flatRadius(right), 11.0f, 0.02f);
    }
}

// At the end of a tile v has to jump from 1 back to 0. A single cross-section cannot hold both
// values, so a tile starts with vertices of its own at v = 0, and no triangle reaches across the
// border.
TEST(MeshBuilder, ATiledRibbonIsCutAtEveryTileSoThatVStaysInsideOneTile) {
    struct Case {
        const char* name;
        float length;
        float tile;
        float spacing;
        int tiles;
    };
    // The tile count is the length over the tile length, rounded up: 20 / 3 gives 6 whole tiles
    // and a part, so 7.
    const Case cases[] = {
        {"whole tiles", 12.0f, 3.0f, 1.0f, 4},
        {"a part tile at the end", 20.0f, 3.0f, 1.0f, 7},
        {"spacing longer than a tile", 10.0f, 2.5f, 4.0f, 4},
        {"tile longer than the path", 5.0f, 8.0f, 1.0f, 1},
        {"no tile length: one tile", 9.0f, 0.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder::Strip strip;
        strip.tileLength = c.tile;
        strip.spacing = c.spacing;
        const std::shared_ptr<Mesh> mesh = MeshBuilder::ribbon(straight(c.length), strip);
        expectWellFormed(*mesh);
        // Without a tile length the whole path is one tile, so v runs from 0 to 1 over its full
        // length.
        const float tile = c.tile > 0.0f ? c.tile : c.length;
        int tileStarts = 0;
        for (const MeshVertex& v : mesh->vertices) {
            if (v.uv.y == 0.0f) {
                // Counts the left and the right vertex of each tile start, hence the halving
                // below.
                ++tileStarts;
            }
        }
        EXPECT_EQ(tileStarts / 2, c.tiles);
        // Within a triangle v grows with the distance, from the start of one tile.
        for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
            std::vector<float> tileStart;
            for (std::size_t k = 0; k < 3; ++k) {
                const MeshVertex& v = mesh->vertices[mesh->indices[3 * t + k]];
                // Going back from a vertex by v tiles gives the start of its tile: at z = 7 with 3
                // m tiles, v is 1/3 and the start is 6. The three corners must agree on it, and it
                // must be a whole number of tiles from the path's start.
                tileStart.push_back(v.position.z - v.uv.y * tile);
            }
            EXPECT_NEAR(tileStart[0], tileStart[1], 1e-4f);
            EXPECT_NEAR(tileStart[0], tileStart[2], 1e-4f);
            const float k = tileStart[0] / tile;
            EXPECT_NEAR(k, std::round(k), 1e-4f);
        }
        EXPECT_NEAR(area(*mesh), c.length, 1e-3f);
    }
}

TEST(MeshBuilder, AClosedPathJoinsWithoutAGap) {
    const VertexPath loop = circle(8.0f);
    for (const float tile : {0.0f, 3.0f, 7.0f}) {
        SCOPED_TRACE(tile);
        MeshBuilder::Strip strip;
        strip.width = 3.0f;
        strip.tileLength = tile;
        const std::shared_ptr<Mesh> road = MeshBuilder::ribbon(loop, strip);
        const auto& v = road->vertices;
        // The checks below index back from the end, which needs at least two cross-sections.
        ASSERT_GE(v.size(), 4u);
        // The loop ends with a second copy of its first cross-section at exactly the same place.
        // The copy can carry its own v, where reusing the first vertices would make the last piece
        // run back to 0.
        EXPECT_EQ(v[0].position, v[v.size() - 2].position);
        EXPECT_EQ(v[1].position, v[v.size() - 1].position);
        EXPECT_NEAR(area(*road), 3.0f * loop.length(), 0.01f * 3.0f * loop.length());
    }
    // A kerb round a loop has no end faces, one along an open path two (of two triangles each).
    const VertexPath arc(BezierPath::through({{8, 0, 0}, {0, 0, 8}, {-8, 0, 0}}, false), 0.25f);
    const std::pair<const VertexPath*, int> kerbs[] = {{&loop, 0}, {&arc, 4}};
    for (const auto& [path, endTriangles] : kerbs) {
        const std::shared_ptr<Mesh> kerb = MeshBuilder::kerb(*path, {4.0f, 0.3f, 0.2f, 1.0f});
        expectWellFormed(*kerb);
        int facingAlong = 0;
        for (std::size_t t = 0; t < kerb->triangleCount(); ++t) {
            const Vector3 c = centroid(*kerb, t);
            // End faces look along the path, while top and walls stand square to it, so the angle
            // to the path's direction at the nearest point tells them apart. The absolute value
            // covers both ends, as they face opposite ways.
            const Vector3 along = path->directionAtDistance(path->closestDistanceAlongPath(c));
            if (std::fabs(Vector3::dot(faceNormal(*kerb, t).normalized(), along)) > 0.9f) {
                ++facingAlong;
            }
        }
        EXPECT_EQ(facingAlong, endTriangles);
    }
}

TEST(MeshBuilder, LaneMarksAreDashedAlongAStraightRoadAboveIt) {
    struct Case {
        const char* name;
        float dash;
        float gap;
        int dashes;
        float painted;
    };
    // Along 20 m.
    const Case cases[] = {
        {"even", 2.0f, 2.0f, 5, 10.0f},
        {"long dashes", 3.0f, 1.0f, 5, 15.0f},
        {"the last one cut by the end", 3.0f, 3.0f, 4, 11.0f},
        {"short", 1.5f, 1.0f, 8, 12.0f},
        {"solid", 0.0f, 0.0f, 1, 20.0f},
        {"no gap is solid", 2.0f, 0.0f, 1, 20.0f},
    };
    const VertexPath line = straight(20.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder::LaneMark mark;
        mark.offset = 1.75f;
        mark.width = 0.2f;
        mark.dash = c.dash;
        mark.gap = c.gap;
        mark.color = Color::hex(0xffee00);
        const std::shared_ptr<Mesh> mesh = MeshBuilder::laneMarks(line, {mark}, 0.03f);
        expectWellFormed(*mesh);
        int dashStarts = 0;
        for (const MeshVertex& v : mesh->vertices) {
            EXPECT_EQ(v.color, mark.color);
            EXPECT_NEAR(v.position.y, 0.03f, 1e-6f);
            // Vertices lie on the mark's two edges, half its width of 0.2 from the offset.
            EXPECT_NEAR(std::fabs(v.position.x - 1.75f), 0.1f, 1e-5f);
            // v begins at 0 with every dash, on its left and right vertex. A solid line has one
            // such start.
            if (v.uv.y == 0.0f) {
                ++dashStarts;
            }
        }
        EXPECT_EQ(dashStarts / 2, c.dashes);
        EXPECT_NEAR(area(*mesh) / mark.width, c.painted, 1e-3f);
        // Paint only where the pattern says.
        if (c.gap > 0.0f) {
            for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
                const float phase = std::fmod(centroid(*mesh, t).z, c.dash + c.gap);
                EXPECT_LT(phase, c.dash);
            }
        }
    }
}

TEST(MeshBuilder, LaneMarksOfSeveralLinesShareOneMeshAndFitWholeDashesRoundALoop) {
    const VertexPath loop = circle(10.0f);
    const std::vector<MeshBuilder::LaneMark> marks{{0.0f, 0.15f, 2.0f, 2.0f}, {-3.0f, 0.1f}, {3.0f, 0.1f}};
    const std::shared_ptr<Mesh> mesh = MeshBuilder::laneMarks(loop, marks);
    int dashStarts = 0;
    for (const MeshVertex& v : mesh->vertices) {
        const float r = flatRadius(v.position);
        // Picks the dashed centre line at radius 10; the solid lines at 7 and 13 have vertices
        // with v = 0 too.
        if (r > 9.5f && r < 10.5f && v.uv.y == 0.0f) {
            ++dashStarts;
        }
    }
    // 62.8 m of 4 m periods: 15 whole dashes, the gaps a little longer.
    const int dashes = static_cast<int>(std::floor(loop.length() / 4.0f));
    EXPECT_EQ(dashStarts / 2, dashes);
    const float painted = area(*mesh);
    // The dashes give 0.15 * 2 * 15 = 4.5 and the two solid circles about 12.57, together about
    // 17.07.
    const float expected = 0.15f * 2.0f * static_cast<float>(dashes) + 0.1f * (2.0f * Mathf::PI * 7.0f) +
                           0.1f * (2.0f * Mathf::PI * 13.0f);
    EXPECT_NEAR(painted, expected, 0.01f * expected);
}

TEST(MeshBuilder, AKerbStandsOnThePathWithWallsAndEndsFacingOut) {
    const VertexPath line = straight(10.0f);
    const MeshBuilder::Kerb kerb{-4.0f, 0.4f, 0.2f, 2.0f, Color::hex(0xcccccc)};
    const std::shared_ptr<Mesh> mesh = MeshBuilder::kerb(line, kerb);
    expectWellFormed(*mesh);
    expectNear(mesh->bounds().min, {-4.2f, 0.0f, 0.0f}, 1e-5f);
    expectNear(mesh->bounds().max, {-3.8f, 0.2f, 10.0f}, 1e-5f);
    // A straight kerb is a box and so convex, which lets its middle serve as the inner point.
    expectFacingOut(*mesh, {-4.0f, 0.1f, 5.0f});
    // Top, two walls and two ends.
    EXPECT_NEAR(area(*mesh), 0.4f * 10.0f + 2.0f * 0.2f * 10.0f + 2.0f * 0.4f * 0.2f, 1e-4f);
    // With no height the walls and ends add nothing, and the top's 0.4 * 10 = 4 is left.
    const MeshBuilder::Kerb flat{-4.0f, 0.4f, 0.0f, 2.0f};
    EXPECT_NEAR(area(*MeshBuilder::kerb(line, flat)), 4.0f, 1e-4f);
}

TEST(MeshBuilder, RailsAreTwoThinStripsOverSleepersAtTheirSpacing) {
    MeshBuilder::Rails rails;
    rails.offset = 1.0f;
    const VertexPath line = straight(10.0f);
    const std::shared_ptr<Mesh> mesh = MeshBuilder::rails(line, rails);
    expectWellFormed(*mesh);
    std::vector<float> sleeperZ;
    std::map<float, int> railEdges;
    for (const MeshVertex& v : mesh->vertices) {
        if (v.color == rails.sleeperColor) {
            // Keeps the top corners alone; the sleepers' side faces have vertices at the same
            // places with other normals.
            if (v.normal.y > 0.99f) {
                sleeperZ.push_back(v.position.z);
                EXPECT_NEAR(v.position.y, rails.sleeperHeight, 1e-5f);
                EXPECT_NEAR(std::fabs(v.position.x - 1.0f), rails.sleeperLength / 2, 1e-5f);
            }
        } else {
            EXPECT_EQ(v.color, rails.railColor);
            EXPECT_NEAR(v.position.y, rails.railHeight, 1e-6f);
            // Rounded to a millimetre, so that tiny differences in x along one edge do not become
            // separate keys. The checks at the end allow 2 mm to cover this.
            ++railEdges[std::round(v.position.x * 1000.0f) / 1000.0f];
        }
    }
    // Sleepers from half a spacing in, every 0.65 m: 15 in 10 m, four top corners each.
    ASSERT_EQ(sleeperZ.size(), 15u * 4u);
    // After sorting, each group of four belongs to one sleeper: two corners at its near edge, then
    // two at its far edge. This holds as long as sleepers are narrower than their spacing. The
    // first centre is at 0.325 and the last at 0.325 + 14 * 0.65 = 9.425.
    std::sort(sleeperZ.begin(), sleeperZ.end());
    for (std::size_t i = 0; i < 15; ++i) {
        const float centre = (sleeperZ[4 * i] + sleeperZ[4 * i + 3]) / 2;
        EXPECT_NEAR(centre, 0.325f + 0.65f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(sleeperZ[4 * i + 3] - sleeperZ[4 * i], rails.sleeperWidth, 1e-4f);
    }
    // The rails' four edges, the gauge apart around the offset.
    const float half = rails.gauge / 2;
    const float w = rails.railWidth / 2;
    std::vector<float> edges;
    for (const auto& [x, count] : railEdges) {
        edges.push_back(x);
    }
    // The map keeps its keys in ascending order, so the edges run from the left rail's outer one
    // to the right rail's outer one.
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_NEAR(edges[0], 1.0f - half - w, 2e-3f);
    EXPECT_NEAR(edges[1], 1.0f - half + w, 2e-3f);
    EXPECT_NEAR(edges[2], 1.0f + half - w, 2e-3f);
    EXPECT_NEAR(edges[3], 1.0f + half + w, 2e-3f);
}

TEST(MeshBuilder, SleepersTurnWithTheTrackRoundALoop) {
    MeshBuilder::Rails rails;
    rails.sleeperSpacing = 1.0f;
    const VertexPath loop = circle(10.0f);
    const std::shared_ptr<Mesh> mesh = MeshBuilder::rails(loop, rails);
    int sleeperTops = 0;
    for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
        // The first corner is enough, since the corners of a sleeper's top share colour and
        // normal.
        const MeshVertex& a = mesh->vertices[mesh->indices[3 * t]];
        if (a.color != rails.sleeperColor || a.normal.y < 0.5f) {
            continue;
        }
        ++sleeperTops;
    }
    // Round 62.8 m, evenly: 63 sleepers, two triangles on each top.
    EXPECT_EQ(sleeperTops, 2 * 63);
    for (const MeshVertex& v : mesh->vertices) {
        if (v.color == rails.sleeperColor && v.normal.y > 0.5f) {
            // The sleepers lie across the track: their ends at the radius plus or minus half their
            // length.
            const float r = flatRadius(v.position);
            // Corners sit slightly further out than the middle of the sleeper's end because of its
            // width; the tolerance takes that up.
            EXPECT_NEAR(std::fabs(r - 10.0f), rails.sleeperLength / 2, 0.02f);
        }
    }
}

TEST(MeshBuilder, AppendingTurnsAndMovesThePieceAndKeepsTexturedPartsApart) {
    const std::shared_ptr<Mesh> crate = MeshBuilder::box({2, 1, 4}, Color::white());
    Mesh scene;
    MeshBuilder::append(scene, *crate);
    MeshBuilder::append(scene, *crate, {10, 0, 0}, Quaternion::euler(0, 90, 0));
    // While nothing has a texture no parts are needed, and the list stays empty.
    EXPECT_TRUE(scene.parts.empty());
    // append is not relied on to update the bounds, so they are recomputed before they are
    // compared.
    scene.recalculateBounds();
    // Turned a quarter round y, the second crate is 4 wide and 2 deep.
    expectNear(scene.bounds().min, {-1, -0.5f, -2}, 1e-5f);
    expectNear(scene.bounds().max, {12, 0.5f, 2}, 1e-5f);
    // The normals turned with the positions: the winding still agrees with them.
    expectWellFormed(scene);

    auto texture = std::make_shared<FlatTexture>();
    MeshBuilder::Strip strip;
    strip.texture = texture;
    const std::shared_ptr<Mesh> road = MeshBuilder::ribbon(straight(5.0f), strip);
    ASSERT_EQ(road->parts.size(), 1u);
    EXPECT_EQ(road->parts[0].indexCount, road->indices.size());
    EXPECT_EQ(road->parts[0].texture, texture);

    // Adding a textured piece to a mesh without parts first has to give the existing indices a
    // part of their own, without a texture: two crates of 12 triangles make 72 indices.
    MeshBuilder::append(scene, *road);
    // The crate must not join the road's part, or it would be drawn with the road's texture; it
    // opens a third one with its 36 indices.
    MeshBuilder::append(scene, *crate);
    ASSERT_EQ(scene.parts.size(), 3u);
    EXPECT_EQ(scene.parts[0].firstIndex, 0u);
    EXPECT_EQ(scene.parts[0].indexCount, 72u);
    EXPECT_EQ(scene.parts[0].texture, nullptr);
    EXPECT_EQ(scene.parts[1].firstIndex, 72u);
    EXPECT_EQ(scene.parts[1].indexCount, road->indices.size());
    EXPECT_EQ(scene.parts[1].texture, texture);
    EXPECT_EQ(scene.parts[2].firstIndex, 72u + road->indices.size());
    EXPECT_EQ(scene.parts[2].indexCount, 36u);
    // The parts follow each other without gaps and end with the last index, so every triangle
    // belongs to exactly one.
    EXPECT_EQ(scene.parts[2].firstIndex + scene.parts[2].indexCount, scene.indices.size());
}

} // namespace
} // namespace roadlet::engine
