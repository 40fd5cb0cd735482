// The game executable as a player, a tester or CI starts it: its exit status, what it says on the
// terminal, and that whatever ends it keeps the save.

#include "GameProcess.h"

#include "engine/KeyValueStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace roadlet::testing {
namespace {

// The board record a run left in its data folder.
std::string savedBoard(const std::filesystem::path& folder) {
    auto store = engine::KeyValueStore::open(folder / "roadlet.db");
    return store->getString("save-id-ComposeElementDataKey", "<none>");
}

void writeScript(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
}

std::vector<std::string> headless(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--data-dir", dir.path().string(),  "--seed",
                                  "5",          "--clock",    "2026-12-22 10:00:00"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(Executable, AssetsWithoutTheDesignTablesStopTheStartWithAReason) {
    TempDir dir;
    std::filesystem::create_directories(dir / "empty-assets");
    GameProcess game(headless(dir, {"--assets", (dir / "empty-assets").string(), "--run-seconds", "1"}),
                     dir / "stderr.txt");
    EXPECT_EQ(game.wait(), 1);
    std::string said = game.stderrText();
    EXPECT_NE(said.find("design tables"), std::string::npos) << said;
    EXPECT_NE(said.find("empty-assets"), std::string::npos) << said;
}

// The game opens on the loading screen and then a driving level; its garage button leads home.
constexpr const char* kHome = "wait 8\ntap GarageButton\nwait 1.5\n";

TEST(Executable, AStopSignalEndsAScriptLikeAQuit) {
    struct Case {
        int signal;
        int status;
    };
    for (Case c : {Case{SIGTERM, 143}, Case{SIGINT, 130}}) {
        SCOPED_TRACE(c.signal);
        TempDir dir;
        writeScript(dir / "long.txt", std::string(kHome) + "tap BuyButton\nlog READY\nwait 80000\n");
        GameProcess game(headless(dir, {"--script", (dir / "long.txt").string()}), dir / "stderr.txt");
        ASSERT_TRUE(GameProcess::waitForText(dir / "stderr.txt", "script: READY", 60.0)) << game.stderrText();
        game.signal(c.signal);
        EXPECT_EQ(game.wait(), c.status) << game.stderrText();
        // The car bought just before is in the save, and so is the time the garage was left.
        EXPECT_EQ(savedBoard(dir.path()), "0,0,1|0,1,1");
        auto store = engine::KeyValueStore::open(dir / "roadlet.db");
        EXPECT_TRUE(store->hasKey("save-id-lastOffLineStartSecond"));
    }
}

TEST(Executable, AGameThatEndsBeforeItsFirstFrameKeepsTheBoard) {
    TempDir dir;
    writeScript(dir / "buy.txt", std::string(kHome) + "tap BuyButton\ntap BuyButton\n");
    GameProcess first(headless(dir, {"--script", (dir / "buy.txt").string()}), dir / "stderr1.txt");
    ASSERT_EQ(first.wait(), 0) << first.stderrText();
    ASSERT_EQ(savedBoard(dir.path()), "0,0,1|0,1,1|1,0,1");
    GameProcess brief(headless(dir, {"--run-seconds", "0.0001"}), dir / "stderr2.txt");
    EXPECT_EQ(brief.wait(), 0) << brief.stderrText();
    EXPECT_EQ(savedBoard(dir.path()), "0,0,1|0,1,1|1,0,1");
}

TEST(Executable, AFailingScriptLineIsSaidOnceAndBadOptionsExitTwo) {
    TempDir dir;
    writeScript(dir / "bad.txt", "wait 0.1\nfly away\n");
    GameProcess game(headless(dir, {"--script", (dir / "bad.txt").string()}), dir / "stderr.txt");
    EXPECT_EQ(game.wait(), 2);
    EXPECT_EQ(occurrences(game.stderrText(), "unknown command \"fly\""), 1) << game.stderrText();

    GameProcess wrong({"--window", "huge"}, dir / "stderr2.txt");
    EXPECT_EQ(wrong.wait(), 2);
    EXPECT_NE(wrong.stderrText().find("--window wants WIDTHxHEIGHT"), std::string::npos);
    GameProcess unknown(headless(dir, {"--screen", "Nowhere"}), dir / "stderr3.txt");
    EXPECT_EQ(unknown.wait(), 1);
    EXPECT_NE(unknown.stderrText().find(
                  "there is no scene \"Nowhere\" (scenes: StartScene, MenuScene, DemoScene, RoadletScene)"),
              std::string::npos)
        << unknown.stderrText();
}

TEST(Executable, BadAdsSettingsAreSaidAndTheGamePlaysOn) {
    TempDir dir;
    std::ofstream(dir / "ads.txt") << "video = nofill\nbanner = sometimes\n";
    GameProcess game(headless(dir, {"--run-seconds", "0.2", "--ads-settings", (dir / "ads.txt").string(),
                                    "--ads", "load_delay=soon", "--ads", "interstitial=error 1000"}),
                     dir / "stderr.txt");
    EXPECT_EQ(game.wait(), 0) << game.stderrText();
    EXPECT_NE(game.stderrText().find("ads settings line 2"), std::string::npos) << game.stderrText();
    EXPECT_NE(game.stderrText().find("load_delay=soon"), std::string::npos) << game.stderrText();
    GameProcess missing(
        headless(dir, {"--run-seconds", "0.2", "--ads-settings", (dir / "none.txt").string()}),
        dir / "stderr2.txt");
    EXPECT_EQ(missing.wait(), 0);
    EXPECT_NE(missing.stderrText().find("the ads settings"), std::string::npos) << missing.stderrText();
    GameProcess noValue(headless(dir, {"--ads"}), dir / "stderr3.txt");
    EXPECT_EQ(noValue.wait(), 2);
}

TEST(Executable, AMachineWithoutSoundSaysSoInOneLine) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no display (the test script runs the tests under xvfb-run)";
    }
    TempDir dir;
    // A window with sound, as a player starts it; SDL picks whatever sound the machine has. SDL's X11
    // backend unloads the X libraries it opened while they still hold a few small blocks, which the
    // sanitizer build's leak check reports from an unknown module: it is off for this one child (the
    // headless runs check the game's own memory).
    GameProcess game({"--data-dir", dir.path().string(), "--run-seconds", "0.5", "--window", "180x320"},
                     dir / "stderr.txt",
                     {"SDL_AUDIODRIVER=", "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(game.wait(), 0) << game.stderrText();
    std::string said = game.stderrText();
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    int soundLines = 0;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        soundLines += line.find("sound") != std::string::npos;
    }
    EXPECT_LE(soundLines, 1) << said;
    EXPECT_EQ(said.find("analytics"), std::string::npos) << "analytics go to their own file only:\n" << said;
    EXPECT_NE(GameProcess::read(dir / "analytics.jsonl").find("\"event\":\"init\""), std::string::npos)
        << "the host analytics start with the game";
}

} // namespace
} // namespace roadlet::testing
