// The garage screen played from a fresh install through the playtest runner: the start into the
// driving level, the way home, the guide's three steps, the time away paid on the start and on the
// way home, and the play button back to the level reached.

#include "GameSession.h"

#include "garage/Auto.h"
#include "state/BigInteger.h"
#include "state/G.h"

#include <string>

namespace {

using roadlet::BigInteger;

class GarageScreenSession : public roadlet::testing::GameSession {
protected:
    void SetUp() override { startGame("StartScene", 5); }
    // From the loading screen into the first level.
    static constexpr const char* kIntoTheLevel = R"(
        wait 8
        expect scenes.active == RoadletScene
    )";
};

TEST_F(GarageScreenSession, ANewPlayerDrivesFirstThenTheGuideLeadsThroughBuyingAndMerging) {
    EXPECT_EQ(runner->runText(std::string(kIntoTheLevel) + R"(
        # a driving level waiting for the first touch, the black cover gone, the garage hidden
        expect driving.prepareToStart == true
        expect driving.raceStarted == false
        expect driving.hud.menuButtons == true
        expect board.shown == false
        expect board.guideStep == 1
        screenshot first-screen
        tap GarageButton
        wait 1.5
        expect board.shown == true
        expect board.guide.step == 1
        expect board.guide.mask == true
        expect board.guide.hand == BuyButton
        expect board.guide.text == 1
        screenshot guide-buy
        tap BuyButton
        expect board.cells.1.level == 1
        expect board.guide.step == 2
        expect board.guide.hand == board
        expect board.guide.text == 2
        wait 0.5
        screenshot guide-merge
        drag cell:0,0 cell:0,1
        wait 1
        expect board.cells.1.level == 2
        expect board.guide.step == -1
        expect board.guide.mask == false
        expect board.guide.hand == null
        restart
        wait 8
        tap GarageButton
        wait 1.5
        expect board.guide.step == -1
        expect board.guide.mask == false
    )"),
              0)
        << runner->lastMessage();
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "guide-merge.png"));
    EXPECT_EQ(roadlet::engine::GameObject::find("BlackBg"), nullptr);
}

TEST_F(GarageScreenSession, TheBlackCoverHidesTheGarageUntilTheFirstLevelIsThere) {
    TearDown();
    startGame("MenuScene", 5);
    using roadlet::engine::GameObject;
    // The garage scene is there, its switch into the driving mode on the way.
    GameObject* cover = GameObject::find("BlackBg");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->activeInHierarchy());
    EXPECT_EQ(cover->transform().parent()->children().back(), &cover->transform()) << "over everything";
    ASSERT_EQ(runner->runText(
                  "expect scenes.active == MenuScene\nwait 2.5\nexpect scenes.active == RoadletScene\n"),
              0)
        << runner->lastMessage();
    EXPECT_EQ(GameObject::find("BlackBg"), nullptr);
}

// Time away from the game, paid 0.7 s after the garage of the next start is there (while the first
// level shows): half the board's rate (100 a second for a car of level 1), for at most two hours,
// the offline panel asked for past a minute.
TEST_F(GarageScreenSession, TimeAwayIsPaidOnTheNextStart) {
    struct Case {
        const char* name;
        const char* before; // what the player does before quitting
        int move;           // the clock's move while the game is closed
        int cars;           // of level 1 on the board
        bool panel;         // the offline panel asked for
    };
    const Case cases[] = {
        {"45 s", "", 45, 1, false},
        {"61 s", "", 61, 1, true},
        {"a day", "", 86400, 1, true},
        {"the clock set back", "", -3600, 1, false},
        {"two cars", "tap BuyButton\n", 100, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame("StartScene", 5);
        ASSERT_EQ(runner->runText(kIntoTheLevel), 0) << runner->lastMessage();
        // The time away since the case before opens the offline panel over the level: collect it.
        if (runner->dump()["panels"]["shown"].size() > 0) {
            ASSERT_EQ(runner->runText("tap Collect\nwait 0.5\n"), 0) << runner->lastMessage();
        }
        ASSERT_EQ(runner->runText(std::string("tap GarageButton\nwait 1.5\n") + c.before), 0)
            << runner->lastMessage();
        const BigInteger goldBefore = roadlet::G::player.gold();
        // Quit; the clock moves in the first frame of the next start, before its garage is there.
        ASSERT_EQ(runner->runText("restart\nclock " + std::string(c.move < 0 ? "" : "+") +
                                  std::to_string(c.move) + "\nexpect board missing\nwait 8\n"),
                  0)
            << runner->lastMessage();
        nlohmann::json offline = runner->dump()["board"]["offline"];
        const auto away = offline["away"].get<long long>();
        // The loading screen's own few seconds count too.
        if (c.move > 7200) {
            EXPECT_EQ(away, 7200);
        } else if (c.move > 0) {
            EXPECT_GE(away, c.move);
            EXPECT_LE(away, c.move + 8);
        } else {
            EXPECT_EQ(away, 0);
        }
        const BigInteger paid = roadlet::G::player.gold() - goldBefore;
        EXPECT_EQ(paid, BigInteger(std::max(0LL, away) * 50 * c.cars));
        EXPECT_EQ(offline["panelRequests"].get<int>(), c.panel ? 1 : 0);
        EXPECT_EQ(runner->dump()["scenes"]["active"], "RoadletScene");
        TearDown();
    }
}

// A short absence is paid at the start (with no panel to restart the offline clock) and not again
// on the first way home, which pays only the seconds since.
TEST_F(GarageScreenSession, AShortAbsencePaidAtTheStartIsNotPaidAgainOnTheWayHome) {
    ASSERT_EQ(runner->runText(std::string(kIntoTheLevel) + R"(
        tap GarageButton
        wait 1.5
        restart
        clock +45
        wait 8
        expect board.offline.away >= 45
        expect board.offline.away <= 53
        expect board.offline.panelRequests == 0
        wait 10
        tap GarageButton
        wait 1.5
        expect board.shown == true
        expect board.offline.away >= 9
        expect board.offline.away <= 12
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(GarageScreenSession, TheWayHomePaysTheTimeSpentDriving) {
    ASSERT_EQ(runner->runText(std::string(kIntoTheLevel) + R"(
        tap GarageButton
        wait 1.5
        tap BuyButton
        expect board.cars == 2
        tap PlayButton
        wait 2
        expect scenes.active == RoadletScene
        wait 50
        tap GarageButton
        wait 1.5
        # 50 s and the way there and back, two cars of level 1: 100 gold a second
        expect board.offline.away >= 52
        expect board.offline.away <= 55
        expect board.offline.paid >= 5200
        expect board.offline.paid <= 5500
        expect board.offline.panelRequests == 0
        tap PlayButton
        wait 2
        clock +300
        tap GarageButton
        wait 1.5
        expect board.offline.away >= 300
        expect board.offline.panelRequests == 1
        tap Collect
        wait 0.5
        # paid once: the next return counts from the payment
        tap PlayButton
        wait 2
        tap GarageButton
        wait 1.5
        expect board.offline.away <= 5
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(GarageScreenSession, AnEmptyBoardEarnsNothingWhileAway) {
    ASSERT_EQ(runner->runText(std::string(kIntoTheLevel) + R"(
        tap GarageButton
        wait 1.5
        drag cell:0,0 RecycleBin
        expect board.cars == 0
        tap PlayButton
        wait 2
        clock +100
        tap GarageButton
        wait 1.5
        expect board.offline.away >= 100
        expect board.offline.paid == 0
        expect board.offline.panelRequests == 1
    )"),
              0)
        << runner->lastMessage();
}

// The automatic merge stops while the player drives and goes on at home while time is left. (The
// panel that sells it comes later; the test buys the time as that panel will.)
TEST_F(GarageScreenSession, TheAutoMergeStopsForTheDriveAndGoesOnAtHome) {
    ASSERT_EQ(runner->runText(std::string(kIntoTheLevel) + R"(
        tap GarageButton
        wait 1.5
        tap BuyButton
        tap BuyButton
        tap BuyButton
        expect board.cars == 4
        expect board.auto.armed == false
    )"),
              0)
        << runner->lastMessage();
    roadlet::Auto::AddTime();
    roadlet::Auto::AddTime();
    ASSERT_EQ(runner->runText(R"(
        expect board.auto.active == true
        expect board.auto.armed == false
        tap PlayButton
        wait 2
        expect scenes.active == RoadletScene
        expect board.auto.armed == false
        expect board.cars == 4
        tap GarageButton
        wait 0.5
        expect board.auto.armed == true
        expect board.auto.leftTime > 100
        wait 3.5
        expect board.cars <= 2
        clock +200
        wait 2
        expect board.auto.active == false
        expect board.auto.armed == false
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(GarageScreenSession, ThePlayButtonDrivesTheLevelReached) {
    roadlet::G::roadlet.setLevel(2);
    ASSERT_EQ(runner->runText(R"(
        restart
        wait 8
        expect scenes.active == RoadletScene
        expect driving.level == 2
        tap GarageButton
        wait 1.5
        expect scenes.active == MenuScene
        expect scenes.loaded.1 missing
        tap PlayButton
        wait 2
        expect scenes.active == RoadletScene
        expect driving.level == 2
        expect driving.prepareToStart == true
        expect board.shown == false
    )"),
              0)
        << runner->lastMessage();
}

} // namespace
