// Every model the driving mode loads, checked as the game loads it (Resources::loadMesh, in the
// engine's axes): it loads, keeps its triangle budget, stands on the ground, sits centred with its
// front towards +z, has the size of what it shows, and holds no degenerate triangle.

#include "ModelCatalogue.h"

#include "engine/DataFolder.h"
#include "engine/Mesh.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace roadlet::testing {
namespace {

using namespace engine;

// Compares red, green and blue only; alpha is ignored. The 0.01 tolerance forgives rounding: one
// step of an 8-bit channel is 1/255, about 0.004, so two steps off still match and three do not.
bool sameColour(const Color& c, unsigned rgb) {
    const Color want = Color::hex(rgb);
    return std::fabs(c.r - want.r) < 0.01f && std::fabs(c.g - want.g) < 0.01f &&
           std::fabs(c.b - want.b) < 0.01f;
}

// An area of zero means no face matched. meanZ then stays 0, a real position in the middle of the
// model, so check the area before trusting it.
struct Facing {
    float area = 0.0f;
    float meanZ = 0.0f; // area-weighted middle of the faces
};

// The faces of one colour that look along `direction` (within about 45 degrees).
Facing facesOf(const Mesh& mesh, unsigned rgb, Vector3 direction) {
    Facing f;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        // The first corner decides the colour for the whole triangle; the other two are not looked
        // at.
        if (!sameColour(a.color, rgb)) {
            continue;
        }
        // The cross product is twice the triangle's area long and points along its normal, so the
        // order of the corners decides which way a face looks.
        const Vector3 n = Vector3::cross(b.position - a.position, c.position - a.position);
        const float twiceArea = n.magnitude();
        // The dot product is twiceArea times the cosine of the angle, so `direction` must have
        // length 1; 0.7 is the cosine of about 45 degrees.
        if (twiceArea <= 0.0f || Vector3::dot(n, direction) < 0.7f * twiceArea) {
            continue;
        }
        // Each face's middle counts by its size. Faces of area 1 at z = 2 and area 3 at z = 1 give
        // (2 * 2 + 1 * 6) / 8 = 1.25.
        f.meanZ += (a.position.z + b.position.z + c.position.z) / 3.0f * twiceArea;
        f.area += twiceArea;
    }
    if (f.area > 0.0f) {
        f.meanZ /= f.area;
    }
    // Halved only after the division above, which needs the sum in the same doubled units as its
    // weights.
    f.area *= 0.5f;
    return f;
}

class DrivingModels : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::clearCache();
        Resources::setRoot(resolveAssetFolder());
    }
    void TearDown() override { Resources::clearCache(); }
};

TEST_F(DrivingModels, LoadWithinBudgetStandingOnTheGroundAtTheirSize) {
    for (const ModelEntry& entry : drivingModels()) {
        SCOPED_TRACE(entry.name);
        const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/" + entry.name);
        // An ASSERT ends the whole test, so the models after a missing one go unchecked; a failed
        // EXPECT lets the loop go on.
        ASSERT_NE(mesh, nullptr);
        EXPECT_GE(mesh->triangleCount(), entry.minTriangles);
        EXPECT_LE(mesh->triangleCount(), entry.maxTriangles);

        const Bounds& b = mesh->bounds();
        const Vector3 size = b.size();
        EXPECT_NEAR(b.min.y, 0.0f, 0.02f) << "stands on y = 0";
        for (int axis = 0; axis < 3; ++axis) {
            const float s = axis == 0 ? size.x : axis == 1 ? size.y : size.z;
            const float lo = axis == 0 ? entry.minSize.x : axis == 1 ? entry.minSize.y : entry.minSize.z;
            const float hi = axis == 0 ? entry.maxSize.x : axis == 1 ? entry.maxSize.y : entry.maxSize.z;
            EXPECT_GE(s, lo) << "axis " << axis;
            EXPECT_LE(s, hi) << "axis " << axis;
        }
        if (entry.kind == ModelEntry::Kind::Barrier) {
            // The post stands on the origin; the arm reaches out along +x.
            EXPECT_LE(b.min.x, 0.0f);
            EXPECT_GE(b.min.x, -0.3f);
            // With the post's limit of -0.3 this allows a width of up to 6.6, the catalogue's
            // maximum for the barrier.
            EXPECT_NEAR(b.max.x, 6.0f, 0.3f);
        } else {
            // The slack grows with the model: 0.33 for a house 14 m wide, about 0.06 for a box 0.4
            // m wide.
            EXPECT_NEAR(b.center().x, 0.0f, 0.05f + 0.02f * size.x) << "centred on x";
        }
        EXPECT_NEAR(b.center().z, 0.0f, 0.1f + 0.03f * size.z) << "centred on z";

        for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            const Vector3 a = mesh->vertices[mesh->indices[t]].position;
            const Vector3 e1 = mesh->vertices[mesh->indices[t + 1]].position - a;
            const Vector3 e2 = mesh->vertices[mesh->indices[t + 2]].position - a;
            const float area = 0.5f * Vector3::cross(e1, e2).magnitude();
            // A sliver: small for its longest edge (a thin line the sorting cannot place).
            const float longest = std::max({e1.magnitude(), e2.magnitude(), (e2 - e1).magnitude()});
            // Must come before the sliver check: a triangle shrunk to a point would make that one
            // divide by zero.
            ASSERT_GT(area, 1e-5f) << "triangle " << t / 3;
            // The ratio does not depend on scale. With a longest edge of 1 m, the triangle must be
            // more than 2 mm high to pass.
            ASSERT_GT(area / (longest * longest), 1e-3f) << "triangle " << t / 3 << " is a sliver";
        }
    }
}

// Vehicles and buildings are judged by the colours of their faces; things and barriers only have
// to load here.
TEST_F(DrivingModels, FrontsLookAlongPlusZ) {
    for (const ModelEntry& entry : drivingModels()) {
        SCOPED_TRACE(entry.name);
        const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/" + entry.name);
        ASSERT_NE(mesh, nullptr);
        const Vector3 size = mesh->bounds().size();
        if (entry.kind == ModelEntry::Kind::Vehicle) {
            EXPECT_GT(size.z, size.x * 1.3f) << "long along z";
            const Facing head = facesOf(*mesh, kHeadlampColour, {0, 0, 1});
            const Facing tail = facesOf(*mesh, kTailLampColour, {0, 0, -1});
            EXPECT_GT(head.area, 0.02f) << "headlamps looking forward";
            EXPECT_GT(tail.area, 0.02f) << "tail lamps looking back";
            // Measured from the origin, where the other test keeps the model centred. The nose of
            // a 4 m car is at z = 2 and its headlamps must average beyond 1.2.
            EXPECT_GT(head.meanZ, 0.3f * size.z) << "headlamps in the nose";
            EXPECT_LT(tail.meanZ, -0.3f * size.z) << "tail lamps at the back";
            // Nothing of either colour looks the other way.
            EXPECT_EQ(facesOf(*mesh, kHeadlampColour, {0, 0, -1}).area, 0.0f);
            EXPECT_EQ(facesOf(*mesh, kTailLampColour, {0, 0, 1}).area, 0.0f);
        } else if (entry.kind == ModelEntry::Kind::Building) {
            const Facing door = facesOf(*mesh, kDoorColour, {0, 0, 1});
            EXPECT_GT(door.area, 1.0f) << "a door in the front wall";
            // A quarter of the length is halfway from the middle to the front wall, so a door
            // colour deep inside the house fails.
            EXPECT_GT(door.meanZ, 0.25f * size.z);
            EXPECT_EQ(facesOf(*mesh, kDoorColour, {0, 0, -1}).area, 0.0f);
        }
    }
}

} // namespace
} // namespace roadlet::testing
