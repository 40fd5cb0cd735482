// Scripted sessions on the garage board, played through the playtest runner as QA would.

#include "GameSession.h"
#include "engine/KeyValueStore.h"
#include "state/G.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

class BoardSession : public roadlet::testing::GameSession {
protected:
    void SetUp() override {
        startGame("MenuScene", 11);
        goToGarage();
    }
};

TEST_F(BoardSession, ANewPlayerBuysThreeCarsMergesTwoAndKeepsThemAfterARestart) {
    const char* script = R"(
        # a new player back from the first drive: one car, the 20000 gold to start with and the car's
        # half-rate pay for the few seconds of the drive, the guide at the buy button
        expect board.cars == 1
        expect board.cells.0.level == 1
        expect player.gold >= 20000
        expect player.gold <= 20300
        expect board.guideStep == 1
        tap BuyButton
        tap BuyButton
        tap BuyButton
        expect board.cars == 4
        expect board.buyCounts.0 == 3
        expect player.gold < 20000
        expect board.record == "0,0,1|0,1,1|1,0,1|1,1,1"
        drag cell:0,0 cell:0,1
        wait 1
        # the first level-2 car: its panel pays nine diamonds
        expect panels.shown.0 == unlockElePanel
        tap ClaimCar
        wait 0.5
        expect panels.shown.0 missing
        expect board.cells.0.level == 0
        expect board.cells.1.level == 2
        expect board.highestLevel == 2
        expect board.drivingCar == 2
        expect board.guideStep == -1
        expect player.exp == 8
        expect board.record == "0,1,2|1,0,1|1,1,1"
        # the bin takes one, the turntable shows another
        drag cell:1,0 RecycleBin
        expect board.cells.2.level == 0
        drag cell:0,1 Showcase
        expect board.drivingCar == 2
        restart
        expect scenes.active == MenuScene
        wait 2.5
        expect scenes.active == RoadletScene
        expect board.cars == 2
        expect board.cells.1.level == 2
        expect board.cells.3.level == 1
        expect board.highestLevel == 2
        expect board.drivingCar == 2
        expect board.guideStep == -1
        expect player.exp == 8
        expect board.buyCounts.0 == 3
    )";
    EXPECT_EQ(runner->runText(script), 0) << runner->lastMessage();
}

TEST_F(BoardSession, GoldKeepsComingAndGiftsArrive) {
    const char* script = R"(
        tap BuyButton
        drag cell:0,0 cell:0,1
        wait 1
        expect board.timers.giftBox > 0
        wait 20
        expect board.giftBoxes == 1
        wait 7
        expect board.giftBoxes == 0
        expect board.cars == 2
        wait 33
        expect board.randomGifts == 1
        expect player.gold > 19900
        screenshot garage
    )";
    EXPECT_EQ(runner->runText(script), 0) << runner->lastMessage();
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "garage.png"));
}

TEST_F(BoardSession, BuyingForAVideoWhenShortOfGold) {
    // Spend the gold down by throwing cars away and buying again. Once the gold is short each car
    // comes with a video through the desktop host: the car lands once the video has closed, and the
    // next video is loaded a few seconds after a watched one, so the player waits a little.
    std::string script = "video watched\n";
    for (int i = 0; i < 60; ++i) {
        script += "tap BuyButton\nwait 1\ndrag cell:0,1 RecycleBin\nwait 3\n";
    }
    script += "expect board.buttonPrice > 0\n";
    EXPECT_EQ(runner->runText(script), 0) << runner->lastMessage();
    nlohmann::json state = runner->dump();
    // Once short of gold the button kept buying, for videos.
    EXPECT_LT(state["player"]["gold"].get<double>(), state["board"]["buttonPrice"].get<double>());
    EXPECT_GE(state["board"]["buyCounts"][0].get<int>(), 60);
}

// A car for a video through the desktop host, each way a video can end; the overlay as the player
// sees it, answered on screen.
TEST_F(BoardSession, ACarForAVideoThroughTheDesktopHost) {
    struct Case {
        const char* video;
        const char* answer; // what the script does while the video is on screen
        int cars;
        const char* tip;
    };
    const Case cases[] = {
        {"watched", "", 2, nullptr},
        {"closed", "", 1, "VIDEO PLAY FAILURE!"},
        {"none", "", 1, "NO AVAILABLE VIDEOS!"},
        {"player", "screenshot video-overlay\ndialog watch\n", 2, nullptr},
        {"player", "tap DesktopHostScreen/layer/Video/Close\n", 1, "VIDEO PLAY FAILURE!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.video) + " " + c.answer);
        // The host answers loads by the outcome asked for; the game retries a failed load within
        // 3 s, and the way home from the driving level takes that long.
        ASSERT_EQ(runner->runText(std::string("restart\nvideo ") + c.video + kHomeToGarage), 0)
            << runner->lastMessage();
        // Short of gold once the time away is paid.
        roadlet::G::player.setGold(10);
        std::string script = std::string("expect board.cars == 1\ntap BuyButton\nwait 1\n") + c.answer +
                             "wait 1\nexpect board.cars == " + std::to_string(c.cars) + "\n";
        ASSERT_EQ(runner->runText(script), 0) << runner->lastMessage();
        // Start the next case on a board of one car.
        ASSERT_EQ(runner->runText("wait 4\ndrag cell:0,1 RecycleBin\nexpect board.cars == 1\n"), 0)
            << runner->lastMessage();
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "video-overlay.png"));
    // Each car that came with a video was told to the analytics file.
    std::ifstream analytics(dir / "analytics.jsonl");
    int told = 0;
    for (std::string line; std::getline(analytics, line);) {
        told += line.find("\"event\":\"vbutton_buy_car\"") != std::string::npos;
    }
    EXPECT_EQ(told, 2);
}

TEST_F(BoardSession, BackBringsTheExitDialogAndQuittingThereSavesTheBoard) {
    const char* script = R"(
        tap BuyButton
        key back
        wait 1
        dialog cancel
        wait 1
        expect board.cars == 2
        key escape
        wait 1
        dialog quit
        frames 2
    )";
    EXPECT_EQ(runner->runText(script), 0) << runner->lastMessage();
    EXPECT_TRUE(game->platform().quitRequested()) << "quitting from the exit dialog ends the game";
    EXPECT_EQ(roadlet::engine::KeyValueStore::shared().getString("save-id-ComposeElementDataKey"),
              "0,0,1|0,1,1");
}

TEST_F(BoardSession, ACellOutsideTheBoardIsAScriptError) {
    EXPECT_EQ(runner->runText("tap cell:2,3\n"), 2);
    EXPECT_NE(runner->lastMessage().find("no cell 2,3"), std::string::npos) << runner->lastMessage();
    EXPECT_EQ(runner->runText("tap cell:x\n"), 2);
}

} // namespace
