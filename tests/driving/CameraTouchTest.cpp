// The camera's poses and its chase, and the touch that drives the car.

#include "DrivingFixture.h"
#include "driving/DrivingHud.h"
#include "engine/Image.h"
#include "engine/Time.h"

#include <cmath>

namespace roadlet::testing {
namespace {

using Pose = Manager_Camera::Pose;

float distance(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).magnitude();
}

TEST(CameraChase, ClosesTheGapByItsFactorTheShortWayRoundAndSnapsAtOne) {
    struct Case {
        float factor;
        Pose now;
        Pose target;
        Pose expected;
    };
    const Pose target{{10, 12, 40}, {25, 10, 0}};
    for (Case c : {
             Case{1.0f, {{0, 0, 0}, {0, 350, 0}}, target, target},
             Case{3.0f, {{0, 0, 0}, {0, 350, 0}}, target, target}, // clamped to 1
             // Height and pitch are the pose's at once; x, z and yaw move by the factor.
             Case{0.25f, {{0, 0, 0}, {0, 350, 0}}, target, {{2.5f, 12, 10}, {25, 355, 0}}},
             Case{0.5f, {{0, 3, 0}, {40, 90, 5}}, {{0, 10, 0}, {25, 270, 0}}, {{0, 10, 0}, {25, 180, 0}}},
             Case{0.0f, {{1, 2, 3}, {0, 30, 0}}, target, {{1, 12, 3}, {25, 30, 0}}},
         }) {
        Pose got = Manager_Camera::followStep(c.now, c.target, c.factor);
        EXPECT_LT(distance(got.position, c.expected.position), 1e-3f) << c.factor;
        EXPECT_NEAR(got.euler.x, c.expected.euler.x, 1e-3f) << c.factor;
        EXPECT_NEAR(std::fmod(got.euler.y - c.expected.euler.y + 720.0f, 360.0f), 0.0f, 1e-3f) << c.factor;
        EXPECT_NEAR(got.euler.z, c.expected.euler.z, 1e-3f) << c.factor;
    }
}

using CameraAndTouch = DrivingTest;

TEST_F(CameraAndTouch, TheCameraWaitsBelowAndAheadOfThePoseThenSwingsIntoTheChase) {
    startLevel();
    Manager_Camera& camera = *Manager_Camera::live();
    engine::Transform* eye = camera.m_Camera;
    const Value& v = game->valueManager();
    Pose pose = camera.currentPose();
    // Chase pose: behind the car (facing +z from the origin) by the distance, up by the offset.
    EXPECT_LT(distance(pose.position, engine::Vector3{0, v.cameraFollowPosition.y, -v.cameraFollowDistance}),
              1e-3f);
    EXPECT_LT(
        distance(eye->position(), pose.position + engine::Vector3{0, -camera.startDrop, camera.startAhead}),
        1e-3f);
    EXPECT_NEAR(eye->localEulerAngles().x, Manager_Camera::kStartPitch, 1e-2f);
    EXPECT_FALSE(camera.isFollow);

    pressRoad();
    seconds(v.sendGoodsTime * 0.5f);
    EXPECT_FALSE(camera.isFollow);
    seconds(v.sendGoodsTime * 0.5f + 0.1f);
    EXPECT_TRUE(camera.isFollow);
    // Following the car as it drives off: a step behind, but close.
    seconds(2.0f);
    Pose chase = camera.currentPose();
    EXPECT_NEAR(eye->position().y, chase.position.y, 1e-3f);
    EXPECT_LT(distance(eye->position(), chase.position), 8.0f);
    EXPECT_GT(distance(eye->position(), chase.position), 0.1f);
    // A stiffness that closes the whole gap in one step sits exactly on the pose (of a car held
    // still, since the camera may take its step before the car takes its own).
    camera.followOffset = 1.0f / engine::Time::fixedDeltaTime();
    player().setWait(true);
    frames(1);
    Pose snapped = camera.currentPose();
    EXPECT_LT(distance(eye->position(), snapped.position), 1e-3f);
    EXPECT_NEAR(eye->localEulerAngles().x, snapped.euler.x, 1e-2f);
}

TEST_F(CameraAndTouch, TheFixedPoseSitsAtItsOffsetFromTheCar) {
    build();
    game->m_Value.isFollow = false;
    startLevel();
    Pose pose = Manager_Camera::live()->currentPose();
    EXPECT_LT(distance(pose.position, player().transform()->position() + game->m_Value.cameraPosition),
              1e-3f);
    EXPECT_LT(distance(pose.euler, game->m_Value.cameraRotation), 1e-3f);
}

// A button of the driving screen at the top of the screen (screen pixels from the bottom left).
engine::GameObject* buttonAt(engine::Canvas* canvas, engine::Vector2 centre) {
    engine::GameObject* button = engine::GameObject::createUI("Button", canvas->transform());
    auto* rect = button->rectTransform();
    rect->setAnchors({0, 0}, {0, 0});
    rect->setSizeDelta({200, 200});
    rect->setAnchoredPosition(centre);
    button->addComponent<engine::Image>();
    return button;
}

TEST_F(CameraAndTouch, ATouchThatBeginsOnTheUIDoesNotDriveAndSlidingOntoItLetsGo) {
    build();
    buttonAt(game->graphicRaycaster(), {360, 1100});
    startLevel();
    engine::Input::pressAt({360, 1100});
    frames(2);
    EXPECT_FALSE(Manager_Touch::live()->down());
    EXPECT_TRUE(game->prepareToStart);
    EXPECT_TRUE(DrivingHud::shown().touchTutorialVisible);
    engine::Input::releaseAt({360, 1100});
    frames(1);

    pressRoad();
    EXPECT_TRUE(Manager_Touch::live()->down());
    EXPECT_FALSE(game->prepareToStart);
    seconds(3.0f);
    EXPECT_EQ(player().m_SpeedState, SpeedState::add);
    engine::Input::moveTo({360, 1100});
    frames(2);
    EXPECT_FALSE(Manager_Touch::live()->down());
    EXPECT_EQ(player().m_SpeedState, SpeedState::sub);
}

TEST_F(CameraAndTouch, WhileTheCarIsHeldATouchOnlyGoesDownAndAcceleratesOnceTheWaitIsOver) {
    startLevel();
    pressRoad();
    frames(10);
    EXPECT_TRUE(Manager_Touch::live()->down());
    EXPECT_EQ(player().m_SpeedState, SpeedState::stay);
    EXPECT_FLOAT_EQ(player().m_Speed, player().slowSpeed());
    seconds(2.0f);
    EXPECT_EQ(player().m_SpeedState, SpeedState::add);
    EXPECT_GT(player().m_Speed, player().slowSpeed());
}

} // namespace
} // namespace roadlet::testing
