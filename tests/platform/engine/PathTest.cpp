// Bezier paths sampled to vertex paths: lengths, points, directions and rotations by distance, the
// ends of a path, the closest point to a point beside it, and the change notification.

#include "engine/BezierPath.h"
#include "engine/VertexPath.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace roadlet::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using roadlet::testing::expectNear;

// A circle of radius r around the origin in the ground plane, starting at +x and running towards +z,
// as four segments with handles k = 0.5523 r along the tangents.
BezierPath circle(float r) {
    const float k = 0.5523f * r;
    return BezierPath({{{r, 0, 0}, Vector3{r, 0, -k}, Vector3{r, 0, k}},
                       {{0, 0, r}, Vector3{k, 0, r}, Vector3{-k, 0, r}},
                       {{-r, 0, 0}, Vector3{-r, 0, k}, Vector3{-r, 0, -k}},
                       {{0, 0, -r}, Vector3{-k, 0, -r}, Vector3{k, 0, -r}}},
                      true);
}

// A straight road from (1, 2, 3) along (0.6, 0, 0.8), anchors at 0, 2 and 10 along it, handles
// derived.
const Vector3 kStart{1, 2, 3};
const Vector3 kAlong{0.6f, 0, 0.8f};
Vector3 onLine(float d) {
    return kStart + kAlong * d;
}
BezierPath line() {
    return BezierPath::through({onLine(0), onLine(2), onLine(10)}, false);
}

TEST(VertexPath, ACircleOfFourSegmentsIsAsLongAsTheCircleAndStaysOnIt) {
    for (float r : {1.0f, 10.0f, 250.0f}) {
        SCOPED_TRACE(r);
        const VertexPath path(circle(r));
        EXPECT_TRUE(path.closed());
        EXPECT_NEAR(path.length(), 2.0f * kPi * r, 0.001f * 2.0f * kPi * r);
        for (Vector3 v : path.vertices()) {
            EXPECT_NEAR(v.magnitude(), r, 0.0005f * r);
            EXPECT_EQ(v.y, 0.0f);
        }
        // The last vertex is the first again, and vertices are no more than the spacing apart.
        expectNear(path.vertices().back(), path.vertices().front(), 1e-4f * r);
        for (std::size_t i = 1; i < path.distances().size(); ++i) {
            EXPECT_LE(path.distances()[i] - path.distances()[i - 1], VertexPath::kDefaultSpacing * 1.01f);
        }
    }
}

TEST(VertexPath, AStraightLineGivesItsExactPointsAtEveryEndInstruction) {
    const VertexPath path(line());
    ASSERT_NEAR(path.length(), 10.0f, 1e-4f);
    using E = EndOfPathInstruction;
    struct Case {
        float distance;
        E end;
        float expected; // distance along the line of the expected point
    };
    const std::vector<Case> cases = {
        {0, E::Loop, 0},           {2.5f, E::Loop, 2.5f},      {7.25f, E::Loop, 7.25f},
        {10, E::Loop, 0},          {12.5f, E::Loop, 2.5f},     {-2.5f, E::Loop, 7.5f},
        {-12.5f, E::Loop, 7.5f},   {0, E::Reverse, 0},         {10, E::Reverse, 10},
        {12.5f, E::Reverse, 7.5f}, {20, E::Reverse, 0},        {22.5f, E::Reverse, 2.5f},
        {-2.5f, E::Reverse, 2.5f}, {-17.5f, E::Reverse, 2.5f}, {0, E::Stop, 0},
        {3.75f, E::Stop, 3.75f},   {10, E::Stop, 10},          {12.5f, E::Stop, 10},
        {-2.5f, E::Stop, 0},       {1e6f, E::Stop, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " end " << static_cast<int>(c.end));
        expectNear(path.pointAtDistance(c.distance, c.end), onLine(c.expected), 2e-4f);
        // Always the road's own direction, also while running back.
        expectNear(path.directionAtDistance(c.distance, c.end), kAlong, 1e-5f);
    }
}

TEST(VertexPath, AClosedPathWrapsAndRunsBackAroundItsStart) {
    const VertexPath path(circle(10.0f));
    const float length = path.length();
    using E = EndOfPathInstruction;
    // Loop: a quarter past the start, whichever way round it is reached.
    for (float d : {0.25f, 1.25f, -0.75f, -1.75f}) {
        expectNear(path.pointAtDistance(d * length, E::Loop), {0, 0, 10}, 1e-2f);
    }
    // Reverse: a quarter before the end is also a quarter past the start on the way back.
    expectNear(path.pointAtDistance(1.25f * length, E::Reverse), {0, 0, -10}, 1e-2f);
    expectNear(path.pointAtDistance(-0.25f * length, E::Reverse), {0, 0, 10}, 1e-2f);
    // Stop: the start, as the end of a closed path is its start.
    expectNear(path.pointAtDistance(-0.25f * length, E::Stop), {10, 0, 0}, 1e-3f);
    expectNear(path.pointAtDistance(1.25f * length, E::Stop), {10, 0, 0}, 1e-2f);
}

TEST(VertexPath, ClosestDistanceToPointsBesideAStraightRoad) {
    const VertexPath path(line());
    const Vector3 side{0.8f, 0, -0.6f};
    const Vector3 up{0, 1, 0};
    struct Case {
        Vector3 point;
        float distance;
        Vector3 closest;
    };
    const std::vector<Case> cases = {
        {onLine(0) + side * 3.0f, 0, onLine(0)},
        {onLine(1.5f) + side * 3.0f, 1.5f, onLine(1.5f)},
        {onLine(6.3f) - side * 0.5f + up * 2.0f, 6.3f, onLine(6.3f)},
        {onLine(10) + up, 10, onLine(10)},
        {onLine(-4) + side, 0, onLine(0)},   // before the start
        {onLine(14) - side, 10, onLine(10)}, // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(path.closestDistanceAlongPath(c.point), c.distance, 1e-4f);
        expectNear(path.closestPointOnPath(c.point), c.closest, 1e-4f);
    }
}

TEST(VertexPath, ClosestDistanceToPointsInsideAndOutsideACircle) {
    const float r = 10.0f;
    const VertexPath path(circle(r));
    for (float degrees : {0.0f, 30.0f, 90.0f, 135.0f, 200.0f, 359.0f}) {
        for (float radius : {0.9f * r, 1.1f * r}) {
            SCOPED_TRACE(::testing::Message() << degrees << " degrees at " << radius);
            const float a = degrees * Mathf::Deg2Rad;
            const Vector3 point{std::cos(a) * radius, 1.0f, std::sin(a) * radius};
            const float along = path.closestDistanceAlongPath(point);
            const Vector3 closest = path.closestPointOnPath(point);
            // A Bezier circle is round to within a few parts in ten thousand, hence a little slack;
            // either side of the start is the same place.
            EXPECT_NEAR(std::remainder(along - a * r, path.length()), 0.0f, 0.02f);
            expectNear(closest, {std::cos(a) * r, 0, std::sin(a) * r}, 0.01f);
            expectNear(path.pointAtDistance(along), closest, 1e-4f);
            // The way from the nearest point to the point is square to the road, up to half the angle
            // between neighbouring vertices (the road between them is straight).
            EXPECT_NEAR(Vector3::dot((point - closest).normalized(), path.directionAtDistance(along)), 0.0f,
                        0.5f * VertexPath::kDefaultSpacing / r);
        }
    }
}

TEST(VertexPath, DirectionAndRotationFollowACircle) {
    const float r = 10.0f;
    const VertexPath path(circle(r));
    for (float d = 0.0f; d < path.length(); d += 3.7f) {
        SCOPED_TRACE(d);
        const Vector3 p = path.pointAtDistance(d);
        const Vector3 expected = Vector3(-p.z, 0, p.x).normalized(); // anticlockwise seen from above
        expectNear(path.directionAtDistance(d), expected, 2e-3f);
        const Quaternion q = path.rotationAtDistance(d);
        expectNear(q * Vector3::forward(), expected, 2e-3f);
        expectNear(q * Vector3::up(), Vector3::up(), 1e-4f);
    }
}

TEST(VertexPath, RotationOnAClimbingRoadFacesAlongItWithUpAsNearAsPossible) {
    const Vector3 climb = Vector3{3, 4, 0}.normalized();
    const VertexPath path(BezierPath::through({{0, 0, 0}, climb * 20.0f}, false));
    for (float d : {0.0f, 5.0f, 20.0f}) {
        const Quaternion q = path.rotationAtDistance(d, EndOfPathInstruction::Stop);
        expectNear(q * Vector3::forward(), climb, 1e-5f);
        // Up leans back from the slope, in the plane of the road and +y.
        expectNear(q * Vector3::up(), {-0.8f, 0.6f, 0}, 1e-5f);
    }
    // Straight on the ground, the rotation is a turn about +y alone.
    const VertexPath flat(line());
    const Quaternion q = flat.rotationAtDistance(4);
    expectNear(q * Vector3::forward(), kAlong, 1e-5f);
    expectNear(q.eulerAngles(), {0, std::atan2(0.6f, 0.8f) * Mathf::Rad2Deg, 0}, 1e-3f);
}

TEST(VertexPath, HandlesOnTheirAnchorsStillGiveADirection) {
    // Handles that sit on their anchors make the derivative vanish at both ends of the segment.
    const VertexPath path(BezierPath(
        {{{0, 0, 0}, Vector3{0, 0, 0}, Vector3{0, 0, 0}}, {{0, 0, 5}, Vector3{0, 0, 5}, Vector3{0, 0, 5}}},
        false));
    EXPECT_NEAR(path.length(), 5.0f, 1e-4f);
    for (float d : {0.0f, 2.0f, 5.0f}) {
        expectNear(path.directionAtDistance(d, EndOfPathInstruction::Stop), Vector3::forward(), 1e-5f);
    }
}

TEST(BezierPath, StraightEndsRunOnAlongTheEndsWithoutBendingTheCurve) {
    // An S through three anchors, every handle derived: what a road file gives.
    const BezierPath s = BezierPath::through({{0, 0, 0}, {10, 0, 20}, {0, 0, 40}}, false);
    const BezierPath longer = s.withStraightEnds(20.0f, 30.0f);
    ASSERT_EQ(longer.segmentCount(), s.segmentCount() + 2);
    for (int i = 0; i < s.segmentCount(); ++i) {
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            expectNear(longer.pointOnSegment(i + 1, t), s.pointOnSegment(i, t), 1e-4f);
        }
    }
    // The pieces added are straight, as long as asked, and leave along the curve's own direction.
    const Vector3 startDir = s.tangentOnSegment(0, 0.0f).normalized();
    const Vector3 endDir = s.tangentOnSegment(s.segmentCount() - 1, 1.0f).normalized();
    for (float t : {0.0f, 0.3f, 0.7f, 1.0f}) {
        expectNear(longer.pointOnSegment(0, t), startDir * (-20.0f * (1.0f - t)), 1e-3f);
        expectNear(longer.pointOnSegment(longer.segmentCount() - 1, t),
                   Vector3{0, 0, 40} + endDir * (30.0f * t), 1e-3f);
    }
    EXPECT_NEAR(VertexPath(longer, 0.05f).length(), VertexPath(s, 0.05f).length() + 50.0f, 0.05f);
}

TEST(BezierPath, StraightEndsLeaveClosedPathsAndEmptyLengthsAlone) {
    const BezierPath s = BezierPath::through({{0, 0, 0}, {10, 0, 20}, {0, 0, 40}}, false);
    EXPECT_EQ(s.withStraightEnds(0.0f, -5.0f).segmentCount(), s.segmentCount());
    EXPECT_EQ(s.withStraightEnds(0.0f, 10.0f).segmentCount(), s.segmentCount() + 1);
    EXPECT_EQ(circle(5.0f).withStraightEnds(10.0f, 10.0f).segmentCount(), circle(5.0f).segmentCount());
}

TEST(BezierPath, ChangesRaiseTheVersionAndTellTheListenersUntilTheyLeave) {
    BezierPath path = line();
    int first = 0;
    int second = 0;
    const auto firstId = path.addChangeListener([&] { ++first; });
    path.addChangeListener([&] { ++second; });
    const VertexPath before(path);
    const std::uint64_t version = path.version();

    path.setAnchor(2, {onLine(20), std::nullopt, std::nullopt});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_GT(path.version(), version);
    EXPECT_NE(before.sourceVersion(), path.version());
    EXPECT_NEAR(VertexPath(path).length(), 20.0f, 1e-3f);
    EXPECT_NEAR(before.length(), 10.0f, 1e-4f); // a snapshot

    path.setClosed(false); // no change
    EXPECT_EQ(first, 1);
    path.removeChangeListener(firstId);
    path.setClosed(true);
    path.setAnchors({{onLine(0), std::nullopt, std::nullopt}, {onLine(3), std::nullopt, std::nullopt}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(VertexPath(path).sourceVersion(), path.version());
}

TEST(BezierPath, AListenerMayLeaveWhileBeingTold) {
    BezierPath path = line();
    int calls = 0;
    BezierPath::ListenerId id = 0;
    id = path.addChangeListener([&] {
        ++calls;
        path.removeChangeListener(id);
    });
    path.setClosed(true);
    path.setClosed(false);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace roadlet::engine
