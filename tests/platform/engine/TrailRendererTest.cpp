/*
 * A trail is fed by moving its object and then simulating a frame; the tests look at the points it
 * keeps and at the ribbon it writes into a WorldBatch. Points are indexed from the oldest to the
 * newest, while the ribbon is built the other way, from the object's present position back to the
 * oldest point. Calling simulate() directly gives exact control over ages, and one test goes
 * through the engine to cover the time scale and disabling.
 */
#include "EngineFixture.h"

#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/WorldBatch.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

using roadlet::testing::expectNear;

class Trails : public EngineFixture {
protected:
    // The 10 s lifetime keeps ageing out of the tests that are about distance, capacity or shape;
    // those about age set a shorter time themselves.
    TrailRenderer* trail(int capacity = 64) {
        auto* t = GameObject::create("car")->addComponent<TrailRenderer>(capacity);
        t->time = 10.0f;
        t->minVertexDistance = 1.0f;
        t->width = 0.5f;
        return t;
    }
    // Moves the object to x (y and z 0) and advances the trail by `frame`.
    static void moveTo(TrailRenderer* t, float x, float frame = 0.1f) {
        // The position has to be set first, because simulate() compares it with the last dropped
        // point.
        t->transform()->setPosition({x, 0.0f, 0.0f});
        t->simulate(frame);
    }
    // A camera high above the x axis looking down.
    static WorldView above() {
        WorldView view;
        view.position = {0.0f, 50.0f, 0.0f};
        view.forward = {0.0f, -1.0f, 0.0f};
        // With the view pointing straight down the y axis, up cannot be y as well, so z takes its
        // place.
        view.up = {0.0f, 0.0f, 1.0f};
        view.right = {1.0f, 0.0f, 0.0f};
        return view;
    }
    static WorldBatch& collect(TrailRenderer* t, WorldView view) {
        // One batch is shared by all calls. The next collect() resets it, so a caller must be done
        // with the returned reference by then.
        static WorldBatch batch;
        batch.reset(view);
        t->collect(batch);
        return batch;
    }
};

TEST_F(Trails, PointsAreDroppedOnlyOnceTheObjectHasGoneFarEnough) {
    TrailRenderer* t = trail();
    // A distance of exactly 1 is enough, as the point at 1.0 shows. From there 2.2 is the next far
    // enough; 3.19 is 0.99 beyond it and too near, while 3.21 is 1.01 beyond it.
    std::vector<float> path{0.0f, 0.3f, 0.9f, 1.0f, 1.5f, 2.2f, 2.4f, 3.19f, 3.21f};
    std::vector<float> dropped;
    for (float x : path) {
        moveTo(t, x);
    }
    for (int i = 0; i < t->pointCount(); ++i) {
        dropped.push_back(t->point(i).position.x);
    }
    EXPECT_EQ(dropped, (std::vector<float>{0.0f, 1.0f, 2.2f, 3.21f}))
        << "measured from the last point dropped, not from the last frame";
}

TEST_F(Trails, PointsAgeOutOldestFirstAndClearDropsThemAll) {
    TrailRenderer* t = trail();
    // The lifetime lies between two multiples of the 0.1 s frame, so rounding in the summed ages
    // cannot decide whether a point is kept.
    t->time = 0.35f;
    for (int i = 0; i < 4; ++i) {
        moveTo(t, static_cast<float>(i), 0.1f);
    }
    // Ages now 0.3, 0.2, 0.1, 0: the next frame takes the first past its time.
    EXPECT_EQ(t->pointCount(), 4);
    t->emitting = false;
    t->simulate(0.1f);
    ASSERT_EQ(t->pointCount(), 3);
    EXPECT_EQ(t->point(0).position.x, 1.0f);
    // After these two frames the points at 1, 2 and 3 are 0.5, 0.4 and 0.3 s old, which leaves
    // just the last one under 0.35.
    t->simulate(0.1f);
    t->simulate(0.1f);
    ASSERT_EQ(t->pointCount(), 1);
    EXPECT_EQ(t->point(0).position.x, 3.0f);
    EXPECT_EQ(collect(t, above()).vertices().size(), 0u) << "one point is no ribbon";

    t->emitting = true;
    moveTo(t, 4.0f);
    moveTo(t, 5.0f);
    ASSERT_EQ(t->pointCount(), 2) << "the one at 3 aged out meanwhile";
    EXPECT_EQ(t->point(0).position.x, 4.0f);
    t->clear();
    EXPECT_EQ(t->pointCount(), 0);
    EXPECT_TRUE(t->worldBounds().empty());
    // The object is merely 0.2 away from the point at 5, so this drop shows that clear() also
    // forgets where the last point was.
    moveTo(t, 5.2f);
    EXPECT_EQ(t->pointCount(), 1) << "after a clear the next point is dropped at once";
}

TEST_F(Trails, ThroughTheEngineOnScaledTimeAndClearedWhenDisabled) {
    TrailRenderer* t = trail();
    t->time = 1.0f;
    Transform* car = t->transform();
    for (int i = 0; i < 45; ++i) {
        // Steps of 0.25 against a spacing of 1 drop a point at frames 0, 4, 8 and so on up to 44,
        // which makes 12.
        car->setPosition({static_cast<float>(i) * 0.25f, 0.0f, 0.0f});
        step();
    }
    EXPECT_EQ(t->pointCount(), 12) << "a point every fourth frame, the first 44 frames old";
    Time::setTimeScale(0.0f);
    steps(90);
    EXPECT_EQ(t->pointCount(), 12) << "time stands still, so do the points";
    Time::setTimeScale(1.0f);
    // The object has not moved, so no new point can make up for the one that ages out.
    step();
    EXPECT_EQ(t->pointCount(), 11) << "the first reaches its second";
    // The count is read without another frame in between, so disabling itself must empty the
    // trail.
    t->gameObject()->setActive(false);
    EXPECT_EQ(t->pointCount(), 0);
}

TEST_F(Trails, TheCapacityKeepsTheNewestPoints) {
    // Twelve points are dropped into room for five, so 0 to 6 are pushed out and 7 to 11 stay,
    // still in order.
    TrailRenderer* t = trail(5);
    EXPECT_EQ(t->capacity(), 5);
    for (int i = 0; i < 12; ++i) {
        moveTo(t, static_cast<float>(i));
    }
    ASSERT_EQ(t->pointCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t->point(i).position.x, static_cast<float>(7 + i));
    }
}

TEST_F(Trails, WidthAndColourRunAlongTheLengthFromTheHead) {
    TrailRenderer* t = trail();
    t->widthOverLength = Curve::linear(1.0f, 0.0f);
    t->width = 2.0f;
    t->colorOverLength = Gradient::between(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        moveTo(t, x);
    }
    // No simulate() follows, so no point is dropped at 4; the ribbon must still reach forward to
    // the object. Its length is therefore 4, and the point at 3 lies a quarter along: half of
    // width 2 times 0.75 gives 0.75.
    t->transform()->setPosition({4.0f, 0.0f, 0.0f}); // the head, ahead of the last point
    const WorldBatch& batch = collect(t, above());
    ASSERT_EQ(batch.objects().size(), 1u);
    EXPECT_TRUE(batch.objects()[0].style.twoSided);
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 4u * 6u) << "head plus four points: four quads";
    // Each quad: previous left (a), this left (b), this right (c), and (a, c, previous right).
    struct Edge {
        float x; // along the ribbon
        float halfWidth;
        float alpha;
    };
    const Edge edges[] = {{4.0f, 1.0f, 1.0f},
                          {3.0f, 0.75f, 0.75f},
                          {2.0f, 0.5f, 0.5f},
                          {1.0f, 0.25f, 0.25f},
                          {0.0f, 0.0f, 0.0f}};
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        const WorldVertex& prevLeft = v[static_cast<std::size_t>(q * 6)];
        const WorldVertex& left = v[static_cast<std::size_t>(q * 6 + 1)];
        const WorldVertex& right = v[static_cast<std::size_t>(q * 6 + 2)];
        const WorldVertex& prevRight = v[static_cast<std::size_t>(q * 6 + 5)];
        const Edge& from = edges[q];
        const Edge& to = edges[q + 1];
        // Seen from above the ribbon lies across z, at the point's x.
        EXPECT_NEAR(std::fabs(prevLeft.position.z - prevRight.position.z), 2.0f * from.halfWidth, 1e-4f);
        EXPECT_NEAR(std::fabs(left.position.z - right.position.z), 2.0f * to.halfWidth, 1e-4f);
        EXPECT_NEAR(left.position.x, to.x, 1e-4f);
        EXPECT_NEAR(prevLeft.position.y, 0.0f, 1e-4f);
        EXPECT_NEAR(prevLeft.color.a, from.alpha, 1e-4f);
        EXPECT_NEAR(left.color.a, to.alpha, 1e-4f);
        EXPECT_NEAR(right.color.r, to.alpha, 1e-4f) << "white at the head to blue at the tail";
        EXPECT_NEAR(right.color.b, 1.0f, 1e-4f);
    }
    // The bounds have to take in the ribbon's width and its head, not just the centres of the
    // stored points.
    for (const WorldVertex& corner : v) {
        EXPECT_TRUE(t->worldBounds().contains(corner.position));
    }
}

TEST_F(Trails, TheRibbonTurnsToTheCameraOrLiesFlat) {
    struct Case {
        TrailRenderer::Alignment alignment;
        Vector3 camera;
        Vector3 across; // the ribbon's width lies along this (either sign)
    };
    // In View alignment the width is square to both the trail and the line of sight, so moving the
    // camera from above to the side swings it from z to y. Flat keeps it along z from that same
    // side view.
    for (Case c : {Case{TrailRenderer::Alignment::View, {0, 50, 0}, {0, 0, 1}},
                   Case{TrailRenderer::Alignment::View, {0, 0, -50}, {0, 1, 0}},
                   Case{TrailRenderer::Alignment::Flat, {0, 0, -50}, {0, 0, 1}}}) {
        SCOPED_TRACE(::testing::Message() << "camera at " << c.camera.y << ", " << c.camera.z);
        TrailRenderer* t = trail();
        t->alignment = c.alignment;
        for (float x : {0.0f, 1.0f, 2.0f}) {
            moveTo(t, x);
        }
        WorldView view;
        view.position = c.camera;
        view.forward = (Vector3{1.0f, 0.0f, 0.0f} - c.camera).normalized();
        const WorldBatch& batch = collect(t, view);
        // The object stands on its newest point, so the head adds no quad of its own: three points
        // make two quads.
        ASSERT_EQ(batch.vertices().size(), 12u);
        // Vertices 1 and 2 are the two ends of the first quad's far edge, which is the middle
        // point at x = 1.
        const Vector3 width = batch.vertices()[2].position - batch.vertices()[1].position;
        EXPECT_NEAR(std::fabs(Vector3::dot(width.normalized(), c.across)), 1.0f, 1e-3f);
        EXPECT_NEAR(width.magnitude(), 0.5f, 1e-4f);
        expectNear((batch.vertices()[2].position + batch.vertices()[1].position) * 0.5f, {1.0f, 0.0f, 0.0f});
    }
}

} // namespace
