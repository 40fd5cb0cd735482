/*
 * Drives the demo game with short text scripts and checks what the script runner reports back.
 * Each script goes through `runText`, whose result is 0 when every line passed, 1 when an `expect`
 * did not hold and 2 when a line could not be carried out; `lastMessage` then tells which line and
 * why. Scripts run one after another in the same game, so a later one sees the state the earlier
 * ones left. The last test needs no game and checks the command-line parser alone.
 */
#include "PlaytestRunner.h"
#include "GameApp.h"

#include "GameSession.h"
#include "core/ProcessReset.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace roadlet::app;
using roadlet::testing::TempDir;

namespace {

// Gives each test a fresh game on the demo screen; `runner` and `dir`, used throughout the tests,
// come from the base class.
class Playtest : public roadlet::testing::GameSession {
protected:
    void SetUp() override { startGame("DemoScene", 7); }
};

TEST_F(Playtest, TapsAButtonAndChecksTheState) {
    const char* script = R"(
        # open the panel and close it again
        expect demo.panelOpen == false
        tap OpenPanel
        wait 0.4
        expect demo.panelOpen == true
        screenshot panel
        tap Ok
        wait 0.5
        expect demo.panelOpen == false
        tap ShowTip
        expect demo.tips == 1
        wait 2
        expect demo.tips == 0
        dump state.json
    )";
    EXPECT_EQ(runner->runText(script), 0) << runner->lastMessage();
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "panel.png"));
    // The script's last line writes this file, so it can be read only after `runText`. If it were
    // absent, the parse would throw and fail the test.
    std::ifstream dumped(dir / "out" / "state.json");
    nlohmann::json state = nlohmann::json::parse(dumped);
    // Thirteen characters keep the date and the hour, so the check does not hang on minutes or
    // seconds.
    EXPECT_EQ(state["clock"]["local"].get<std::string>().substr(0, 13), "2026-12-22 10");
    // The waits alone add up to 0.4 + 0.5 + 2 = 2.9 seconds.
    EXPECT_GT(state["frame"]["count"].get<int>(), 100);
}

TEST_F(Playtest, DraggingScrollsTheList) {
    // The finger moves 900 - 400 = 500 down; asking only for more than 300 leaves the exact scroll
    // distance open.
    EXPECT_EQ(runner->runText("drag @360,400 @360,900 0.3\nwait 0.5\nexpect demo.listScroll > 300"), 0)
        << runner->lastMessage();
}

TEST_F(Playtest, BadLinesStopTheScriptWithTheirLineNumber) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // A well-formed `expect` that turns out false, or names a value the dump lacks, gives 1; a
    // malformed one, such as `=<` or `< few`, gives 2 like other bad lines. All rows share one
    // game, so none may open the panel: a later row counts on finding it closed.
    const Case cases[] = {
        {"wait 0.1\nfly to the moon\n", 2, "script:2: unknown command \"fly\""},
        {"tap\n", 2, "script:1: tap: wrong number of arguments"},
        {"tap NoSuchButton\n", 2, "script:1: there is no active object \"NoSuchButton\""},
        {"tap @12\n", 2, "script:1: a point is written @x,y"},
        {"wait soon\n", 2, "script:1: the time must be a number"},
        {"clock tomorrow\n", 2, "script:1: clock wants"},
        {"expect demo.panelOpen == true\n", 1, "script:1: expected demo.panelOpen == true, found false"},
        {"expect demo.nothing == 1\n", 1,
         "script:1: expected demo.nothing == 1, but the dump has no demo.nothing"},
        {"expect demo.tips =< 1\n", 2, "script:1: expect: unknown comparison \"=<\""},
        {"expect demo.tips < few\n", 2, "script:1: expect: < wants a number"},
        {"expect demo.panelOpen > 0\n", 2, "is false, not a number"},
        {"log \"never closed\n", 2, "script:1: a quote is left open"},
        {"screenshot ../outside\n", 2, "leaves the playtest folder"},
        {"dump /tmp/state.json\n", 2, "is not inside the playtest folder"},
        {"clock +4000000000\n", 2, "more than a hundred years"},
        {"clock \"2200-01-01 00:00:00\"\n", 2, "more than a hundred years"},
        {"wait 90000\n", 2, "longer than a day"},
        {"frames 5000000\n", 2, "more than a day of frames"},
        {"\n\n  # only comments\nexpect frame.count >= 0\n", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runner->runText(c.script), c.status) << c.script;
        // The message is matched as a part of the whole text. The empty one in the last row is
        // found in any string, so there only the status counts.
        EXPECT_NE(runner->lastMessage().find(c.message), std::string::npos)
            << c.script << " -> " << runner->lastMessage();
    }
}

TEST_F(Playtest, AFailingLineIsReportedOnce) {
    // The capture has to exist before the script runs to see its log lines.
    roadlet::engine::LogCapture capture;
    EXPECT_EQ(runner->runText("wait 0.1\nfly away\n", "demo.txt"), 2);
    int reported = 0;
    for (const auto& line : capture.lines()) {
        // Adds 1 for each log line holding the message, so a second report would make the count 2.
        reported += line.text.find("demo.txt:2: unknown command \"fly\"") != std::string::npos;
    }
    EXPECT_EQ(reported, 1);
}

TEST_F(Playtest, ASceneTakesItsCommandsAndDumpSectionsWithIt) {
    EXPECT_EQ(runner->runText("expect demo exists\nexpect board missing\nexpect scenes.active == DemoScene"),
              0)
        << runner->lastMessage();
    // The garage on top, then gone again: its sections and commands come and go with it.
    roadlet::engine::SceneManager::loadScene("MenuScene", roadlet::engine::LoadSceneMode::Additive);
    // The two frames come first to let the requested load take effect before the sections are
    // checked.
    EXPECT_EQ(runner->runText("frames 2\nexpect board.cars == 1\nexpect demo exists\ntap cell:0,0"), 0)
        << runner->lastMessage();
    roadlet::engine::SceneManager::unloadSceneAsync("MenuScene");
    EXPECT_EQ(runner->runText("frames 1\nexpect board missing\nexpect player missing\nexpect demo exists"), 0)
        << runner->lastMessage();
    // The same tap passed while the garage was loaded; now its target cannot be found, which is
    // status 2 and not a failed `expect`.
    EXPECT_EQ(runner->runText("tap cell:0,0"), 2) << "the garage's cell targets went with it";
    // A single load replaces the demo: its section goes, the garage's come.
    roadlet::engine::SceneManager::loadScene("MenuScene");
    EXPECT_EQ(runner->runText(
                  "frames 2\nexpect demo missing\nexpect board exists\nexpect scenes.loaded.0 == MenuScene"),
              0)
        << runner->lastMessage();
}

TEST_F(Playtest, TheClockMovesAndTheGameRestartsOnTheSameSave) {
    // One day is 86400 seconds, which takes the clock from December 22 to 23. The quotes keep a
    // date and its time together as one argument. After `restart` a frame count below 5 shows a
    // new game, while the clock still reads the time set before it; the final tap shows the same
    // runner can drive the new game.
    EXPECT_EQ(runner->runText(R"(
        clock +86400
        expect clock.local contains 2026-12-23
        clock "2027-01-05 08:30:00"
        expect clock.local contains "2027-01-05 08:30"
        wait 1
        restart
        expect frame.count < 5
        expect clock.local contains "2027-01-05 08:30"
        tap OpenPanel
        wait 0.3
        expect demo.panelOpen == true
    )"),
              0)
        << runner->lastMessage();
    EXPECT_TRUE(std::filesystem::exists(dir / "roadlet.db"));
    EXPECT_TRUE(std::filesystem::exists(dir / "roadlet.log"));
}

TEST(GameOptionsParsing, GoodAndBadCommandLines) {
    std::string error;
    auto o = parseOptions({"--headless", "--window", "360x640", "--seed", "42", "--frame-time", "0.02",
                           "--clock", "2026-12-22 10:00:00", "--screen", "DemoScene"},
                          error);
    // Stops here on a failed parse, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->windowWidth, 360);
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_FLOAT_EQ(o->frameTime, 0.02f);
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"--window", "big"}, {"--seed"}, {"--frame-time", "2"}, {"--clock", "soon"}, {"--what"}}) {
        EXPECT_FALSE(parseOptions(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
    // No `--headless` is given, so the flag must follow from `--script` alone.
    auto scripted = parseOptions({"--script", "x.txt"}, error);
    EXPECT_TRUE(scripted->headless) << "scripts run headless";
}

} // namespace
