// Crossing cars and trains: their start delay, the fling, the hold after a revive and the wagons.

#include "DrivingFixture.h"
#include "driving/Enermy.h"
#include "driving/EnermyTrain.h"
#include "driving/Gloable.h"
#include "engine/Layers.h"

#include <cmath>

namespace roadlet::testing {
namespace {

// Checks the fling arithmetic with fixed draws in place of random ones, so no scene is needed. The
// kick upwards is 20 for a super fling and 1 for a plain one, and the spin about the vertical is
// 3200 against 8, four hundred times as much.
TEST(Fling, ASuperFlingKicksTwentyUpAndSpinsFourHundredTimesHarderAboutTheVertical) {
    struct Case {
        engine::Vector3 velocity;
        bool super;
        engine::Vector3 expectedVelocity;
        engine::Vector3 expectedSpin;
    };
    Avatar::FlingDraws d;
    d.lift = 3.0f;
    // The three r draws differ, so the expected spin has another size on each axis, 4, 8 and 2,
    // and a mix-up of axes would show.
    d.r1 = 0.5f;
    d.r2 = 2.0f;
    d.r3 = 1.0f;
    d.whirl = 4.0f;
    for (Case c : {
             // Heading +x at speed: (1, 1, 0) x 3 + up x 20; vx > 0 and vy > 0 pick the signs.
             Case{{12, 0, 0}, true, {3, 23, 0}, {-4, 3200, 2}},
             Case{{12, 0, 0}, false, {3, 4, 0}, {-4, 8, 2}},
             // Heading -x: the roll turns the other way.
             Case{{-8, 0, 0}, false, {-3, 4, 0}, {-4, 8, -2}},
             // Standing still: straight up.
             Case{{0, 0, 0}, true, {0, 23, 0}, {-4, 3200, -2}},
         }) {
        Avatar::Fling f = Avatar::flingOf(c.velocity, c.super, d);
        EXPECT_NEAR((f.velocity - c.expectedVelocity).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR((f.spin - c.expectedSpin).magnitude(), 0.0f, 1e-3f);
    }
}

using Traffic = DrivingTest;

// Makes a car on the "cross" path from the prefab, as a map entry would. It needs the driving
// scene to be built, since the car is put on the layer of the live Manager_Game.
Enermy* crossingCar(float speed, float delay) {
    const engine::Prefab* car = engine::Resources::loadPrefab("Traffic/Car");
    engine::ObjectSettings settings;
    settings.set("path", std::string("cross"));
    settings.set("speed", static_cast<double>(speed));
    settings.set("delay", static_cast<double>(delay));
    // Created inactive and configured before it is switched on, so its path, speed and delay are
    // in place when it wakes.
    engine::GameObject* made = car->instantiateInactive(Manager_Game::live()->layer());
    EXPECT_EQ(car->configure(*made, settings), "");
    made->setActive(true);
    return made->getComponent<Enermy>();
}

TEST_F(Traffic, ACrossingCarWaitsItsDelayAfterTheFirstTouchThenDrivesItsLoop) {
    build();
    startLevel();
    Enermy* car = crossingCar(10.0f, 1.0f);
    frames(2);
    EXPECT_EQ(engine::Layers::layerToName(car->gameObject()->layer()), "Enermy");
    EXPECT_EQ(car->m_Collider->gameObject()->tag(), "Block");
    engine::Vector3 start = car->transform()->position();
    EXPECT_NEAR(start.x, -40.0f, 1e-3f);
    // Before the first touch the scene stands still, however long.
    seconds(3.0f);
    // The delay of one second has long passed, so the car must be waiting for the first touch and
    // not for time alone.
    EXPECT_EQ(car->transform()->position(), start);
    pressRoad();
    seconds(0.9f);
    // 0.9 s after the touch is still inside the delay of 1 s.
    EXPECT_EQ(car->transform()->position(), start);
    seconds(0.6f);
    // 1.5 s after the touch the delay is over and the car has driven for 0.5 s at 10 m/s, from -40
    // to about -35. The margin of 0.3 m allows for 0.03 s of frame steps.
    EXPECT_NEAR(car->transform()->position().x, -40.0f + 10.0f * 0.5f, 0.3f);
    // It loops: 80 m of street take 8 s, then it is back at the start.
    seconds(8.0f);
    EXPECT_NEAR(car->transform()->position().x, -40.0f + 10.0f * 0.5f, 0.3f);
}

TEST_F(Traffic, AFlungCarFliesOffForThreeSecondsThenDrivesOnFromWhereItWas) {
    build();
    startLevel();
    Enermy* car = crossingCar(10.0f, 0.0f);
    pressRoad();
    seconds(2.0f);
    // The distance along the path, kept to show that the flight neither uses it up nor resets it.
    float reached = car->m_DistanceTravelled;
    car->Bomb(true);
    EXPECT_TRUE(car->flight()->flying());
    EXPECT_EQ(engine::Layers::layerToName(car->gameObject()->layer()), "Die");
    seconds(2.9f);
    // The car is off its path while it flies, so the distance has to stand still.
    EXPECT_FLOAT_EQ(car->m_DistanceTravelled, reached);
    seconds(0.5f);
    EXPECT_FALSE(car->flight()->flying());
    // 3.4 s after the fling the car has been driving again for about 0.4 s, starting from the old
    // distance.
    EXPECT_GT(car->m_DistanceTravelled, reached);
    EXPECT_EQ(car->transform()->position().y, 0.0f);
    // Still out of the game's contacts until it is set up again.
    EXPECT_EQ(engine::Layers::layerToName(car->gameObject()->layer()), "Die");
}

TEST_F(Traffic, AfterAReviveTheTrafficIsBackAtItsStartsAndStandsForTwoSeconds) {
    writeFile("Map/busy.json", R"({"objects": [
        {"template": "Traffic/Car", "settings": {"path": "cross", "speed": 10, "delay": 0.5}},
        {"template": "Traffic/Train", "settings": {"path": "cross", "speed": 10, "delay": 0.5, "wagons": 2}}]})");
    writeTable(R"([{"path": "road", "map": "busy"}])");
    startLevel();
    ASSERT_EQ(level().m_Enermies.size(), 1u);
    ASSERT_EQ(level().m_EnermyTrains.size(), 1u);
    Enermy* car = level().m_Enermies[0].get();
    EnermyTrain* train = level().m_EnermyTrains[0].get();
    pressRoad();
    seconds(3.0f);
    // By now both have driven for about 2.5 s, some 25 m, so the return to zero below is a real
    // jump back.
    ASSERT_GT(car->m_DistanceTravelled, 10.0f);
    ASSERT_GT(train->m_DistanceTravelled, 10.0f);

    level().OnGameFail("Hit");
    level().OnRevive();
    EXPECT_FLOAT_EQ(car->m_DistanceTravelled, 0.0f);
    EXPECT_FLOAT_EQ(train->m_DistanceTravelled, 0.0f);
    // Just inside the two seconds of standing still after the revive.
    seconds(1.9f);
    EXPECT_FLOAT_EQ(car->m_DistanceTravelled, 0.0f);
    EXPECT_FLOAT_EQ(train->m_DistanceTravelled, 0.0f);
    seconds(0.5f);
    // The train goes at once; the car waits its own delay again, counted during the hold.
    EXPECT_GT(train->m_DistanceTravelled, 2.0f);
    // 2.4 s after the revive the car has driven for about 0.4 s, or 4 m. Were its delay of 0.5 s
    // counted after the hold, it would not start before 2.5 s and would still be at zero.
    EXPECT_GT(car->m_DistanceTravelled, 2.0f);
    EXPECT_FLOAT_EQ(car->m_Speed, 10.0f);
}

TEST_F(Traffic, TheWagonsFollowTheLocomotiveOnItsPathAtTheirSpacing) {
    // A closed loop, so the wagons have path behind the locomotive even at its start, and the
    // corners tell following the path from trailing in a straight line.
    writeFile("Path/loop.json",
              R"({"closed": true, "anchors": [[-60,0,60],[60,0,60],[60,0,140],[-60,0,140]]})");
    writeFile("Map/train.json", R"({"objects": [
        {"template": "Traffic/Train", "settings": {"path": "loop", "speed": 20, "delay": 0, "wagons": 3}}]})");
    writeTable(R"([{"path": "road", "map": "train"}])");
    startLevel();
    ASSERT_EQ(level().m_EnermyTrains.size(), 1u);
    EnermyTrain* train = level().m_EnermyTrains[0].get();
    ASSERT_EQ(train->wagons.size(), 3u);
    pressRoad();
    seconds(4.0f);
    const engine::VertexPath* path = train->vertexPath();
    EXPECT_EQ(train->gameObject()->tag(), "Train");
    for (std::size_t i = 0; i < train->wagons.size(); ++i) {
        engine::GameObject* wagon = train->wagons[i].get();
        EXPECT_EQ(wagon->tag(), "Train");
        EXPECT_EQ(engine::Layers::layerToName(wagon->layer()), "Enermy");
        // The first wagon is one spacing behind the locomotive, the next one two. With the
        // locomotive at 80 and a spacing of 8, the third would be at 56.
        float along = train->m_DistanceTravelled - train->wagonSpacing * static_cast<float>(i + 1);
        engine::Vector3 expected = path->pointAtDistance(along, engine::EndOfPathInstruction::Loop);
        // Height is left out: the wagons are expected on the ground at y = 0, above or below the
        // path's own points.
        EXPECT_NEAR((wagon->transform().position() - engine::Vector3{expected.x, 0, expected.z}).magnitude(),
                    0.0f, 1e-2f)
            << "wagon " << i;
    }
}

} // namespace
} // namespace roadlet::testing
