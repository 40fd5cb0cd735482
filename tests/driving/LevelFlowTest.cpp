// An attempt at a level from the first touch to its end: which level is played, the count-down,
// revives, replays, the win and the pause.

#include "DrivingFixture.h"
#include "driving/DrivingHud.h"
#include "driving/Gloable.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <limits>

namespace roadlet::testing {
namespace {

using LevelFlow = DrivingTest;

TEST_F(LevelFlow, AFreshSaveStartsOnTheFirstLevelAndTheFirstTouchLoadsTheGoods) {
    // Both entries share the road and the scenery, so the title is what tells which one was
    // picked.
    writeTable(R"([{"title": "One", "path": "road", "map": "plain", "countTime": 20, "storageNum": 2},
                   {"title": "Two", "path": "road", "map": "plain"}])");
    startLevel();
    // level() is the player's own number and m_TempLevel the table entry being played. They agree
    // here and part once the player is beyond the table.
    EXPECT_EQ(level().level(), 0);
    EXPECT_EQ(level().m_TempLevel, 0);
    EXPECT_EQ(level().levelData().title, "One");
    EXPECT_TRUE(game->prepareToStart);
    EXPECT_TRUE(DrivingHud::shown().touchTutorialVisible);
    EXPECT_EQ(DrivingHud::shown().storageNum, 2);

    // The first touch does several things in one go: it fills the level tip, dismisses the hint,
    // ends the waiting for a start and puts the car on hold for loading.
    pressRoad();
    EXPECT_EQ(DrivingHud::shown().levelTipLevel, "LEVEL 1");
    EXPECT_EQ(DrivingHud::shown().levelTipTitle, "One");
    EXPECT_FALSE(DrivingHud::shown().touchTutorialVisible);
    EXPECT_FALSE(game->prepareToStart);
    EXPECT_TRUE(player().wait());
    EXPECT_FALSE(level().canRace());
    // The car is held for the loading wait; the count-down starts when the goods are on board.
    seconds(1.9f);
    EXPECT_TRUE(player().wait());
    EXPECT_FALSE(level().m_StartCountTime);
    EXPECT_FLOAT_EQ(player().m_DistanceTravelled, 0.0f);
    // The two runs make 2.1 s, so the hold ends between 1.9 s and 2.1 s after the touch. The
    // count-down flag changes in the same interval.
    seconds(0.2f);
    EXPECT_FALSE(player().wait());
    EXPECT_TRUE(level().m_StartCountTime);
    seconds(1.0f);
    // The road has been held down since the first touch, so after the hold the car moves off
    // without another press and is soon above its slow speed.
    EXPECT_GT(player().m_DistanceTravelled, 5.0f);
    EXPECT_GT(player().m_Speed, player().slowSpeed());
}

TEST_F(LevelFlow, BeyondTheAuthoredLevelsAPoolLevelIsPlayedUnderThePlayersOwnNumber) {
    writeTable(R"([{"title": "A", "path": "road", "map": "plain"},
                   {"title": "B", "path": "road", "map": "plain", "isInPool": true},
                   {"title": "C", "path": "road", "map": "plain"}])");
    // Index 7 lies past the three entries. B is the one entry flagged for the pool, which makes
    // the draw certain: entry 1 is played while the tip shows the player's own 7 + 1 = 8.
    G::roadlet.setLevel(7);
    startLevel();
    EXPECT_EQ(level().m_TempLevel, 1);
    EXPECT_EQ(level().levelData().title, "B");
    EXPECT_EQ(level().level(), 7);
    pressRoad();
    EXPECT_EQ(DrivingHud::shown().levelTipLevel, "LEVEL 8");
}

// One unplayable first entry: a name for failure messages, the entry's JSON, and a fragment that
// the log must contain.
struct BrokenLevel {
    const char* what;
    const char* first;
    const char* logged;
};

// Joins the driving scene with the case parameter, so the broken entries go through a real level
// start and not just through the table reader.
class BrokenLevelFiles : public DrivingTest, public ::testing::WithParamInterface<BrokenLevel> {};

TEST_P(BrokenLevelFiles, AreLoggedAndTheNextPlayableLevelIsPlayed) {
    // A path file that can be read but has a single anchor, which is not enough for a road. It is
    // written for all the cases, though just one refers to it.
    writeFile("Path/bad.json", R"({"anchors": [[0,0,0]]})");
    writeTable(std::string("[") + GetParam().first +
               R"(, {"title": "Good", "path": "road", "map": "plain"}])");
    engine::LogCapture log;
    startLevel();
    EXPECT_TRUE(log.contains(GetParam().logged)) << GetParam().what;
    // The player is on level 0, yet entry 1 is played, because the broken entry is passed over.
    EXPECT_EQ(level().m_TempLevel, 1) << GetParam().what;
    EXPECT_EQ(level().levelData().title, "Good");
    ASSERT_NE(level().path(), nullptr);
    // The car has to follow the path of the level that was finally loaded, not that of the entry
    // given up.
    EXPECT_EQ(player().m_Path, level().path());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelFiles,
    ::testing::Values(BrokenLevel{"no such path", R"({"path": "nowhere", "map": "plain"})", "Path/nowhere"},
                      BrokenLevel{"a path of one anchor", R"({"path": "bad", "map": "plain"})", "Path/bad"},
                      BrokenLevel{"no such scenery", R"({"path": "road", "map": "nowhere"})",
                                  "Map/nowhere"}));

TEST_F(LevelFlow, AnUnreadableTableOrNoPlayableLevelLeavesTheCarStandingAndNothingBreaks) {
    for (const char* table :
         {"not a table", R"({"totalLevelDetails": [{"path": "nowhere", "map": "plain"}]})"}) {
        writeFile("TotalLevelData.json", table);
        // Each pass plays a new start of the game. The reset comes first, then the store, the
        // resource root and the silent audio are set up again for the level start to use.
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db"));
        engine::Resources::setRoot(dir / "assets");
        engine::Audio::useSilent();
        // Drops the pointer from the pass before, so nothing goes on using that scene after the
        // reset.
        game = nullptr;
        engine::LogCapture log;
        startLevel();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "")) << table;
        EXPECT_EQ(level().path(), nullptr) << table;
        pressRoad();
        // Longer than the loading hold of about 2 s, so a car that has not moved is really without
        // a road and not just waiting.
        seconds(5.0f);
        EXPECT_FLOAT_EQ(player().m_DistanceTravelled, 0.0f) << table;
        EXPECT_FALSE(level().finish()) << table;
        releaseRoad();
    }
}

// A warning sounds in each frame whose time left lies between warnLow and warnHigh. The red colour
// begins at the same upper edge but stays on below the lower one.
TEST_F(LevelFlow, TheCountDownWarnsAndTurnsRedAtHalfTheLimitOrHalfOfTenAfterARevive) {
    struct Case {
        bool revived;
        float from;
        float warnHigh;
        float warnLow;
    };
    // Steps of 0.02 s from these starts never land on a window's edge.
    for (Case c : {Case{false, 10.41f, 10.0f, 9.8f}, Case{true, 5.31f, 5.0f, 4.9f}}) {
        startLevel();
        Gloable::hasRevived = c.revived;
        // The time left and the running flag are set directly, which spares the test the touch,
        // the loading hold and most of the count-down.
        level().m_CountTime = c.from;
        level().m_StartCountTime = true;
        long warnedBefore = soundCount("Warn");
        // Goes on for half a second below the window, to see the sound stop while the label stays
        // red. From 10.41 the first warning comes at 9.99 and the last at 9.81.
        while (level().m_CountTime > c.warnLow - 0.5f) {
            frames(1);
            float left = level().m_CountTime;
            bool inWindow = left <= c.warnHigh && left >= c.warnLow;
            bool warned = soundCount("Warn") > warnedBefore;
            warnedBefore = soundCount("Warn");
            EXPECT_EQ(warned, inWindow) << "revived " << c.revived << " at " << left;
            EXPECT_EQ(DrivingHud::shown().countTimeRed, left <= c.warnHigh) << left;
            // The label drops the fraction, so 9.99 s left reads as 9.
            EXPECT_EQ(DrivingHud::shown().countTimeSeconds, static_cast<int>(left)) << left;
        }
    }
}

TEST_F(LevelFlow, RunningOutOfTimeFailsAndALevelWithoutALimitNeverDoes) {
    writeTable(
        R"([{"path": "road", "map": "plain", "countTime": 3}, {"path": "road", "map": "plain", "countTime": 0}])");
    engine::LogCapture log;
    startLevel();
    pressRoad();
    // The loading hold of 2 s comes before the count-down, so the 3 s limit runs out about 5 s
    // after the touch.
    seconds(2.0f + 3.1f);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::fail);
    EXPECT_FALSE(DrivingHud::shown().countTimeVisible);
    // The attempt has failed already but the panel follows with a delay, within the second that is
    // run next.
    EXPECT_FALSE(log.contains("NoTimePanel"));
    seconds(1.0f);
    EXPECT_TRUE(log.contains("NoTimePanel"));

    // Moves the player to the second entry, whose limit is 0; the replay then loads that one.
    G::roadlet.setLevel(1);
    level().OnReplay();
    frames(5);
    pressRoad();
    seconds(60.0f);
    // A limit of 0 is turned into the largest float, and it is still exactly that after a minute,
    // so no time is being taken off.
    EXPECT_EQ(level().m_CountTime, std::numeric_limits<float>::max());
    EXPECT_FALSE(level().finish());
}

TEST_F(LevelFlow, OneReviveAnAttemptTheSecondFailureEndsItAndAReplayRestoresIt) {
    engine::LogCapture log;
    startLevel();
    pressRoad();
    // Past the loading hold, so the count-down is running and has a value worth comparing after
    // the revive.
    seconds(2.5f);
    float left = level().m_CountTime;

    level().OnGameFail("Hit");
    EXPECT_EQ(level().m_State, LevelState::pause);
    EXPECT_FALSE(level().m_StartCountTime);
    // A second outcome is ignored.
    level().OnGameWin();
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::fail);
    // The win that came too late must not move the saved level on either.
    EXPECT_EQ(G::roadlet.level(), 0);
    seconds(1.0f);
    EXPECT_TRUE(log.contains("RevivePanel"));
    // Counts the revives left, not those used: it is 0 once the panel has been offered and 1 again
    // after the replay below.
    EXPECT_EQ(level().m_RiviveTimes, 0);

    // A revive after a hit is two calls. Together they add 10 s to the time left and set the level
    // running again.
    level().OnReviveOnHit();
    level().OnRevive();
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    EXPECT_EQ(level().m_State, LevelState::run);
    EXPECT_NEAR(level().m_CountTime, left + 10.0f, 1e-3f);
    EXPECT_TRUE(Gloable::hasRevived);

    // Cleared so that the panels logged for the first failure cannot satisfy or spoil the checks
    // for the second.
    log.clear();
    // Running out of time would bring the NoTimePanel on a first failure. With the revive spent,
    // the same reason has to lead to the FinishPanel.
    level().OnGameFail("CountTimeZero");
    seconds(1.0f);
    EXPECT_TRUE(log.contains("FinishPanel"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("NoTimePanel"), std::string::npos) << line.text;
    }

    // The finger is lifted before the replay, so the new attempt is looked at before any touch
    // starts its race.
    releaseRoad();
    level().OnReplay();
    frames(5);
    EXPECT_EQ(level().m_RiviveTimes, 1);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    EXPECT_FALSE(Gloable::hasRevived);
    EXPECT_FALSE(level().m_StartRace);
    EXPECT_FLOAT_EQ(player().m_DistanceTravelled, 0.0f);

    // A time-out revive sets the time left instead of adding to it.
    level().OnGameFail("CountTimeZero");
    level().OnRevive();
    level().OnReviveInitTime();
    EXPECT_FLOAT_EQ(level().m_CountTime, 15.0f);
}

TEST_F(LevelFlow, AWinStoresTheNextLevelAtOnce) {
    startLevel();
    level().OnGameWin();
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::win);
    // Read from the store itself and not from the state in memory. The default of -1 keeps a
    // missing entry apart from a stored level.
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("game.level", -1), 1);
    level().OnGameFail("Hit");
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::win);
}

TEST_F(LevelFlow, PausingFreezesTimeAndRestoresTheScaleItFound) {
    startLevel();
    ASSERT_FALSE(game->pause());
    // A scale other than 1 tells restoring the old value apart from simply setting it back to 1.
    engine::Time::setTimeScale(0.5f);
    game->setPause(false); // the value it has: nothing happens
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    game->setPause(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(level().m_State, LevelState::pause);
    // Pausing twice must not remember the scale a second time: it is 0 by now, and resuming would
    // then leave the game frozen.
    game->setPause(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    game->setPause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // No touch has started the race here, so resuming leads to nil and not to run.
    EXPECT_EQ(level().m_State, LevelState::nil);
}

} // namespace
} // namespace roadlet::testing
