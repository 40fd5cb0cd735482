// Scripted sessions on the garage board, played through the playtest runner as QA would.

#include "GameSession.h"

#include <gtest/gtest.h>

namespace {

class BoardSession : public roadlet::testing::GameSession {
protected:
    void SetUp() override { startGame("MenuScene", 11); }
};

TEST_F(BoardSession, ANewPlayerBuysThreeCarsMergesTwoAndKeepsThemAfterARestart) {
    const char* script = R"(
        # a new player: one car, 20000 gold, the guide not done
        expect board.cars == 1
        expect board.cells.0.level == 1
        expect player.gold == 20000
        expect board.guideStep == 0
        tap BuyButton
        tap BuyButton
        tap BuyButton
        expect board.cars == 4
        expect board.buyCounts.0 == 3
        expect player.gold < 20000
        expect board.record == "0,0,1|0,1,1|1,0,1|1,1,1"
        drag cell:0,0 cell:0,1
        wait 1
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

TEST_F(BoardSession, ACellOutsideTheBoardIsAScriptError) {
    EXPECT_EQ(runner->runText("tap cell:2,3\n"), 2);
    EXPECT_NE(runner->lastMessage().find("no cell 2,3"), std::string::npos) << runner->lastMessage();
    EXPECT_EQ(runner->runText("tap cell:x\n"), 2);
}

} // namespace
