// The player's car: its speed curves, what a touch of traffic does at which speed, and the stops.

#include "DrivingFixture.h"
#include "driving/DrivingHud.h"
#include "driving/Enermy.h"
#include "driving/Gloable.h"
#include "engine/BoxCollider.h"
#include "engine/Easing.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Rigidbody.h"

#include <cmath>

namespace roadlet::testing {
namespace {

using PlayerCar = DrivingTest;

// The car ready to race: on its path, the race started, nothing holding it, and no touch asking
// for speeds: the test asks for them.
void readyToRace(DrivingTest& t) {
    // The crossing-car test calls this once per case, so it has to work on a level that has
    // already been played, not just on a new one.
    t.startLevel();
    t.game->prepareToStart = false;
    Manager_Touch::live()->setEnabled(false);
    Player& car = DrivingTest::player();
    car.setWait(false);
}

TEST_F(PlayerCar, SpeedsUpAlongOutCircAndSlowsDownAlongInQuad) {
    readyToRace(*this);
    Player& car = player();
    ASSERT_FLOAT_EQ(car.m_Speed, 6.0f);
    // Sampled on the way up (4 s from 6 to 45) and down (0.5 s back to 6).
    struct Sample {
        float after;
        float expected;
    };
    car.SpeedChange(SpeedState::add);
    float elapsed = 0.0f;
    // The fourth argument is the change, not the end: 45 - 6 = 39. OutCirc gains most of it early:
    // after 1 s of 4 the speed is about 31.8, after 2 s about 39.8. The last sample lies just past
    // the 4 s, where the speed must have settled at 45.
    for (Sample s : {Sample{1.0f, engine::evaluate(engine::Ease::OutCirc, 1.0f, 6.0f, 39.0f, 4.0f)},
                     Sample{2.0f, engine::evaluate(engine::Ease::OutCirc, 2.0f, 6.0f, 39.0f, 4.0f)},
                     Sample{4.02f, 45.0f}}) {
        // The samples count from the start of the climb, so only the time since the previous one
        // is played: 1, 1 and then 2.02 s.
        seconds(s.after - elapsed);
        elapsed = s.after;
        EXPECT_NEAR(car.m_Speed, s.expected, 0.05f) << "after " << s.after << " s up";
    }
    EXPECT_EQ(car.m_SpeedState, SpeedState::stay);
    EXPECT_TRUE(car.achieveFast);

    car.SpeedChange(SpeedState::sub);
    // 0.24 s is 0.48 of the way down, and InQuad has then taken 0.48 * 0.48 * 39, about 9, off the
    // 45. That leaves about 36, right at the 80 % mark the brake sound depends on.
    seconds(0.24f);
    EXPECT_NEAR(car.m_Speed, engine::evaluate(engine::Ease::InQuad, 0.24f, 45.0f, -39.0f, 0.5f), 0.05f);
    // 0.52 s in all, just over the 0.5 s of the curve, so the slow speed can be compared exactly.
    seconds(0.28f);
    EXPECT_FLOAT_EQ(car.m_Speed, 6.0f);
    EXPECT_EQ(car.m_SpeedState, SpeedState::stay);
    // Falling below 80 % of the top speed braked once.
    EXPECT_EQ(soundCount("Brake"), 1);
    EXPECT_FALSE(car.achieveFast);
}

TEST_F(PlayerCar, LettingGoHalfWaySlowsDownFromTheSpeedReachedOverTheFullTime) {
    readyToRace(*this);
    Player& car = player();
    car.SpeedChange(SpeedState::add);
    // A frame lasts 0.02 s, so the ten frames below bring the climb to 2.2 s. If a repeated
    // request restarted the curve, the speed would not match that of one unbroken climb.
    seconds(2.0f);
    // Asking again every frame starts nothing new.
    for (int i = 0; i < 10; ++i) {
        car.SpeedChange(SpeedState::add);
        frames(1);
    }
    float reached = car.m_Speed;
    EXPECT_NEAR(reached, engine::evaluate(engine::Ease::OutCirc, 2.2f, 6.0f, 39.0f, 4.0f), 0.05f);
    // Starts from about 40.8, not 45, and still takes the full 0.5 s: at 0.4 s InQuad has covered
    // 0.64 of the 34.8 to lose, which leaves about 18.5.
    car.SpeedChange(SpeedState::sub);
    seconds(0.4f);
    EXPECT_NEAR(car.m_Speed, engine::evaluate(engine::Ease::InQuad, 0.4f, reached, 6.0f - reached, 0.5f),
                0.05f);
    // And back up again: from where it is, over the full speed-up time.
    float now = car.m_Speed;
    car.SpeedChange(SpeedState::add);
    seconds(1.0f);
    EXPECT_NEAR(car.m_Speed, engine::evaluate(engine::Ease::OutCirc, 1.0f, now, 45.0f - now, 4.0f), 0.05f);
}

TEST_F(PlayerCar, TheSpeedEffectsShowAtTopSpeedOnly) {
    readyToRace(*this);
    Player& car = player();
    ASSERT_FALSE(car.effects.empty());
    engine::GameObject* streaks = car.effects[0].trail.get();
    ASSERT_NE(streaks, nullptr);
    // The speed is set directly, with no change of speed under way. Exactly top speed counts as
    // fast; half a unit below does not.
    for (float speed : {car.fastSpeed(), car.fastSpeed() - 0.5f, car.fastSpeed() + 3.0f, car.slowSpeed()}) {
        car.m_Speed = speed;
        frames(1);
        EXPECT_EQ(streaks->activeSelf(), speed >= car.fastSpeed()) << speed;
    }
    // A car level beyond every bound level still shows one of the effects.
    car.effects[0].boundLevel = {0, 1};
    car.m_MaxEffectLevel = -1;
    // The loop ended at the slow speed with the streaks hidden, so this call has to turn them on
    // by itself.
    car.ActiveEffect(20);
    EXPECT_TRUE(streaks->activeSelf());
    car.ActiveEffect(-1);
    EXPECT_FALSE(streaks->activeSelf());
}

// An empty list and an empty record are different cases: with no record the speeds are 0.2 and 5,
// while a record without fields gives 6 and 45. In the third case the two fields given replace
// their defaults and the other two keep them.
TEST_F(PlayerCar, ACarWithoutASpeedRecordUsesTheTuningRecord) {
    struct Case {
        const char* speeds;
        float slow, top, up, down;
    };
    for (Case c :
         {Case{"[]", 0.2f, 5.0f, 1.5f, 0.5f}, Case{"[{}]", 6.0f, 45.0f, 4.0f, 0.5f},
          Case{R"([{"playerFastSpeed": 60, "playerChangeFastSpeedTime": 3}])", 6.0f, 60.0f, 3.0f, 0.5f}}) {
        writeFile("TotalLevelData.json",
                  std::string(R"({"totalLevelDetails": [{"path": "road", "map": "plain"}],
                                                         "carSpeedList": )") +
                      c.speeds + "}");
        // Each case starts the game over with its own table, so the store, the asset folder and
        // the silent audio are set up again after the reset and before build().
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db"));
        engine::Resources::setRoot(dir / "assets");
        engine::Audio::useSilent();
        game = nullptr;
        build();
        // Put back to its default values before the level starts, so the first case's numbers do
        // not depend on what build() left there.
        game->m_Value = Value{};
        startLevel();
        EXPECT_FLOAT_EQ(player().slowSpeed(), c.slow) << c.speeds;
        EXPECT_FLOAT_EQ(player().fastSpeed(), c.top) << c.speeds;
        EXPECT_FLOAT_EQ(player().playerChangeFastSpeedTime(), c.up) << c.speeds;
        EXPECT_FLOAT_EQ(player().playerChangeSlowSpeedTime(), c.down) << c.speeds;
    }
}

// A crossing car standing still on the cross street, its collider tagged by itself.
Enermy* standingCar(engine::Vector3 at = {0.0f, 0.0f, 50.0f}) {
    engine::GameObject* car = engine::GameObject::create("Crossing");
    car->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    // The hull comes before the Enermy component. Nothing here sets m_Collider, yet the
    // crossing-car test reads it, so the component has to find this box itself.
    engine::GameObject* hull = engine::GameObject::create("Body", &car->transform());
    hull->addComponent<engine::BoxCollider>()->setSize({1.9f, 1.2f, 4.4f});
    auto* enermy = car->addComponent<Enermy>();
    car->transform().setPosition(at);
    return enermy;
}

// The contact is made by hand and passed straight to OnCollisionEnter, so each case has an exact
// speed and tag without having to drive there.
TEST_F(PlayerCar, TopSpeedFlingsACrossingCarSlowerCrashesAndATrainAlwaysCrashes) {
    struct Case {
        const char* what;
        const char* tag;
        bool atTop;
        bool fails;
        bool flung;
        bool superFling;
    };
    for (Case c : {Case{"car at top speed", "Block", true, false, true, true},
                   Case{"car below top speed", "Block", false, true, true, false},
                   Case{"train at top speed", "Train", true, true, false, false},
                   Case{"a wall", "Untagged", false, false, false, false}}) {
        readyToRace(*this);
        Player& car = player();
        Enermy* other = standingCar();
        engine::GameObject* hit = other->m_Collider->gameObject();
        // A crossing car tags its own collider, so "Block" is left for it to set; only the train
        // and the wall replace the tag.
        if (std::string(c.tag) != "Block") {
            hit->setTag(c.tag);
        }
        car.m_Speed = c.atTop ? car.fastSpeed() : car.fastSpeed() - 1.0f;
        // The count carries on from case to case, so only the difference belongs to this hit.
        long hits = soundCount("hitCar");
        engine::Collision contact;
        contact.gameObject = hit;
        contact.collider = other->m_Collider;
        car.OnCollisionEnter(contact);
        EXPECT_EQ(level().m_LevelFinishState, c.fails ? LevelFinishState::fail : LevelFinishState::unFinish)
            << c.what;
        EXPECT_EQ(other->flight()->flying(), c.flung) << c.what;
        if (c.flung) {
            EXPECT_FLOAT_EQ(other->m_WaitToReStart, Enermy::kFlungSeconds) << c.what;
            // The super fling lifts it by 20 on top of the kick, a plain one by 1.
            float lift = other->flight()->velocity().y;
            EXPECT_TRUE(c.superFling ? lift > 20.0f : lift < 10.0f) << c.what << " " << lift;
        }
        EXPECT_EQ(soundCount("hitCar") - hits, std::string(c.tag) == "Untagged" ? 0 : 1) << c.what;
        if (c.fails) {
            EXPECT_TRUE(car.flight()->flying()) << c.what;
            EXPECT_FALSE(Manager_Camera::live()->isFollow) << c.what;
            EXPECT_FLOAT_EQ(car.m_Speed, car.slowSpeed()) << c.what;
        } else if (c.flung) {
            // Flinging a car costs speed without ending the run: the player drops to superEndSpeed
            // above the slow speed and stays there, whereas a crash leaves just the slow speed.
            EXPECT_FLOAT_EQ(car.m_Speed, car.slowSpeed() + car.superEndSpeed()) << c.what;
            EXPECT_EQ(car.m_SpeedState, SpeedState::stay);
        }
        // The obstacle has to go before the next case puts another at the same spot, and the
        // replay clears the failed state that case would otherwise start with.
        engine::GameObject::destroy(other->gameObject());
        level().OnReplay();
        frames(5);
    }
}

TEST_F(PlayerCar, DrivingIntoAStandingCarOnTheRoadCrashesTheRun) {
    readyToRace(*this);
    Enermy* other = standingCar();
    // Both the delay and its running value are raised far beyond the 9 s of this test, so the car
    // does not set off before it is hit.
    other->m_DelayTime = 1000.0f;
    other->m_CurrentDelayTime = 1000.0f;
    seconds(6.0f); // 36 m at the slow speed
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    // 9 s at 6 m/s would make 54 m, past the car standing at 50, so by now the run must have ended
    // against it.
    seconds(3.0f);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::fail);
    EXPECT_LT(player().m_DistanceTravelled, 50.0f);
    // A revive leaves the car where it stopped, at the slow speed, on its layer again.
    float stopped = player().m_DistanceTravelled;
    // Unlike OnReplay, which puts the car back at distance 0, a revive carries on from the place
    // of the crash.
    level().OnRevive();
    EXPECT_FALSE(player().flight()->flying());
    EXPECT_FLOAT_EQ(player().m_DistanceTravelled, stopped);
    EXPECT_EQ(engine::Layers::layerToName(player().gameObject()->layer()), "Player");
    EXPECT_TRUE(Manager_Camera::live()->isFollow);
}

TEST_F(PlayerCar, TheDeliveryPointStopsTheCarPaysAndWinsAfterTheUnloading) {
    writeTable(R"([{"path": "road", "map": "delivery", "countTime": 60, "storageNum": 1}])");
    startLevel();
    pressRoad();
    // Lets the count-down that follows the first touch run out. The road stays pressed, so the car
    // then speeds up on its own.
    seconds(2.1f);
    int diamonds = G::player.diamond();
    // Full speed to the delivery point 100 m on.
    while (!player().wait() && player().m_DistanceTravelled < 150.0f) {
        frames(1);
    }
    ASSERT_TRUE(player().wait());
    // The trigger reaches 1.5 m before the point and the car's nose 2.1 m ahead of its centre.
    EXPECT_NEAR(player().m_DistanceTravelled, 100.0f - 1.5f - 2.1f, 2.5f);
    // Payment and progress come at the stop itself, while the win waits for the unloading.
    EXPECT_EQ(G::player.diamond(), diamonds + 1);
    EXPECT_EQ(DrivingHud::shown().storageProgress, 1);
    EXPECT_FALSE(level().m_StartCountTime);
    EXPECT_TRUE(Gloable::hasGetItemWin);
    float parked = player().m_DistanceTravelled;
    // 1.9 s and then 0.2 s close in on the unloading time from both sides: not yet finished at 1.9
    // s, won by 2.1 s.
    seconds(1.9f);
    EXPECT_FALSE(level().finish());
    EXPECT_FLOAT_EQ(player().m_DistanceTravelled, parked);
    seconds(0.2f);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::win);
    EXPECT_EQ(G::roadlet.level(), 1);
    EXPECT_EQ(soundCount("reachEnd"), 1);
}

TEST_F(PlayerCar, AReplayDuringTheUnloadingWaitStartsAFreshAttemptThatIsNotWon) {
    writeTable(R"([{"path": "road", "map": "delivery", "countTime": 60}])");
    engine::LogCapture log;
    startLevel();
    pressRoad();
    seconds(2.1f);
    while (!player().wait() && player().m_DistanceTravelled < 150.0f) {
        frames(1);
    }
    ASSERT_TRUE(player().wait());
    ASSERT_TRUE(log.contains("Unload Items"));
    // Let go before the replay, so that no touch drives the new attempt, which must still be at
    // distance 0 at the end.
    releaseRoad();
    level().OnReplay();
    // Longer than the unloading takes, so a win left over from the first attempt would show up
    // here and raise the level.
    seconds(3.0f);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    EXPECT_EQ(G::roadlet.level(), 0);
    EXPECT_FALSE(player().wait());
    EXPECT_FLOAT_EQ(player().m_DistanceTravelled, 0.0f);
}

TEST_F(PlayerCar, AReplayRightAfterTheFirstTouchLeavesNoCountDownRunning) {
    startLevel();
    pressRoad();
    releaseRoad();
    level().OnReplay();
    // Longer than the 2.1 s the other tests allow for the count-down, so one that survived the
    // replay would have started the race and its clock.
    seconds(3.0f);
    EXPECT_FALSE(level().m_StartRace);
    EXPECT_FALSE(level().m_StartCountTime);
    EXPECT_FLOAT_EQ(level().m_CountTime, 20.0f);
}

TEST_F(PlayerCar, AnyOtherTriggerStopsTheCarAndWinsWithoutPaying) {
    readyToRace(*this);
    engine::GameObject* station = engine::GameObject::create("GasStation");
    station->setTag("GasStation");
    auto* box = station->addComponent<engine::BoxCollider>();
    // A trigger 3 m deep around z = 20, so it begins at 18.5. With touch off the car comes at the
    // slow speed, 0.12 m a frame, and cannot skip over it.
    box->setIsTrigger(true);
    box->setSize({8.0f, 2.0f, 3.0f});
    station->transform().setPosition({0.0f, 0.0f, 20.0f});
    int diamonds = G::player.diamond();
    while (!player().wait() && player().m_DistanceTravelled < 40.0f) {
        frames(1);
    }
    ASSERT_TRUE(player().wait());
    // The same wait as at a delivery point leads to the win, but the diamonds and the storage
    // progress stay as they were.
    seconds(2.1f);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::win);
    EXPECT_EQ(G::player.diamond(), diamonds);
    EXPECT_EQ(DrivingHud::shown().storageProgress, 0);
}

} // namespace
} // namespace roadlet::testing
