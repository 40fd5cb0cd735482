// The garage's boost and reward panels played through the playtest runner, as QA would: the
// floating gift taken for each of its rewards, a spin of the lucky wheel, double speed and the
// automatic merge bought and run out, merges into a new car level and a new player level with
// their rewards, and the driving car chosen in the car carousel.

#include "GameSession.h"

#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "garage/BoostPanels.h"
#include "garage/Panel_RamdomGift.h"
#include "garage/Panel_Turntable.h"
#include "garage/TurntableWheel.h"
#include "state/Data_Player.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "ui/UIPanelManager.h"

#include <string>

namespace {

using roadlet::G;
using roadlet::UIPanel;
using roadlet::UIPanelManager;

class BoostPanelSession : public roadlet::testing::GameSession {
protected:
    // From the loading screen into the first level, and home to the garage (with videos that are
    // watched to the end, loaded by the time the garage shows).
    static constexpr const char* kHome = R"(
        video watched
        wait 8
        expect scenes.active == RoadletScene
        tap GarageButton
        wait 1.5
        expect board.shown == true
        wait 3
    )";
    // A fresh install.
    void start() { startGame("StartScene", 5); }
    // A save as a player who has played a while has it: the guide done, the board record `cars`,
    // the player at the start of `level`, or one exp short of the next level with `oneShort`.
    void startOn(const std::string& cars, int level, int highestLevel, bool oneShort = false) {
        ASSERT_TRUE(roadlet::DictManger::loadFromFolder(roadlet::engine::resolveAssetFolder()));
        const auto& levels = roadlet::DictManger::m_PlayerDict.data;
        int exp = level <= 1 ? 0 : levels[static_cast<std::size_t>(level - 2)].exp;
        if (oneShort) {
            exp = levels[static_cast<std::size_t>(level - 1)].exp - 1;
        }
        {
            auto store = roadlet::engine::KeyValueStore::open(dir / "roadlet.db");
            store->setInt(roadlet::Data_Player::m_PlayerExpId, exp);
            store->setString(G::KEY_COMPOSE_ELEMENT_DATA, cars);
            store->setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, highestLevel);
            store->setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_FINISHED);
            ASSERT_TRUE(store->save());
        }
        start();
    }
    void play(const std::string& script) { ASSERT_EQ(runner->runText(script), 0) << runner->lastMessage(); }
    // The panel on top, or null.
    template <class T = UIPanel>
    static T* topPanel() {
        const auto& shown = UIPanelManager::m_PanelIsShown();
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back().panel.get());
    }
};

TEST_F(BoostPanelSession, TheFloatingGiftIsTakenForEachOfItsRewards) {
    // Level 9: twelve cells, one car.
    startOn("0,0,3", 9, 3);
    play(kHome);
    bool took[roadlet::Panel_RamdomGift::GRT_MAX] = {};
    for (int gift = 0; gift < 8 && !(took[0] && took[1]) && !HasFatalFailure(); ++gift) {
        SCOPED_TRACE(gift);
        play(R"(
            wait 61
            expect board.randomGifts == 1
            tap gift_Random
            wait 0.5
            expect panels.shown.0 == ramdomGiftPanel
        )");
        auto* panel = topPanel<roadlet::Panel_RamdomGift>();
        ASSERT_NE(panel, nullptr);
        auto kind = panel->mGainRewardRype;
        std::size_t before = G::getComposeElementData().size();
        std::size_t free = static_cast<std::size_t>(G::player.hasMapUnitCount()) - before;
        play("screenshot gift-" + std::to_string(gift) +
             "\ntap GiftByAD\nwait 1\nexpect panels.shown.0 missing\n");
        if (kind == roadlet::Panel_RamdomGift::GRT_AddIncome) {
            EXPECT_EQ(G::curGoldIcomeBaseMul(), 5);
            EXPECT_EQ(G::goldIncomeAddMulTime(), G::GIFT_2_REWARD_INCOME_TIME);
            play("wait 61");
            EXPECT_EQ(G::curGoldIcomeBaseMul(), 1) << "the minute of five-fold income is over";
        } else {
            EXPECT_EQ(G::getComposeElementData().size(),
                      before + std::min<std::size_t>(free, G::GIFT_2_REWARD_ELE_COUNT))
                << "four cars land on the free cells";
        }
        took[kind] = true;
    }
    EXPECT_TRUE(took[roadlet::Panel_RamdomGift::GRT_AddIncome]);
    EXPECT_TRUE(took[roadlet::Panel_RamdomGift::GRT_AddEle]);
}

TEST_F(BoostPanelSession, TheLuckyWheelSpinsForDiamondsAndPaysWhereItStops) {
    start();
    play(std::string(kHome) + "tap BuyButton\ntap BuyButton\n");
    G::player.setDiamond(3);
    // The garage's lucky-draw button opens the wheel.
    play(R"(
        tap LuckDrawButton
        wait 0.5
        expect panels.shown.0 == turntablePanel
        screenshot wheel
        tap Spin
        wait 1
        expect player.diamond == 0
        expect panels.top.locked == true
        screenshot wheel-turning
    )");
    auto* wheel = topPanel<roadlet::Panel_Turntable>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->spinning());
    play("wait 3.5\nscreenshot wheel-stopped\nexpect panels.top.locked == false\n");
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(roadlet::TurntableWheel::slotAt(wheel->angle()), wheel->drawnSlot());
    EXPECT_FALSE(wheel->rewardNum->text.empty());
    play("tap WheelClose\nwait 0.5\nexpect panels.shown.0 missing\n");
}

TEST_F(BoostPanelSession, DoubleSpeedAndTheAutomaticMergeAreBoughtAndRunOut) {
    start();
    play(std::string(kHome) + R"(
        tap BuyButton
        tap BuyButton
        tap BuyButton
        tap SpeedButton
        wait 0.5
        expect panels.shown.0 == doubleIncomePanel
        screenshot double-speed
        tap SpeedByDiamond
        expect panels.tips contains "DIAMOND NO ENOUGH"
        tap SpeedByAD
        wait 1
        expect panels.shown.0 missing
    )");
    EXPECT_EQ(G::curGoldIcomeSpeed(), 2);
    EXPECT_EQ(G::goldIncomeAddSpeedTime(), G::addGoldIncomeSpeedTime);
    play(R"(
        wait 4
        tap AutoButton
        wait 0.5
        expect panels.shown.0 == AutoMergePanel
        screenshot auto-merge
        tap AutoByAD
        wait 1
        expect board.auto.active == true
        expect board.auto.armed == true
    )");
    // The automatic merges make new cars (and maybe a level): their panels come up as they go on;
    // the player claims each.
    for (int i = 0; i < 8 && !HasFatalFailure(); ++i) {
        UIPanel* panel = topPanel();
        if (panel == nullptr) {
            play("wait 1.5");
            continue;
        }
        play(panel->poolName == roadlet::kUpgradeLevelPanel ? "tap ClaimLevel\nwait 0.5\n"
                                                            : "tap ClaimCar\nwait 0.5\n");
    }
    play(R"(
        expect board.cars == 1
        expect board.highestLevel == 3
        expect board.auto.active == true
        wait 60
        expect board.auto.active == false
        expect board.auto.armed == false
        wait 60
    )");
    EXPECT_EQ(G::curGoldIcomeSpeed(), 1) << "the two minutes of double speed are over";
    EXPECT_EQ(G::goldIncomeAddSpeedTime(), 0);
}

TEST_F(BoostPanelSession, MergesIntoANewCarAndANewLevelPayTheirRewards) {
    // One exp short of level 2, with a pair of level-3 cars and a pair of level-5 cars (the highest
    // made so far).
    startOn("0,0,5|0,1,5|1,0,3|1,1,3", 1, 5, true);
    play(std::string(kHome) + R"(
        expect player.level == 1
        expect player.diamond == 2
        drag cell:1,0 cell:1,1
        wait 1.5
        expect player.level == 2
        expect panels.shown.0 == upgradeLevelPanel
        expect player.diamond == 6
        screenshot level-up
        tap ClaimLevelByAD
        wait 1
        expect panels.shown.0 missing
        expect player.diamond == 10
        wait 4
        drag cell:0,0 cell:0,1
        wait 1.5
        expect board.highestLevel == 6
        expect board.drivingCar == 6
        # the merge of two level-5 cars also reaches player level 3: both panels, both paid
        expect panels.shown.0 == unlockElePanel
        expect panels.shown.1 == upgradeLevelPanel
        expect player.level == 3
        expect player.diamond == 23
        screenshot new-car-and-level
        tap ClaimLevel
        wait 0.5
        expect panels.shown.0 == unlockElePanel
        expect panels.shown.1 missing
        tap ClaimCarByAD
        wait 1
        expect panels.shown.0 missing
        expect player.diamond == 32
    )");
}

TEST_F(BoostPanelSession, TheDrivingCarIsChosenInTheCarCarousel) {
    startOn("0,0,1", 1, 5);
    play(std::string(kHome) + R"(
        tap Showcase
        wait 1
        expect panels.shown.0 == selectComposeElePanel
        screenshot carousel
        drag CarouselList @160,820 0.6
        wait 1.5
        screenshot carousel-moved
        tap DriveThisCar
        wait 0.5
        expect panels.shown.0 missing
        expect board.drivingCar > 1
        expect board.drivingCar <= 5
    )");
}

} // namespace
