// The world view: cameras project the world onto the screen where the numbers say, the painter's
// order puts the nearer surface in front whatever the order things were made in, triangles across
// the near plane are cut there, drawables out of view or on other layers are not asked, and the
// light shades flat and smooth meshes as it should.

#include "CapturingRenderer.h"
#include "EngineFixture.h"
#include "support/HandMeshes.h"

#include "engine/Billboard.h"
#include "engine/BlobShadow.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace roadlet::engine;
using roadlet::testing::CapturingRenderer;
using roadlet::testing::EngineFixture;
using roadlet::testing::facingSquare;
using roadlet::testing::meshOfQuads;

namespace {

// Twice as wide as high: with a vertical field of 90 degrees the view reaches 1 unit up and 2
// units sideways at depth 1, so one unit at depth z is 50 / z pixels. The expected numbers below
// rest on this.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

class WorldView : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::setSize(kWidth, kHeight);
    }
    // Screen is static state, so the size goes back to its startup value once the engine fixture
    // is done.
    void TearDown() override {
        EngineFixture::TearDown();
        Screen::resetToStartup();
    }

    // Clears to black with the near plane at 0.5, unless a test changes it. Even this clearing
    // makes a draw call, number 0 in a capture, which is why tests read the vertices from call 1
    // on.
    Camera* camera(Vector3 position, Vector3 euler, float fov = 90.0f) {
        GameObject* o = GameObject::create("camera");
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        Camera* c = o->addComponent<Camera>();
        c->fieldOfView = fov;
        c->nearClipPlane = 0.5f;
        c->clearFlags = Camera::ClearFlags::SolidColor;
        c->backgroundColor = Color::black();
        return c;
    }
    // At the default position the object sits at the origin unturned, so the mesh's coordinates
    // are world coordinates. The component holds a share of the mesh, and the caller need not keep
    // its own.
    MeshRenderer* meshObject(std::shared_ptr<Mesh> mesh, Vector3 position = {}, const char* name = "mesh") {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        MeshRenderer* r = o->addComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        return r;
    }
    // Draws one complete frame and returns the counts for that frame alone, so it can be called
    // again after a change to compare.
    WorldRenderStats draw(Renderer& r) {
        r.beginFrame(Color::black());
        WorldRenderStats stats = renderWorld(r);
        r.endFrame();
        return stats;
    }
    // Reads the whole picture back for a single pixel, with y counted from the top. The offset is
    // not checked, so x and y must lie inside the picture.
    static std::array<int, 3> pixel(Renderer& r, int x, int y) {
        std::vector<std::uint8_t> rgb = r.readPixels();
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width()) + x) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

// Signed area of a screen triangle (pixels, y down): the sign tells which way round it goes.
float screenArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Twice the area, of which just the sign matters. The corners (0,0), (1,0), (0,1) give 1, so a
    // positive result means clockwise as seen on the screen.
    return (b.position.x - a.position.x) * (c.position.y - a.position.y) -
           (c.position.x - a.position.x) * (b.position.y - a.position.y);
}

TEST_F(WorldView, KnownPointsLandOnKnownPixels) {
    struct Case {
        const char* what;
        Vector3 eye;
        Vector3 euler;
        bool orthographic;
        Vector3 point;
        Vector2 pixel; // origin at the bottom left
        float depth;
    };
    // 200 x 100 pixels with a vertical field of 90 degrees: 50 pixels per unit of x / z.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 7}, {100, 50}, 7},
        {"up and to the right", {0, 0, 0}, {0, 0, 0}, false, {1, 0.5f, 2}, {125, 62.5f}, 2},
        {"the eye moved", {3, 2, -4}, {0, 0, 0}, false, {4, 1.5f, -2}, {125, 37.5f}, 2},
        {"turned to the right", {0, 0, 0}, {0, 90, 0}, false, {2, 0, -1}, {125, 50}, 2},
        {"looking down at 45 degrees",
         {0, 10, -10},
         {45, 0, 0},
         false,
         {0, 0, 0},
         {100, 50},
         std::sqrt(200.0f)},
        {"orthographic, 10 pixels a unit", {0, 0, 0}, {0, 0, 0}, true, {3, -2, 7}, {130, 30}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own camera. With the eye turned 90 degrees to the right, +x is ahead
        // and -z is to the right, so the point (2, 0, -1) is 2 deep and 1 to the side: 100 + 50 *
        // 1 / 2 = 125.
        Camera* cam = camera(c.eye, c.euler);
        // The size of the orthographic view is left at its default, which the expected pixels take
        // as 10 to a unit: x 3 gives 130 and y -2 gives 30, whatever the depth.
        cam->orthographicMode = c.orthographic;
        Vector3 screen = cam->worldToScreenPoint(c.point);
        EXPECT_NEAR(screen.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.pixel.y, 1e-3f);
        // The depth is measured along the view direction and is not the distance to the point: (1,
        // 0.5, 2) has depth 2.
        EXPECT_NEAR(screen.z, c.depth, 1e-3f);
        // The ray back through that pixel passes through the point.
        Ray ray = cam->screenPointToRay(c.pixel);
        // Projects the point onto the ray to find the nearest place on it, which takes a direction
        // of length 1. A positive value means the point lies ahead of the ray's origin.
        const float along = Vector3::dot(c.point - ray.origin, ray.direction);
        EXPECT_LT(Vector3::distance(ray.pointAt(along), c.point), 1e-3f);
        EXPECT_GT(along, 0.0f);

        // A small triangle drawn around the point lands there too.
        const Vector3 toEye = (c.eye - c.point).normalized();
        // A diamond with its corners 0.01 above, right of, below and left of the point, as the
        // camera sees it. Its normal points back to the viewer: to the eye in perspective, and
        // straight against the view direction in orthographic mode.
        MeshRenderer* m = meshObject(meshOfQuads(
            {{{{c.point + cam->transform()->up() * 0.01f, c.point + cam->transform()->right() * 0.01f,
                c.point - cam->transform()->up() * 0.01f, c.point - cam->transform()->right() * 0.01f}},
              c.orthographic ? cam->transform()->forward() * -1.0f : toEye}}));
        CapturingRenderer r(kWidth, kHeight);
        draw(r);
        std::vector<Vertex> v = r.vertices(1);
        ASSERT_EQ(v.size(), 6u);
        // The two triangles share two opposite corners, which count twice. As the diamond is
        // symmetric, the mean still falls on its centre, apart from the small distortion of
        // perspective.
        Vector2 mean;
        for (const Vertex& x : v) {
            mean = mean + x.position * (1.0f / 6.0f);
        }
        EXPECT_NEAR(mean.x, c.pixel.x, 0.6f);
        // Vertices count y from the top and screen points from the bottom, so 62.5 is expected at
        // 37.5.
        EXPECT_NEAR(mean.y, kHeight - c.pixel.y, 0.6f);
        GameObject::destroy(m->gameObject());
        // The camera goes together with the mesh, and the step carries both out, so the next case
        // starts with a single camera and a single drawable.
        GameObject::destroy(cam->gameObject());
        step();
    }
}

TEST_F(WorldView, WhatIsBehindTheEyeIsNotDrawn) {
    Camera* cam = camera({0, 0, 0}, {0, 0, 0});
    // A point behind the eye still gets a result. The negative depth is the sign a caller has to
    // check before using x and y.
    EXPECT_LT(cam->worldToScreenPoint({0, 0, -5}).z, 0.0f);
    // Facing the eye from behind it: it would be seen if the eye turned round.
    meshObject(meshOfQuads({{{{{-1, -1, -5}, {-1, 1, -5}, {1, 1, -5}, {1, -1, -5}}}, {0, 0, 1}}}));
    CapturingRenderer r(kWidth, kHeight);
    WorldRenderStats stats = draw(r);
    EXPECT_EQ(stats.triangles, 0);
    // The object is rejected as a whole and counted as culled, rather than its triangles being
    // thrown away one by one.
    EXPECT_EQ(stats.culled, 1);
    // After half a turn the same square is 5 units ahead with its face towards the eye, so both
    // its triangles appear.
    cam->transform()->setEulerAngles({0, 180, 0});
    stats = draw(r);
    EXPECT_EQ(stats.triangles, 2);
}

TEST_F(WorldView, TheNearerSurfaceCoversTheFartherWhateverTheOrderTheyWereMade) {
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    struct Case {
        const char* what;
        bool nearMadeFirst;
        int nearSortingOrder;
        int farSortingOrder;
        bool nearSeen;
    };
    const Case cases[] = {
        {"near made first", true, 0, 0, true},
        {"far made first", false, 0, 0, true},
        {"the far one sorts above", true, 0, 1, false},
        {"the near one sorts above", false, 1, 0, true},
        {"the far one sorts above, made first", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the engine between cases, so the camera and light have to be made again after
        // it. Blocks left from an earlier case would otherwise be in the picture.
        Engine::resetToStartup();
        camera({0, 0, 0}, {0, 0, 0});
        Light* light = GameObject::create("light")->addComponent<Light>();
        light->transform()->setEulerAngles({0, 0, 0}); // along +z: lights the faces towards -z fully
        // Without ambient light and with the lamp shining straight at the faces, the colours come
        // out pure, so they can be compared exactly with 255 and 0.
        light->ambient = Color::black();
        auto make = [&](bool isNear) {
            // Blocks one behind the other, the near one smaller so that both show.
            const float z = isNear ? 4.0f : 8.0f;
            // The near block's front face is at 3.5 and reaches 0.5 / 3.5 * 50, about 7 pixels,
            // from the centre. The far one's is at 6 and reaches about 17. The pixel 12 to the
            // side is therefore on the far block alone.
            MeshRenderer* m = meshObject(
                MeshBuilder::box(Vector3::one() * (isNear ? 1.0f : 4.0f), isNear ? red : blue), {0, 0, z});
            // The sorting order outranks the distance: a far block with the higher order is
            // painted later and hides the near one.
            m->style.sortingOrder = isNear ? c.nearSortingOrder : c.farSortingOrder;
        };
        // The two calls make one block of each kind, and the flag merely decides which comes
        // first.
        make(c.nearMadeFirst);
        make(!c.nearMadeFirst);
        std::unique_ptr<Renderer> r = createHeadlessRenderer(kWidth, kHeight);
        draw(*r);
        const std::array<int, 3> centre = pixel(*r, kWidth / 2, kHeight / 2);
        const std::array<int, 3> expected =
            c.nearSeen ? std::array<int, 3>{255, 0, 0} : std::array<int, 3>{0, 0, 255};
        EXPECT_EQ(centre, expected);
        // Beside the near block the far one shows.
        EXPECT_EQ(pixel(*r, kWidth / 2 + 12, kHeight / 2), (std::array<int, 3>{0, 0, 255}));
    }
}

TEST_F(WorldView, TrianglesOfAnObjectFarthestFirstUnlessItKeepsItsOwnOrder) {
    camera({0, 0, 0}, {0, 0, 0});
    // One mesh: the near red square listed first, the far blue one second.
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    auto mesh = meshOfQuads({{{{{-1, -1, 3}, {-1, 1, 3}, {1, 1, 3}, {1, -1, 3}}}, {0, 0, -1}, red},
                             {{{{-2, -2, 6}, {-2, 2, 6}, {2, 2, 6}, {2, -2, 6}}}, {0, 0, -1}, blue}});
    MeshRenderer* m = meshObject(mesh);
    Light* light = GameObject::create("light")->addComponent<Light>();
    light->ambient = Color::black();
    for (bool sortTriangles : {true, false}) {
        SCOPED_TRACE(sortTriangles ? "sorted" : "in the order given");
        // The same mesh is drawn both ways. Sorted, the blue square at 6 is painted first and the
        // red at 3 covers it. Unsorted, the list's order holds and blue, listed second, ends on
        // top.
        m->style.sortTriangles = sortTriangles;
        std::unique_ptr<Renderer> r = createHeadlessRenderer(kWidth, kHeight);
        draw(*r);
        EXPECT_EQ(pixel(*r, kWidth / 2, kHeight / 2),
                  sortTriangles ? (std::array<int, 3>{255, 0, 0}) : (std::array<int, 3>{0, 0, 255}));
    }
}

TEST_F(WorldView, TrianglesAcrossTheNearPlaneAreCutThere) {
    // Near plane at z = 0.5; a floor triangle one unit below the eye.
    struct Case {
        const char* what;
        Vector3 a, b, c;
        // Cutting off one corner leaves four corners, so two triangles; cutting off two leaves one
        // smaller triangle. In the first case the edge from z -1.5 to 3.5 meets 0.5 after 2 / 5 of
        // its way, so x is 0.4 * 2 = 0.8.
        int triangles;
        // A point of the cut edge on the near plane, where it must land.
        Vector3 onNearPlane;
    };
    const Case cases[] = {
        {"one corner behind", {0, -1, -1.5f}, {2, -1, 3.5f}, {-2, -1, 3.5f}, 2, {0.8f, -1, 0.5f}},
        {"two corners behind", {0, -1, 4.5f}, {-2, -1, -3.5f}, {2, -1, -3.5f}, 1, {-1, -1, 0.5f}},
        {"wholly in front", {0, -1, 1}, {2, -1, 5}, {-2, -1, 5}, 1, {0, -1, 1}},
        {"wholly behind", {0, -1, -1}, {2, -1, -5}, {-2, -1, -5}, 0, {}},
    };
    Camera* cam = camera({0, 0, 0}, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = std::make_shared<Mesh>();
        for (Vector3 p : {c.a, c.b, c.c}) {
            MeshVertex v;
            v.position = p;
            mesh->vertices.push_back(v);
        }
        mesh->indices = {0, 1, 2};
        // A cross product pointing down means the corners run the wrong way round for an eye above
        // the floor. Swapping two indices turns the face up, so the cutting is tested and not the
        // hiding of back faces.
        if (Vector3::cross(c.b - c.a, c.c - c.a).y < 0.0f) {
            mesh->indices = {0, 2, 1};
        }
        // The vertices were added by hand, so the bounds have to be brought up to date before the
        // mesh is judged against the view.
        mesh->recalculateBounds();
        MeshRenderer* m = meshObject(mesh);
        CapturingRenderer r(kWidth, kHeight);
        WorldRenderStats stats = draw(r);
        EXPECT_EQ(stats.triangles, c.triangles);
        std::vector<Vertex> v = r.vertices(1);
        // Stops here on a wrong count, because the loops below step through the corners in threes.
        ASSERT_EQ(v.size(), static_cast<std::size_t>(c.triangles) * 3);
        if (c.triangles > 0) {
            // Every corner on the screen's scale (nothing projected from behind the eye), every
            // triangle turning the same way as the floor seen from above.
            for (std::size_t i = 0; i < v.size(); i += 3) {
                EXPECT_GT(screenArea(v[i], v[i + 1], v[i + 2]), 0.0f);
                for (std::size_t k = i; k < i + 3; ++k) {
                    // The floor is 1 unit below the eye, so a corner at depth z lands 50 / z
                    // pixels below the middle: from 50 far away down to 150 on the near plane at
                    // 0.5.
                    EXPECT_GE(v[k].position.y, kHeight / 2.0f);
                    EXPECT_LE(v[k].position.y, kHeight / 2.0f + 100.0f + 0.01f);
                }
            }
            // For the triangle wholly in front this is simply one of its own corners, which must
            // pass through unchanged.
            const Vector3 expected = cam->worldToScreenPoint(c.onNearPlane);
            bool found = false;
            for (const Vertex& x : v) {
                // The expected y counts from the bottom and the vertex from the top, hence the
                // subtraction. Any one of the corners may be the match, as the order after cutting
                // is not laid down.
                found = found || (std::fabs(x.position.x - expected.x) < 0.01f &&
                                  std::fabs(x.position.y - (kHeight - expected.y)) < 0.01f);
            }
            EXPECT_TRUE(found) << "no corner at " << expected.x << ", " << kHeight - expected.y;
        }
        GameObject::destroy(m->gameObject());
        step();
    }
}

TEST_F(WorldView, DrawablesOutOfViewOrOnOtherLayersAreNotAsked) {
    struct Case {
        const char* what;
        Vector3 position;
        int layer;
        // One bit for each layer, with layer 5 as bit 5. The mask ~(1u << 5) draws everything
        // except that layer.
        unsigned mask;
        bool drawn;
    };
    // Camera at the origin looking along +z, far plane at 100.
    const Case cases[] = {
        {"in view", {0, 0, 10}, 0, ~0u, true},
        {"just inside the right edge", {19.8f, 0, 10}, 0, ~0u, true},
        {"beyond the right edge", {22.5f, 0, 10}, 0, ~0u, false},
        {"above the top edge", {0, 11.5f, 10}, 0, ~0u, false},
        {"behind the eye", {0, 0, -5}, 0, ~0u, false},
        {"beyond the far plane", {0, 0, 102}, 0, ~0u, false},
        {"on a layer the camera draws", {0, 0, 10}, 5, 1u << 5, true},
        {"on a layer the camera does not draw", {0, 0, 10}, 5, ~(1u << 5), false},
    };
    Camera* cam = camera({0, 0, 0}, {0, 0, 0});
    // At depth 10 the view reaches 20 sideways and 10 upwards. The box has sides of 1, so at 19.8
    // it straddles the edge and at 22.5 even its nearer side, at 22, is out. At z 102 its front,
    // at 101.5, is past the far plane.
    cam->farClipPlane = 100.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cam->cullingMask = c.mask;
        MeshRenderer* m = meshObject(MeshBuilder::box(Vector3::one(), Color::white()), c.position);
        m->gameObject()->setLayer(c.layer);
        CapturingRenderer r(kWidth, kHeight);
        WorldRenderStats stats = draw(r);
        EXPECT_EQ(stats.drawables, c.drawn ? 1 : 0);
        // A drawable on a layer that is not drawn counts as culled, just like one out of view, so
        // the two counts add up to one in each case.
        EXPECT_EQ(stats.culled, c.drawn ? 0 : 1);
        EXPECT_EQ(stats.triangles > 0, c.drawn);
        GameObject::destroy(m->gameObject());
        step();
    }
}

TEST_F(WorldView, DisabledInactiveAndDestroyedDrawablesAreLeftOut) {
    camera({0, 0, 0}, {0, 0, 0});
    struct Case {
        const char* what;
        // Applied after the object is made and before it is drawn, with no step between, so a
        // change has to take effect on the very next frame.
        std::function<void(MeshRenderer&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"as made", [](MeshRenderer&) {}, true},
        {"disabled", [](MeshRenderer& m) { m.setEnabled(false); }, false},
        {"its object inactive", [](MeshRenderer& m) { m.gameObject()->setActive(false); }, false},
        {"asked to be destroyed", [](MeshRenderer& m) { GameObject::destroy(&m); }, false},
        {"its object asked to be destroyed", [](MeshRenderer& m) { GameObject::destroy(m.gameObject()); },
         false},
        {"without a mesh", [](MeshRenderer& m) { m.mesh.reset(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer* m = meshObject(facingSquare(2, 5, Color::white()));
        c.change(*m);
        CapturingRenderer r(kWidth, kHeight);
        WorldRenderStats stats = draw(r);
        EXPECT_EQ(stats.triangles, c.drawn ? 2 : 0);
        // The component is still read here after some cases asked for its destruction. That works
        // because the request is carried out later, at a step, so no step may be put between the
        // change and this line.
        GameObject::destroy(m->gameObject());
        step();
    }
}

TEST_F(WorldView, FlatAndSmoothShadingUseTheFaceOrTheVertexNormals) {
    camera({0, 5, 0}, {90, 0, 0}); // looking straight down
    GameObject* lightObject = GameObject::create("sun");
    Light* light = lightObject->addComponent<Light>();
    lightObject->transform().setEulerAngles({90, 0, 0}); // shining straight down
    light->color = Color(1.0f, 0.8f, 0.6f);
    light->intensity = 0.5f;
    light->ambient = Color(0.2f, 0.2f, 0.2f);
    const Color base(0.8f, 0.6f, 0.4f);
    const Color tint(1.0f, 0.5f, 1.0f);
    // A floor triangle whose corners' normals lean 60 degrees away from up.
    const float s = std::sin(60.0f * Mathf::Deg2Rad);
    const float c = std::cos(60.0f * Mathf::Deg2Rad);
    struct Case {
        const char* what;
        Mesh::Shading shading;
        Vector3 euler; // of the object
        // The cosine of the angle between the normal used and the direction to the light: 1 when
        // facing it, 0.5 at 60 degrees, and 0 on its side, where the ambient share alone is left.
        float lambert; // the light's share at every corner
    };
    const Case cases[] = {
        {"flat, facing the light", Mesh::Shading::Flat, {0, 0, 0}, 1.0f},
        {"flat, turned on its side", Mesh::Shading::Flat, {0, 0, 90}, 0.0f},
        {"flat, tilted by 60 degrees", Mesh::Shading::Flat, {60, 0, 0}, c},
        {"smooth, leaning normals", Mesh::Shading::Smooth, {0, 0, 0}, c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto mesh = std::make_shared<Mesh>();
        mesh->shading = k.shading;
        const Vector3 corners[] = {{0, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
        for (const Vector3& p : corners) {
            MeshVertex v;
            v.position = p;
            // The sideways part has length sin 60 and the upward part cos 60, so the normal has
            // length 1 and its share of a light from above is 0.5. Flat shading must ignore it:
            // the first case expects 1.
            v.normal = Vector3{p.x, 0, p.z}.normalized() * s + Vector3{0, c, 0};
            v.color = base;
            mesh->vertices.push_back(v);
        }
        mesh->indices = {0, 1, 2};
        mesh->recalculateBounds();
        MeshRenderer* m = meshObject(mesh);
        m->color = tint;
        // Turned by 90 degrees the triangle stands on edge under the camera, where a test for
        // front faces could drop it. Drawing both sides keeps its three corners available to
        // check.
        m->style.twoSided = true;
        m->transform()->setEulerAngles(k.euler);
        CapturingRenderer r(kWidth, kHeight);
        draw(r);
        std::vector<Vertex> v = r.vertices(1);
        ASSERT_EQ(v.size(), 3u);
        const float f = 0.2f;
        for (const Vertex& x : v) {
            // Base colour times tint times the sum of ambient and light. Facing the light, red is
            // 0.8 * 1 * (0.2 + 0.5) = 0.56 and green is 0.6 * 0.5 * (0.2 + 0.8 * 0.5) = 0.18. On
            // its side red falls to 0.16.
            EXPECT_NEAR(x.color.r, 0.8f * 1.0f * (f + 1.0f * 0.5f * k.lambert), 1e-4f);
            EXPECT_NEAR(x.color.g, 0.6f * 0.5f * (f + 0.8f * 0.5f * k.lambert), 1e-4f);
            EXPECT_NEAR(x.color.b, 0.4f * 1.0f * (f + 0.6f * 0.5f * k.lambert), 1e-4f);
        }
        GameObject::destroy(m->gameObject());
        step();
    }
}

TEST_F(WorldView, CamerasDrawByDepthAndOnlyClearingCamerasCoverWhatCameBefore) {
    struct Case {
        const char* what;
        Camera::ClearFlags overlayClear;
        std::array<int, 3> corner;     // a pixel no drawable covers
        std::array<int, 3> baseSquare; // beside the overlay's square, on the base camera's
    };
    const Case cases[] = {
        {"the later camera clears with its colour", Camera::ClearFlags::SolidColor, {0, 255, 0}, {0, 255, 0}},
        {"the later camera clears depth only", Camera::ClearFlags::Depth, {255, 0, 0}, {0, 0, 255}},
        {"the later camera clears nothing", Camera::ClearFlags::Nothing, {255, 0, 0}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::resetToStartup();
        // Made first but drawn last.
        Camera* overlay = camera({0, 0, 0}, {0, 0, 0});
        overlay->depth = 5;
        overlay->clearFlags = c.overlayClear;
        overlay->backgroundColor = Color(0, 1, 0);
        // The masks keep the cameras apart: this one draws layer 3 alone and the base camera layer
        // 0 alone, so each square is painted by one camera.
        overlay->cullingMask = 1u << 3;
        Camera* base = camera({0, 0, 0}, {0, 0, 0});
        base->depth = -1;
        base->backgroundColor = Color(1, 0, 0);
        base->cullingMask = 1u;
        Light* light = GameObject::create("light")->addComponent<Light>();
        light->ambient = Color::black();
        meshObject(facingSquare(2, 5, Color(0, 0, 1)));
        // Farther away than the blue square, so within one camera the blue would hide it. It shows
        // because the second camera draws after the first has finished.
        MeshRenderer* onTop = meshObject(facingSquare(1, 8, Color(1, 1, 1)));
        onTop->gameObject()->setLayer(3);
        std::unique_ptr<Renderer> r = createHeadlessRenderer(kWidth, kHeight);
        WorldRenderStats stats = draw(*r);
        EXPECT_EQ(stats.cameras, 2);
        EXPECT_EQ(pixel(*r, 2, 2), c.corner);
        // The overlay's square is farther but drawn after the base camera's nearer one.
        EXPECT_EQ(pixel(*r, kWidth / 2, kHeight / 2), (std::array<int, 3>{255, 255, 255}));
        // Seven pixels to the side is past the small white square but still on the blue one. It
        // stays blue unless the later camera fills the screen with its own colour.
        EXPECT_EQ(pixel(*r, kWidth / 2 + 7, kHeight / 2), c.baseSquare);
    }
}

TEST_F(WorldView, TheSkyRunsFromTheTopColourThroughTheHorizonToTheBottom) {
    Camera* cam = camera({0, 0, 0}, {0, 0, 0});
    cam->clearFlags = Camera::ClearFlags::Skybox;
    cam->skyTopColor = Color(0, 0, 1);
    cam->skyHorizonColor = Color(1, 1, 1);
    cam->skyBottomColor = Color(0, 1, 0);
    // Measured from the bottom of the screen: a quarter up is row 75 from the top, where the
    // horizon colour is expected.
    cam->skyHorizonHeight = 0.25f;
    std::unique_ptr<Renderer> r = createHeadlessRenderer(kWidth, kHeight);
    draw(*r);
    std::array<int, 3> top = pixel(*r, 100, 0);
    std::array<int, 3> horizon = pixel(*r, 100, kHeight * 3 / 4);
    std::array<int, 3> bottom = pixel(*r, 100, kHeight - 1);
    // The colours change gradually, by about 255 / 75 = 3.4 a row above the horizon and about 10 a
    // row below it, so the outermost rows come close to the end colours and the bounds leave room
    // for that.
    EXPECT_LT(top[0], 12);
    EXPECT_GT(top[2], 240);
    EXPECT_GT(horizon[0], 240);
    EXPECT_GT(horizon[1], 240);
    EXPECT_LT(bottom[0], 20);
    EXPECT_GT(bottom[1], 240);
    // Halfway between the top and the horizon: halfway between their colours.
    std::array<int, 3> between = pixel(*r, 100, kHeight * 3 / 8);
    // Row 37 is about half of 75. Going from blue to white, red has climbed to about 128 while
    // blue stays full throughout.
    EXPECT_NEAR(between[0], 128, 12);
    EXPECT_NEAR(between[2], 255, 6);
}

TEST_F(WorldView, NeighboursWithTheSameTextureGoInOneCall) {
    camera({0, 0, 0}, {0, 0, 0});
    auto sprite = Resources::spriteFromPixels("world-test-white", 2, 2,
                                              {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu});
    // Far to near: plain, plain, textured, textured, plain.
    const bool textured[] = {false, false, true, true, false};
    for (int i = 0; i < 5; ++i) {
        GameObject* o = GameObject::create("billboard");
        // The depths run from 10 down to 6, so the painter's order is the order of the loop and
        // the runs can be read off the array.
        o->transform().setPosition({0, 0, 10.0f - static_cast<float>(i)});
        Billboard* b = o->addComponent<Billboard>();
        if (textured[i]) {
            b->sprite = sprite;
        }
    }
    CapturingRenderer r(kWidth, kHeight);
    WorldRenderStats stats = draw(r);
    // The last plain billboard cannot join the first two although it has no texture either: it is
    // nearer than the textured ones and has to be painted after them.
    ASSERT_EQ(r.calls().size(), 4u); // the sky and three runs
    EXPECT_EQ(stats.drawCalls, 4);
    EXPECT_EQ(r.calls()[1].texture, nullptr);
    // Two billboards of two triangles each make 12 corners in one call.
    EXPECT_EQ(r.calls()[1].vertices.size(), 12u);
    EXPECT_EQ(r.calls()[2].texture, sprite->texture.get());
    EXPECT_EQ(r.calls()[2].vertices.size(), 12u);
    EXPECT_EQ(r.calls()[3].texture, nullptr);
    for (const Vertex& v : r.calls()[2].vertices) {
        // Each corner takes a corner of the picture, so the whole sprite is shown, neither cropped
        // nor repeated.
        EXPECT_TRUE(v.uv.x == 0.0f || v.uv.x == 1.0f);
        EXPECT_TRUE(v.uv.y == 0.0f || v.uv.y == 1.0f);
    }
}

TEST_F(WorldView, BillboardsFaceTheCameraAndUprightOnesKeepTheirUp) {
    // Looking down at 45 degrees from behind and above.
    Camera* cam = camera({0, 5, -5}, {45, 0, 0});
    GameObject* o = GameObject::create("billboard");
    Billboard* b = o->addComponent<Billboard>();
    // The object stays at the origin, which lies exactly on the camera's line of sight, so the
    // billboard appears in the middle of the screen.
    b->size = {2, 2};
    for (bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "facing the screen");
        b->upright = upright;
        CapturingRenderer r(kWidth, kHeight);
        draw(r);
        std::vector<Vertex> v = r.vertices(1);
        ASSERT_EQ(v.size(), 6u);
        // Square on the screen when facing it; squashed to cos 45 of its height when upright
        // (seen at 45 degrees from above).
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        // Collects the box around the corners on the screen. The limits start far outside, so the
        // first corner replaces all four.
        for (const Vertex& x : v) {
            minX = std::min(minX, x.position.x);
            maxX = std::max(maxX, x.position.x);
            minY = std::min(minY, x.position.y);
            maxY = std::max(maxY, x.position.y);
        }
        const float distance = Vector3::distance(cam->transform()->position(), Vector3{});
        // The eye is the square root of 50, about 7.07 units away, so 2 units are about 14.1
        // pixels.
        const float pixels = 2.0f * 50.0f / distance;
        if (upright) {
            // Upright it should be near 14.1 * 0.71 = 10 pixels high. The bounds, about 8.5 and
            // 12.7, are loose because its upper and lower edges are at different depths.
            EXPECT_LT(maxY - minY, pixels * 0.9f);
            EXPECT_GT(maxY - minY, pixels * 0.6f);
        } else {
            EXPECT_NEAR(maxX - minX, pixels, 0.05f);
            EXPECT_NEAR(maxY - minY, pixels, 0.05f);
        }
    }
}

TEST_F(WorldView, ABlobShadowLiesOnTheGroundUnderItsObjectFadingToTheRim) {
    camera({0, 10, 0}, {90, 0, 0}); // looking straight down; 10 units away: 5 pixels a unit
    GameObject* o = GameObject::create("car");
    // The height of 3 must not matter: the shadow is laid at the ground height. Were it drawn at
    // the object, it would be nearer to the camera and come out larger.
    o->transform().setPosition({2, 3, 0});
    o->transform().setEulerAngles({0, 90, 0}); // heading along +x
    BlobShadow* shadow = o->addComponent<BlobShadow>();
    shadow->size = {2, 4}; // 2 across, 4 along the heading
    shadow->groundHeight = 0.0f;
    CapturingRenderer r(kWidth, kHeight);
    WorldRenderStats stats = draw(r);
    EXPECT_GT(stats.triangles, 0) << "seen from above: its front faces up";
    std::vector<Vertex> v = r.vertices(1);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    float centreAlpha = 0.0f;
    for (const Vertex& x : v) {
        // Corners with alpha 0 form the rim and give the extent; the others belong to the middle
        // and give the strongest alpha. The exact comparison relies on the rim being fully
        // transparent.
        if (x.color.a == 0.0f) {
            minX = std::min(minX, x.position.x);
            maxX = std::max(maxX, x.position.x);
            minY = std::min(minY, x.position.y);
            maxY = std::max(maxY, x.position.y);
        } else {
            centreAlpha = std::max(centreAlpha, x.color.a);
        }
    }
    EXPECT_NEAR(centreAlpha, shadow->color.a, 1e-6f);
    // Under the object (2 units right of the middle: 10 pixels), 4 long along x, 2 across.
    EXPECT_NEAR((minX + maxX) * 0.5f, 110.0f, 0.01f);
    EXPECT_NEAR((minY + maxY) * 0.5f, 50.0f, 0.01f);
    // Four units along the heading are 20 pixels and two across are 10. The heading points along
    // +x, so the long side must lie across the screen, which shows that the shadow turns with its
    // object.
    EXPECT_NEAR(maxX - minX, 20.0f, 0.01f);
    EXPECT_NEAR(maxY - minY, 10.0f, 0.3f);
    EXPECT_EQ(shadow->worldBounds().center().y, 0.0f);
}

} // namespace

namespace {

TEST_F(WorldView, EachTexturedPartOfAMeshIsAnObjectOfItsOwn) {
    camera({0, 0, 0}, {0, 0, 0});
    auto sprite = Resources::spriteFromPixels("world-test-grey", 1, 1, {0x808080ffu});
    // Three squares facing the eye: the middle one's part textured, nearest last.
    auto mesh = meshOfQuads({{{{{-1, -1, 9}, {-1, 1, 9}, {1, 1, 9}, {1, -1, 9}}}, {0, 0, -1}},
                             {{{{-1, -1, 6}, {-1, 1, 6}, {1, 1, 6}, {1, -1, 6}}}, {0, 0, -1}},
                             {{{{-1, -1, 3}, {-1, 1, 3}, {1, 1, 3}, {1, -1, 3}}}, {0, 0, -1}}});
    // Each entry gives the first index, the number of indices and a texture. A square has 6
    // indices, so the three parts begin at 0, 6 and 12 and cover the mesh without a gap.
    mesh->parts = {{0, 6, nullptr}, {6, 6, sprite->texture}, {12, 6, nullptr}};
    meshObject(mesh);
    CapturingRenderer r(kWidth, kHeight);
    draw(r);
    // The parts share the mesh's centre: they keep their order, and the textured one splits the run.
    ASSERT_EQ(r.calls().size(), 4u);
    EXPECT_EQ(r.calls()[1].texture, nullptr);
    EXPECT_EQ(r.calls()[2].texture, sprite->texture.get());
    EXPECT_EQ(r.calls()[3].texture, nullptr);
    for (std::size_t i = 1; i < 4; ++i) {
        // Six corners in each call show that no part took over triangles from its neighbour.
        ASSERT_EQ(r.calls()[i].vertices.size(), 6u);
    }
    // The textured square is the middle one: 2 units at depth 6 is 16.7 pixels across.
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex& v : r.calls()[2].vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    // The width identifies the square: at depth 9 it would be about 11.1 pixels and at depth 3
    // about 33.3, so a texture on the wrong part would show here.
    EXPECT_NEAR(maxX - minX, 50.0f * 2.0f / 6.0f, 0.01f);
}

} // namespace

namespace {

TEST_F(WorldView, TheFirstActiveLightLightsTheWorld) {
    struct Case {
        const char* what;
        // These two flags also decide whether the first light exists at all: with both false it is
        // not made, which gives the case without a light.
        bool firstActive;
        bool firstEnabled;
        bool second;
        const char* expected; // "first", "second" or "default"
    };
    const Case cases[] = {
        {"no light", false, false, false, "default"},
        {"one light", true, true, false, "first"},
        {"the first one's object inactive", false, true, true, "second"},
        {"the first one disabled", true, false, true, "second"},
        {"both on", true, true, true, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::resetToStartup();
        Light* first = nullptr;
        Light* second = nullptr;
        if (c.firstActive || c.firstEnabled) {
            GameObject* o = GameObject::create("first");
            o->transform().setEulerAngles({90, 0, 0});
            first = o->addComponent<Light>();
            // The two lights differ in intensity and direction, so the result shows which one was
            // chosen, and a mixture of both would match neither.
            first->intensity = 0.25f;
            first->color = Color(1, 0, 0);
            first->setEnabled(c.firstEnabled);
            o->setActive(c.firstActive);
        }
        if (c.second) {
            GameObject* o = GameObject::create("second");
            o->transform().setEulerAngles({0, 90, 0});
            second = o->addComponent<Light>();
            second->intensity = 0.75f;
            second->ambient = Color(0.1f, 0.2f, 0.3f);
        }
        // Asks for the lighting directly, without a camera or a draw, so changes to the flags must
        // already count at this moment.
        const WorldLighting l = Light::current();
        // Made a string so that the comparisons below look at the text and not at the addresses of
        // the literals.
        const std::string which = c.expected;
        if (which == "default") {
            // With no usable light the values must equal those of a freshly made lighting record,
            // so the expectation follows its defaults if they change.
            EXPECT_EQ(l.color, WorldLighting{}.color);
            EXPECT_EQ(l.intensity, WorldLighting{}.intensity);
            EXPECT_NEAR(Vector3::distance(l.direction, WorldLighting{}.direction), 0.0f, 1e-6f);
        } else if (which == "first") {
            EXPECT_EQ(l.intensity, 0.25f);
            EXPECT_EQ(l.color, Color(1, 0, 0));
            EXPECT_LT(Vector3::distance(l.direction, {0, -1, 0}), 1e-5f); // its forward: down
        } else {
            EXPECT_EQ(l.intensity, 0.75f);
            EXPECT_EQ(l.ambient, Color(0.1f, 0.2f, 0.3f));
            EXPECT_LT(Vector3::distance(l.direction, {1, 0, 0}), 1e-5f);
        }
    }
}

TEST_F(WorldView, HugeTrianglesBesideTheEyeAreCutToABoundedSize) {
    // A floor far wider than the view, reaching from behind the eye into the distance: every corner
    // drawn stays within the guard band (eight screens across) and the floor still fills the
    // lower half of the screen.
    Camera* cam = camera({0, 1, 0}, {0, 0, 0});
    // With nothing to clear, the camera makes no call of its own, so the vertices are read below
    // from the first call on instead of the second.
    cam->clearFlags = Camera::ClearFlags::Nothing;
    auto mesh =
        meshOfQuads({{{{{-5000, 0, -50}, {5000, 0, -50}, {5000, 0, 5000}, {-5000, 0, 5000}}}, {0, 1, 0}}});
    meshObject(mesh);
    CapturingRenderer r(kWidth, kHeight);
    WorldRenderStats stats = draw(r);
    // The square has two triangles. Cutting them at the near plane and the guard band adds
    // corners, so there must be more.
    EXPECT_GT(stats.triangles, 2);
    for (const Vertex& v : r.vertices()) {
        // Eight half widths are 800 pixels to either side of the centre, and eight half heights
        // 400 up or down. The half pixel allows for rounding.
        EXPECT_LE(std::fabs(v.position.x - kWidth / 2.0f), 8.0f * kWidth / 2.0f + 0.5f);
        EXPECT_LE(std::fabs(v.position.y - kHeight / 2.0f), 8.0f * kHeight / 2.0f + 0.5f);
    }
    std::unique_ptr<Renderer> headless = createHeadlessRenderer(kWidth, kHeight);
    draw(*headless);
    // Both edges and the middle are checked, since a piece lost in the cutting would show as a
    // hole at one side.
    for (int x : {0, kWidth / 2, kWidth - 1}) {
        EXPECT_EQ(pixel(*headless, x, kHeight - 1), (std::array<int, 3>{255, 255, 255})) << x;
        // The horizon is at row 50. Two rows below it the floor is already 20 or more units away
        // and must still be filled, while three rows above it the black from the start of the
        // frame has to remain.
        EXPECT_EQ(pixel(*headless, x, kHeight / 2 + 2), (std::array<int, 3>{255, 255, 255})) << x;
        EXPECT_EQ(pixel(*headless, x, kHeight / 2 - 3), (std::array<int, 3>{0, 0, 0})) << x;
    }
}

} // namespace
