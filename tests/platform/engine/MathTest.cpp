/*
 * Checks the engine's rotations, its transform hierarchy and the layout of UI rectangles against
 * results worked out by hand. The rotation tests need no engine, while the transform and layout
 * tests create game objects and so run on the engine fixture. Rotations are mostly compared by
 * what they do to a vector or by their dot product, since different angles and opposite
 * quaternions can describe the same turn.
 */
#include "engine/Math.h"
#include "engine/GameObject.h"

#include "EngineFixture.h"
#include "support/VectorExpect.h"

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

using roadlet::testing::expectNear;

TEST(Rotations, EulerAnglesTurnTheAxesAsTheGameExpects) {
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), -Vector3::up());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // z first, then x, then y.
    Quaternion q = Quaternion::euler(30, 45, 60);
    // A product of quaternions applies its rightmost factor first, so z stands last here.
    Quaternion manual = Quaternion::angleAxis(45, Vector3::up()) *
                        Quaternion::angleAxis(30, Vector3::right()) *
                        Quaternion::angleAxis(60, Vector3::forward());
    // q and -q are the same rotation, so the dot product may come out as 1 or -1; its absolute
    // value accepts both.
    EXPECT_NEAR(std::fabs(Quaternion::dot(q, manual)), 1.0f, 1e-5f);
}

TEST(Rotations, EulerAnglesRoundTrip) {
    // Several x angles lie at or next to a quarter turn up or down (90, 89, 271). There the y and
    // z angles are no longer unique, so the loop compares rotations and not the angles that went
    // in.
    const Vector3 cases[] = {{0, 0, 0},   {10, 20, 30},   {350, 10, 200}, {45, 270, 5},
                             {89, 10, 0}, {271, 180, 90}, {0, 359, 0},    {90, 30, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::euler(e);
        Quaternion back = Quaternion::euler(q.eulerAngles());
        EXPECT_NEAR(std::fabs(Quaternion::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
        Vector3 a = q.eulerAngles();
        EXPECT_GE(a.x, 0.0f);
        EXPECT_LT(a.x, 360.0f);
    }
    // Well away from that pole the same three angles must come back.
    expectNear(Quaternion::euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(Rotations, LookFromToAndSlerp) {
    expectNear(Quaternion::lookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    expectNear(Quaternion::lookRotation({0, 0, -1}) * Vector3::up(), {0, 1, 0});
    expectNear(Quaternion::fromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3(1, 0, 0), {0, 0, 1});
    // Opposite vectors have a zero cross product and so give no axis of their own; any
    // perpendicular one will do, as long as the result lands on the target.
    expectNear(Quaternion::fromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), {-1, 0, 0});
    Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), half), 45.0f, 1e-3f);
    // The difference takes the short way round and keeps its sign: from 350 to 10 is +20, not
    // -340.
    EXPECT_NEAR(Mathf::deltaAngle(350, 10), 20.0f, 1e-5f);
    EXPECT_NEAR(Mathf::deltaAngle(10, 350), -20.0f, 1e-5f);
}

class Transforms : public EngineFixture {};

TEST_F(Transforms, WorldAndLocalValuesFollowTheParents) {
    GameObject* parent = GameObject::create("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = GameObject::create("child", &parent->transform());
    child->transform().setLocalPosition({0, 0, 1});
    // Scale is applied first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns to
    // (2, 0, 0) and is moved to (12, 0, 0).
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    // The way back: relative to the parent this is (0, 4, 0), which the turn about y leaves alone
    // and the scale of 2 halves to (0, 2, 0).
    child->transform().setPosition({10, 4, 0});
    expectNear(child->transform().localPosition(), {0, 2, 0});
    expectNear(parent->transform().inverseTransformPoint(parent->transform().transformPoint({1, 2, 3})),
               {1, 2, 3});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    GameObject* a = GameObject::create("a");
    a->transform().setPosition({5, 0, 0});
    GameObject* b = GameObject::create("b");
    b->transform().setPosition({1, 1, 1});
    // With true the world position stays and the local one is recomputed: (1, 1, 1) - (5, 0, 0) =
    // (-4, 1, 1). With false, as for c below, the local values stay and the object moves in the
    // world.
    b->transform().setParent(&a->transform(), true);
    expectNear(b->transform().position(), {1, 1, 1});
    expectNear(b->transform().localPosition(), {-4, 1, 1});
    GameObject* c = GameObject::create("c");
    c->transform().setLocalPosition({1, 0, 0});
    c->transform().setParent(&a->transform(), false);
    expectNear(c->transform().position(), {6, 0, 0});
    // No cycles.
    LogCapture capture;
    // b is already a child of a, so this must be refused with an error and leave a without a
    // parent.
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "own descendant"));
    b->transform().setParent(nullptr);
    EXPECT_EQ(b->transform().parent(), nullptr);
    expectNear(b->transform().position(), {1, 1, 1});
}

TEST_F(Transforms, RotateAroundAPoint) {
    GameObject* a = GameObject::create("a");
    a->transform().setPosition({1, 0, 0});
    // Turns the object itself along with its position, which is why its right axis points up
    // afterwards.
    a->transform().rotateAround({0, 0, 0}, {0, 0, 1}, 90);
    expectNear(a->transform().position(), {0, 1, 0});
    expectNear(a->transform().right(), {0, 1, 0});
}

// Anchors and pivot are fractions of the parent's and the item's own size. The expected size is
// the part of the parent between the anchors plus sizeDelta: "stretched with margins" is 720 - 40
// = 680 wide.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 expectedSize;
    Vector2 expectedCentre; // centre of the rectangle in the parent's space (parent pivot at its centre)
};

class RectLayout : public EngineFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectLayout, AnchorsPivotAndOffsets) {
    const AnchorCase& c = GetParam();
    GameObject* canvas = GameObject::createUI("Canvas");
    canvas->rectTransform()->setSizeDelta({720, 1280});
    GameObject* item = GameObject::createUI("Item", &canvas->transform());
    RectTransform* r = item->rectTransform();
    r->setAnchors(c.anchorMin, c.anchorMax);
    r->setPivot(c.pivot);
    r->setAnchoredPosition(c.anchoredPosition);
    r->setSizeDelta(c.sizeDelta);
    Rect rect = r->rect();
    EXPECT_NEAR(rect.width, c.expectedSize.x, 1e-3f) << c.what;
    EXPECT_NEAR(rect.height, c.expectedSize.y, 1e-3f) << c.what;
    Vector3 local = r->localPosition();
    // localPosition is where the pivot lies, and rect() is measured from the pivot, so their sum
    // gives the centre. For the top-left case the pivot is at (-340, 610) and the centre at (-290,
    // 585).
    Vector2 centre{local.x + rect.center().x, local.y + rect.center().y};
    EXPECT_NEAR(centre.x, c.expectedCentre.x, 1e-3f) << c.what;
    EXPECT_NEAR(centre.y, c.expectedCentre.y, 1e-3f) << c.what;
    // Offsets describe the same rectangle.
    Vector2 min = r->offsetMin();
    // Both offsets are read before either is written, as setting one may change the size and
    // position that the other is derived from.
    Vector2 max = r->offsetMax();
    r->setOffsetMin(min);
    r->setOffsetMax(max);
    EXPECT_NEAR(r->sizeDelta().x, c.sizeDelta.x, 1e-3f);
    EXPECT_NEAR(r->anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {0, 0}},
        AnchorCase{"top-left corner, pivot top-left",
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {20, -30},
                   {100, 50},
                   {100, 50},
                   {-360 + 20 + 50, 640 - 30 - 25}},
        AnchorCase{"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {720, 1280}, {0, 0}},
        AnchorCase{"stretched with margins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {10, 0},
                   {-40, -100},
                   {680, 1180},
                   {10, 0}},
        AnchorCase{
            "bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 200}, {720, 200}, {0, -640 + 100 + 100}},
        AnchorCase{"right column, pivot right",
                   {1, 0},
                   {1, 1},
                   {1, 0.5f},
                   {-10, 0},
                   {300, 0},
                   {300, 1280},
                   {360 - 10 - 150, 0}}));

// A plain TEST_F on the parameterised fixture, so it must not call GetParam().
TEST_F(RectLayout, LocalPositionMovesTheAnchoredPosition) {
    GameObject* canvas = GameObject::createUI("Canvas");
    canvas->rectTransform()->setSizeDelta({720, 1280});
    GameObject* item = GameObject::createUI("Item", &canvas->transform());
    item->rectTransform()->setAnchors({0, 0}, {0, 0});
    // The anchor is the canvas's bottom-left corner, (-360, -640) from its centre, which leaves an
    // anchored position of (60, 40). When the canvas grows to 800 wide, the corner moves to -400
    // and the item to -340.
    item->transform().setLocalPosition({-300, -600, 0});
    EXPECT_NEAR(item->rectTransform()->anchoredPosition().x, 60, 1e-3f);
    EXPECT_NEAR(item->rectTransform()->anchoredPosition().y, 40, 1e-3f);
    // Resizing the parent moves an anchored child with it.
    canvas->rectTransform()->setSizeDelta({800, 1280});
    EXPECT_NEAR(item->transform().localPosition().x, -400 + 60, 1e-3f);
}

} // namespace
