// The authored levels driven by scripts the way a player would get them wrong: into a car below
// top speed, into a train, or not at all until the clock runs out; and the way from the driving mode
// home to the garage and back. The same levels are won by the level bot.

#include "DrivingLevelSession.h"

#include <string>

namespace {

using DrivingOutcomeSession = roadlet::testing::DrivingLevelSession;

struct Outcome {
    const char* name;
    int level;
    // Played from the touch tutorial on.
    const char* script;
};

// Level 3's first crossing car is met at top speed by a held finger: letting go a moment before it
// arrives meets it slower. Level 7's first train crosses just when a held finger gets there.
// Level 1 touched once and never again crawls along at the slow speed until the clock runs out.
const Outcome kOutcomes[] = {
    {"a car met below top speed", 2, R"(
        hold @360,400 6.7
        wait 2
        expect driving.outcome == fail
        expect driving.timeLeft > 20
        expect driving.distance > 180
        expect driving.distance < 190
        expect driving.revivesLeft == 0
    )"},
    {"a train met at top speed", 6, R"(
        hold @360,400 12
        wait 2
        expect driving.outcome == fail
        expect driving.timeLeft > 30
        expect driving.distance > 365
        expect driving.distance < 380
        expect driving.revivesLeft == 0
    )"},
    {"a level never driven", 0, R"(
        tap @360,400
        wait 10
        expect driving.raceStarted == true
        expect driving.outcome == unFinish
        expect driving.speed == 6
        wait 12
        expect driving.outcome == fail
        expect driving.timeLeft <= 0
        expect driving.distance < 200
        expect driving.revivesLeft == 0
    )"},
};

TEST_F(DrivingOutcomeSession, FailsAsTheDriverDeservesWhereTheBotWins) {
    startOnGarage();
    for (const Outcome& c : kOutcomes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drive(c.level, c.script), 0) << runner->lastMessage();
        EXPECT_EQ(drive(c.level, "bot 90\nexpect driving.bot.0.outcome == win\n"), 0)
            << runner->lastMessage();
    }
}

TEST_F(DrivingOutcomeSession, HomeToTheGarageAndBackTheNextAttemptIsPlayedAtFullTime) {
    startOnGarage();
    EXPECT_EQ(drive(0, R"(
        expect driving.hud.menuButtons == true
        tap GarageButton
        wait 2
        expect scenes.active == MenuScene
        expect scenes.loaded.1 missing
        expect driving missing
        expect board.cells exists
        expect frame.timeScale == 1
        tap PlayButton
        wait 2.5
        expect scenes.active == RoadletScene
        expect driving.level == 0
        expect driving.prepareToStart == true
        expect frame.timeScale == 1
        bot 60
        expect driving.bot.0.outcome == win
        expect driving.bot.0.timeLeft > 10
        expect driving.savedLevel == 1
        expect frame.timeScale == 1
    )"),
              0)
        << runner->lastMessage();
    // Handed over again after the win: the next level, from its touch tutorial.
    EXPECT_EQ(drive(1, R"(
        expect driving.level == 1
        expect driving.hud.touchTutorial == true
        expect driving.bot.0 missing
        expect frame.timeScale == 1
    )"),
              0)
        << runner->lastMessage();
}

struct BadBot {
    const char* line;
    const char* message;
};

TEST_F(DrivingOutcomeSession, TheBotCommandRefusesBadTimesAndStopsWhenItsTimeIsUp) {
    startOnGarage();
    const BadBot bad[] = {{"bot 1 2", "wrong number of arguments"},
                          {"bot soon", "must be a number"},
                          {"bot -3", "from 0 to a day"},
                          {"bot 90000", "from 0 to a day"}};
    for (const BadBot& c : bad) {
        EXPECT_EQ(drive(0, c.line), 2) << c.line;
        EXPECT_NE(runner->lastMessage().find(c.message), std::string::npos) << runner->lastMessage();
    }
    // Three seconds are not enough to deliver: the attempt goes on, and the finger is let go.
    EXPECT_EQ(drive(0, R"(
        bot 3
        expect driving.bot.0.outcome == unFinish
        expect driving.bot.0.seconds > 2.9
        expect driving.bot.0.seconds < 3.1
        expect driving.outcome == unFinish
        expect driving.raceStarted == true
        expect pointer.held == false
        bot 60
        expect driving.bot.1.outcome == win
        expect driving.bot.1.timeLeft > 5
    )"),
              0)
        << runner->lastMessage();
}

} // namespace
