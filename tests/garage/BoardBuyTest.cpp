// Buying cars: for gold, for diamonds, for a rewarded video when gold is short, and the cases where
// nothing can be bought.

#include "GarageFixture.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "engine/GameObject.h"
#include "garage/Model_AddEleBtn.h"
#include "platform/ads/FakeHost.h"
#include "state/ToolUtils.h"

namespace roadlet::testing {
namespace {

// Buys cars through the button and through the board's own methods, then checks the cells, the
// money, the tips and the counters. A test writes its starting gold, diamonds or level before
// build, so the garage comes up with them. Tests that need a video call startAds after build, then
// play the advertising host's part through the shared host pointer. TearDown undoes the
// process-wide state that startAds changes.
class BoardBuy : public GarageTest {
protected:
    // The garage goes first, while the bridges it ran with are still in use. Loom and the bridge
    // table are static, so without the two resets the next test would start with this one's
    // scripted host.
    void TearDown() override {
        GarageTest::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }
    void tapBuy() { tap(objectPoint(menu->addComppseEleBtn->gameObject())); }
    // The advertising root over a scripted host, as the game's first scene makes it.
    void startAds() {
        // The order matters: the scripted bridges are in use before TarvoAds is added, so the
        // component meets the fake host from its first step. The closing frame lets it run once
        // before a test sends host events.
        Loom::resetToStartup();
        host = std::make_shared<FakeHost>();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        engine::GameObject::create("TarvoAds")->addComponent<TarvoAds>();
        frame();
    }
    // Null until startAds runs. The bridges get the same object, so events fired here reach the
    // game and the calls the game makes can be counted here.
    std::shared_ptr<FakeHost> host;
};

// A new player's board is 2 x 2 with a level 1 car at (0, 0), so three purchases fill it in row
// order: (0, 1), (1, 0), (1, 1).
TEST_F(BoardBuy, ANewPlayerBuysThreeCarsIntoTheFreeCells) {
    build();
    ASSERT_EQ(levelAt(0, 0), 1);
    BigInteger gold = G::player.gold();
    BigInteger spent = 0;
    for (int i = 0; i < 3; ++i) {
        // Read before the tap, because the purchase moves the button on to its next price.
        BigInteger price = menu->addComppseEleBtn->costNum;
        EXPECT_EQ(price, G::GetEleNeedCostGoldNum(1)) << "buy " << i;
        spent += price;
        tapBuy();
    }
    EXPECT_EQ(levelAt(0, 1), 1);
    EXPECT_EQ(levelAt(1, 0), 1);
    EXPECT_EQ(levelAt(1, 1), 1);
    EXPECT_EQ(G::player.gold(), gold - spent);
    // The counters are indexed by level minus one, so entry 0 counts level 1 cars.
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr[0], 3);
    EXPECT_EQ(soundsPlayed("buyNewEle"), 3);
    EXPECT_EQ(savedBoard(), "0,0,1|0,1,1|1,0,1|1,1,1");
    // The button already shows the next price.
    EXPECT_EQ(menu->addComppseEleBtn->costNum, G::GetEleNeedCostGoldNum(1));
    EXPECT_EQ(menu->addComppseEleBtn->m_CostNum->text,
              ToolUtils::formatBigIntger(G::GetEleNeedCostGoldNum(1)));

    // A full board takes nothing and says so.
    BigInteger before = G::player.gold();
    tapBuy();
    EXPECT_EQ(G::player.gold(), before);
    EXPECT_EQ(tips(), std::vector<std::string>{"NO EMPTY POS"});
}

// With 10 gold the price is out of reach, and the button swaps it for the video icon. Only a video
// watched to the end places a car; each other outcome leaves the cell empty and shows one tip.
TEST_F(BoardBuy, ShortOfGoldTheButtonOffersTheCarForAVideo) {
    enum class Host { Watched, ClosedEarly, NoVideo, NoAdvertising };
    struct Case {
        const char* name;
        Host host;
        bool carPlaced;
        const char* tip;
    };
    const Case cases[] = {
        {"watched to the end", Host::Watched, true, nullptr},
        {"closed early", Host::ClosedEarly, false, "VIDEO PLAY FAILURE!"},
        {"no video to show", Host::NoVideo, false, "NO AVAILABLE VIDEOS!"},
        {"no advertising at all", Host::NoAdvertising, false, "NO AVAILABLE VIDEOS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setGold(10);
        build();
        if (c.host != Host::NoAdvertising) {
            startAds();
        }
        if (c.host == Host::Watched || c.host == Host::ClosedEarly) {
            host->videoPlayable();
            frame();
        }
        EXPECT_FALSE(menu->addComppseEleBtn->m_CostNum->gameObject()->activeSelf());
        EXPECT_TRUE(menu->addComppseEleBtn->m_AdIcon->activeSelf());
        tapBuy();
        if (c.host == Host::Watched) {
            host->videoWatched();
        } else if (c.host == Host::ClosedEarly) {
            // Started and closed with no watched event in between, which is what makes it a
            // failure.
            host->videoStart();
            host->videoClose();
        }
        // The host's answer needs frames to reach the board, so the checks wait for two.
        frame();
        frame();
        EXPECT_EQ(levelAt(0, 1), c.carPlaced ? 1 : 0);
        EXPECT_EQ(G::player.gold(), BigInteger(10)) << "a video car costs no gold";
        EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, c.carPlaced ? 1 : 0);
        // A video car counts as a purchase of its level, just like one paid in gold.
        EXPECT_EQ(G::m_ComposeElementBuyTimesArr[0], c.carPlaced ? 1 : 0);
        EXPECT_EQ(tips(), c.tip != nullptr ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_FALSE(board->m_CanTouch) << "another video may be asked for";
    }
}

// The first call returns true although no car stands on the board yet: it reports that the video
// was requested. The second is refused while that one is pending, so the host sees a single play
// call. The free cell is looked up when the reward arrives, not when the video is requested.
TEST_F(BoardBuy, APendingVideoBlocksASecondRequest) {
    setGold(10);
    build();
    startAds();
    host->videoPlayable();
    frame();
    EXPECT_TRUE(board->randomAddComposeElementInInterFace(menu->addComppseEleBtn->costNum, -1, 0));
    EXPECT_FALSE(board->randomAddComposeElementInInterFace(menu->addComppseEleBtn->costNum, -1, 0));
    EXPECT_EQ(host->count("Video.PlayAd()"), 1);
    // Meanwhile a gift box lands in the cell the video car was meant for.
    G::setNewbieGuideStep(G::GUIDE_FINISHED);
    board->addElementGift();
    ASSERT_EQ(levelAt(0, 1), -1);
    host->videoWatched();
    frame();
    frame();
    EXPECT_EQ(levelAt(0, 1), -1) << "the gift box keeps its cell";
    EXPECT_EQ(levelAt(1, 0), 1) << "the car takes the next free one";
    EXPECT_FALSE(board->m_CanTouch);
}

TEST_F(BoardBuy, ShopAndGiftPurchasesPayGoldOrDiamondsOrNothing) {
    setPlayerLevel(9);
    setGold(1000);
    store().setInt("save-id-playerDiamond", 5);
    build();
    struct Case {
        long long gold;
        int level;
        int diamonds;
        bool placed;
        const char* tip;
    };
    // The rows run on one board and share one purse. Gold goes 1000 - 400 = 600, which refuses
    // 700; diamonds go 5 - 4 = 1, which refuses 2.
    const Case cases[] = {
        {400, 3, 0, true, nullptr},           // gold
        {700, 3, 0, false, "GOLD NO ENOUGH"}, // 600 left
        {0, 5, 4, true, nullptr},             // diamonds, 1 left
        {0, 5, 2, false, "DIAMOND NO ENOUGH"},
        {0, -1, 0, true, nullptr}, // free: the offered car
    };
    // Starts at one for the car already standing at (0, 0).
    int placed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) + " diamonds");
        // Tips pile up over the rows, so each row checks the growth and not the total.
        std::size_t tipsBefore = tips().size();
        EXPECT_EQ(board->randomAddComposeElement(BigInteger(c.gold), c.level, c.diamonds), c.placed);
        placed += c.placed;
        int cars = 0;
        for (int i = 0; i < 12; ++i) {
            cars += levelAt(i / 4, i % 4) > 0;
        }
        EXPECT_EQ(cars, placed);
        EXPECT_EQ(tips().size(), tipsBefore + (c.tip != nullptr));
    }
    EXPECT_EQ(G::player.gold(), BigInteger(600));
    EXPECT_EQ(G::player.diamond(), 1);
    EXPECT_EQ(levelAt(0, 1), 3);
    EXPECT_EQ(levelAt(0, 2), 5);
    EXPECT_EQ(levelAt(0, 3), G::curWillCreateEleLevel());
}

} // namespace
} // namespace roadlet::testing
