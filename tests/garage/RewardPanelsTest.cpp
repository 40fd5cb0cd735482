// The panels a merge opens (new car level, player level up, the level-skip offer), the car
// carousel that chooses the driving car, and every video-paying panel's three video endings.

#include "BoostPanelFixture.h"

#include "garage/Auto.h"
#include "garage/GarageArt.h"
#include "garage/Item_SelectComposeEle.h"
#include "garage/Panel_Automatic.h"
#include "garage/Panel_DoubleIncome.h"
#include "garage/Panel_OfflineIncome.h"
#include "garage/Panel_RamdomGift.h"
#include "garage/Panel_SelectComposeEle.h"
#include "garage/Panel_SkipUpgradeLevel.h"
#include "garage/Panel_Turntable.h"
#include "garage/Panel_UnlockEle.h"
#include "garage/Panel_UnlockMewMapUnit.h"
#include "garage/Panel_UpgradeLevel.h"
#include "state/DictManger.h"

#include <functional>

namespace roadlet::testing {
namespace {

// The tests bring the garage to a known state, get a panel open by a drag on the board or
// directly, and then compare its fields, the player's diamonds and the recorded host calls with
// fixed sums. A saved board is written before the garage is built, since the merge starts from it.
// A test with several cases starts over for each one, so a payment from one case cannot leak into
// the next. Panels that pay on opening have already paid when a test first sees them, and a
// watched video adds the same sum again.
class RewardPanels : public BoostPanelTest {};

TEST_F(RewardPanels, AMergeIntoANewLevelOpensTheUnlockPanelWhichPaysAsItOpens) {
    // An entry is row, column, level and entries are split by bars, so this puts two level-1 cars
    // side by side; dragging one onto the other makes a level-2 car.
    saveBoard("0,0,1|0,1,1");
    buildWithPanels();
    drag(cellPoint(0, 0), cellPoint(0, 1));
    run(2.0f);
    ASSERT_EQ(UIPanelManager::CountOfShownPanel(), 1);
    // The cast gives null when some other panel is on top, so the assertion below also proves
    // which panel the merge opened.
    auto* panel = dynamic_cast<Panel_UnlockEle*>(UIPanelManager::m_PanelIsShown().back().panel.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 2);
    // The car table counts from zero, so level 2 is entry 1.
    EXPECT_EQ(panel->unlockEleName->text, DictManger::m_ComposeEleDict.data[1].name);
    EXPECT_EQ(panel->unlockEle->sprite, carSprite(2));
    EXPECT_EQ(panel->diamond->text, "X  9");
    EXPECT_EQ(G::player.diamond(), G::INIT_DIAMOND + 9) << "paid before anything is pressed";
    EXPECT_EQ(soundsPlayed("unlockEle"), 1);
}

TEST_F(RewardPanels, TheUnlockPanelsPlainButtonShowsAnInterstitialFromTheNinthLevel) {
    struct Case {
        int level;
        bool interstitial;
    };
    // The two cases sit on either side of the boundary: best level 8 shows no interstitial, best
    // level 9 does.
    for (const Case& c : {Case{8, false}, Case{9, true}}) {
        SCOPED_TRACE(c.level);
        startOverWithPanels();
        G::setCurMaxComposeEleLevel(c.level);
        auto* panel = open<Panel_UnlockEle>(kUnlockElePanel);
        ASSERT_NE(panel, nullptr);
        // Dropping the calls recorded while the panel opened ties the count below to the press of
        // the button alone.
        host->clear();
        press(panel->getBtn);
        run(0.5f);
        EXPECT_FALSE(shown(panel));
        EXPECT_EQ(G::player.diamond(), G::INIT_DIAMOND + 9) << "the plain button keeps the one payment";
        EXPECT_EQ(host->count("Interstitial.Show()") > 0, c.interstitial)
            << ::testing::PrintToString(host->calls);
    }
}

TEST_F(RewardPanels, TheLevelUpPanelPaysFourAndShowsTheNewCellBeside) {
    for (bool newCell : {false, true}) {
        SCOPED_TRACE(newCell);
        startOverWithPanels();
        // Starting from 1 makes each payment readable: 1 + 4 = 5 once the panel is open, then 5 +
        // 4 = 9 after the video.
        setDiamonds(1);
        auto* panel = open<Panel_UpgradeLevel>(kUpgradeLevelPanel);
        ASSERT_NE(panel, nullptr);
        panel->updateRewardMapUnitUI(newCell);
        EXPECT_EQ(G::player.diamond(), 5);
        EXPECT_EQ(panel->newLevel->text, std::to_string(G::player.level()));
        EXPECT_EQ(panel->diamond->text, "4");
        EXPECT_EQ(panel->newMapUnit->activeSelf(), newCell);
        engine::Vector2 badge = panel->newMapUnit->rectTransform()->anchoredPosition();
        engine::Vector2 group = panel->diamondObject->rectTransform()->anchoredPosition();
        // With a new cell the diamonds move to the positive side at the badge's distance from the
        // middle, so a badge at x = -100 needs the group at x = 100. Without one, the group stands
        // alone in the middle. The height is shared in both cases.
        EXPECT_FLOAT_EQ(group.x, newCell ? std::fabs(badge.x) : 0.0f);
        EXPECT_FLOAT_EQ(group.y, badge.y);
        pressForVideo(panel->getByADBtn, Video::Watched);
        EXPECT_EQ(G::player.diamond(), 9) << "the video pays the four again";
    }
}

TEST_F(RewardPanels, AMergeThatRaisesThePlayerLevelOpensTheLevelUpPanelWithItsCell) {
    // Two level-3 cars one merge short of level 2 (a merge into level 4 earns what level 2 needs).
    store().setInt("save-id-playerExp", DictManger::m_PlayerDict.data[0].exp - 1);
    // A best level of 10 keeps the merge into level 4 from counting as a new car, which would
    // bring up the unlock panel as well.
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 10);
    saveBoard("0,0,3|0,1,3");
    buildWithPanels();
    drag(cellPoint(0, 0), cellPoint(0, 1));
    run(2.0f);
    ASSERT_EQ(G::player.level(), 2);
    auto* panel = dynamic_cast<Panel_UpgradeLevel*>(UIPanelManager::m_PanelIsShown().back().panel.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->newLevel->text, "2");
    EXPECT_TRUE(panel->newMapUnit->activeSelf()) << "level 2 owns a fifth cell";
}

TEST_F(RewardPanels, TheSkipOfferRaisesTheNewCarOnlyForAWatchedVideo) {
    struct Case {
        const char* name;
        bool watch;
        bool carStillThere;
        int levelAfter;
    };
    // The target cell holds a level-5 car. A watched video makes it 6, declining leaves it at 5,
    // and if the car is gone the cell must stay empty, which reads as level 0: the reward must not
    // create a car from the data the panel was given.
    const Case cases[] = {
        {"watched", true, true, 6},
        {"declined", false, true, 5},
        {"the car went while the video played", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayerLevel(9);
        // Level 6 lies below this best level, so raising the car does not make it a new best.
        store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 10);
        saveBoard("0,0,1|1,1,5");
        buildWithPanels();
        auto* panel = open<Panel_SkipUpgradeLevel>(kSkipUpgradeLevelPanel);
        ASSERT_NE(panel, nullptr);
        // The element is row 1, column 1, level 5, matching the second entry of the saved board.
        // The panel must offer the level after it, so its names come from table entries 4 and 5.
        panel->updateUI(Data_ComposeElement{1, 1, 5});
        const auto& cars = DictManger::m_ComposeEleDict.data;
        EXPECT_EQ(panel->curEleName->text, cars[4].name);
        EXPECT_EQ(panel->upgradeEleName->text, cars[5].name);
        EXPECT_EQ(panel->curEleLevel->text, "LV.5");
        EXPECT_EQ(panel->upgradeEleLevel->text, "LV.6");
        EXPECT_EQ(panel->upgradeEleImage->sprite, carSprite(6));
        if (!c.carStillThere) {
            // The panel's cover keeps the player's fingers off the board; the automatic merge does not
            // wait for it.
            board->removeComposeElement(board->elementAt(1, 1));
        }
        if (c.watch) {
            pressForVideo(panel->confirmBtn, Video::Watched);
        } else {
            // Closing the panel is how the offer is declined; no video is asked for.
            press(panel->closeButton.get());
        }
        run(1.0f);
        // The panel closes in all three cases, even when there is no car left to raise.
        EXPECT_FALSE(shown(panel));
        EXPECT_EQ(levelAt(1, 1), c.levelAfter);
    }
}

// Shared steps for the carousel: open it, move it by finger or by index, and read the card in the
// middle. The list begins with a spacer at index 0, so the index of a card equals the level of its
// car and needs no shift, unlike the car table.
class CarCarousel : public BoostPanelTest {
protected:
    Panel_SelectComposeEle* openCarousel() {
        auto* panel = open<Panel_SelectComposeEle>(kSelectComposeElePanel);
        // The list gets time to settle on the driving car before a test reads the selection.
        run(0.5f);
        return panel;
    }
    // A fling of the carousel by about `cards` cards (positive: towards higher levels); it glides on
    // and settles on a card.
    void swipe(Panel_SelectComposeEle& panel, float cards) {
        engine::Vector2 from = objectPoint(panel.mLoopListView->gameObject());
        // Distances are given for a width of 720 and scaled to the real screen. At a width of 1440
        // the scale is 2, so a swipe of 2 cards drags 880 pixels.
        float scale = static_cast<float>(engine::Screen::width()) / 720.0f;
        // Dragging left brings in higher levels, hence the minus; a negative card count turns the
        // drag to the right.
        drag(from, from - engine::Vector2{cards * 220.0f * scale, 0.0f});
        run(1.5f);
    }
    // Glides the carousel to the card of a row and lets it settle.
    void glideTo(Panel_SelectComposeEle& panel, int row) {
        panel.mLoopListView->snapTo(row);
        run(1.0f);
    }
    static engine::Image* centreCard(Panel_SelectComposeEle& panel) {
        // The list may have no item at the current index, and then null is returned for the caller
        // to assert on.
        engine::GameObject* item = panel.mLoopListView->shownItem(panel.curShowItemIndex);
        return item != nullptr ? item->getComponent<Item_SelectComposeEle>()->mIcon : nullptr;
    }
};

TEST_F(CarCarousel, OpensOnTheDrivingCarAndTellsLockedCarsApart) {
    // Best level 6 and driving level 4 leave cards on both sides of the lock: 5 can be chosen, 7
    // cannot.
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 6);
    store().setInt(G::KEY_CUR_USE_COMPOSE_ELE_LEVEL, 4);
    buildWithPanels();
    auto* panel = openCarousel();
    ASSERT_NE(panel, nullptr);
    const auto& cars = DictManger::m_ComposeEleDict.data;
    EXPECT_EQ(panel->m_CurSelectEleLevel, 4);
    EXPECT_EQ(panel->mNameText->text, cars[3].name);
    EXPECT_EQ(panel->mLevelText->text, "LV.4");
    ASSERT_NE(centreCard(*panel), nullptr);
    EXPECT_FLOAT_EQ(centreCard(*panel)->transform()->localScale().x, 1.0f);
    EXPECT_LT(panel->mLoopListView->shownItem(5)
                  ->getComponent<Item_SelectComposeEle>()
                  ->mIcon->transform()
                  ->localScale()
                  .x,
              1.0f)
        << "the neighbours are smaller";
    EXPECT_TRUE(panel->selectBtn->gameObject()->activeSelf());
    EXPECT_FALSE(panel->unlockBtn->activeSelf());

    glideTo(*panel, 7);
    EXPECT_EQ(panel->m_CurSelectEleLevel, 7);
    EXPECT_EQ(centreCard(*panel)->color, engine::Color::black()) << "a car not made yet is a silhouette";
    EXPECT_FALSE(panel->selectBtn->gameObject()->activeSelf());
    EXPECT_TRUE(panel->unlockBtn->activeSelf());
    // The button is hidden for a locked car, so the callback is called directly to show that it
    // refuses the choice by itself and does not rely on the hidden button.
    panel->selectCallback();
    EXPECT_EQ(G::curUseComposeEleLevel(), 4) << "a locked car cannot be chosen";

    glideTo(*panel, 5);
    EXPECT_EQ(panel->m_CurSelectEleLevel, 5);
    EXPECT_EQ(centreCard(*panel)->color, engine::Color::white());
    // Choosing saves the level, changes the showcase in the menu and closes the carousel, all
    // checked below. Level 5 is showcase entry 4.
    press(panel->selectBtn);
    run(0.5f);
    EXPECT_EQ(G::curUseComposeEleLevel(), 5);
    EXPECT_EQ(menu->showCurUseEle->curShowEle, menu->showCurUseEle->showEleObjectArr[4])
        << "the showcase follows";
    EXPECT_FALSE(shown(panel));
}

TEST_F(CarCarousel, TheEndsOfTheCarouselAreTheFirstAndTheLastCar) {
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 28);
    struct Case {
        int driving;
        float swipeCards;
        int expected;
    };
    // The first two cases pull outwards from an end and must spring back to the same car. The
    // third starts one card before the end and swipes five, so it has to stop at 28.
    for (const Case& c : {Case{1, -3.0f, 1}, Case{28, 3.0f, 28}, Case{27, 5.0f, 28}}) {
        SCOPED_TRACE(c.driving);
        startOver();
        store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 28);
        store().setInt(G::KEY_CUR_USE_COMPOSE_ELE_LEVEL, c.driving);
        buildWithPanels();
        auto* panel = openCarousel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_CurSelectEleLevel, c.driving);
        swipe(*panel, c.swipeCards);
        EXPECT_EQ(panel->m_CurSelectEleLevel, c.expected) << "the spacers are never chosen";
        // The spacer may have been dropped from the list or may be present but inactive; either
        // counts as showing nothing.
        EXPECT_FALSE(panel->mLoopListView->shownItem(0) != nullptr &&
                     panel->mLoopListView->shownItem(0)->activeSelf())
            << "the spacer shows nothing";
    }
}

// Every panel that pays for a video: the video's three endings.
TEST_F(RewardPanels, AVideoPaysOnlyWhenWatchedAndAFailureLeavesThePanelOpen) {
    // Opening the panel must give back its video button. The paid check is compared in both
    // directions, so it has to be false after a failed video even for panels that have already
    // paid on opening.
    struct PanelCase {
        const char* name;
        std::function<UIButton*(BoostPanelTest&)> openAndGetButton;
        std::function<bool()> paid;
    };
    // The diamond sums include the payment made on opening: 9 + 9 = 18 for a new car and 4 + 4 = 8
    // for a level up. After a failure just 9 or 4 has arrived, so the check stays false.
    const PanelCase panels[] = {
        {"random gift",
         [](BoostPanelTest& t) {
             auto* p = t.open<Panel_RamdomGift>(kRamdomGiftPanel);
             // The reward is set by hand, so that the check can look for one known effect.
             p->showReward(Panel_RamdomGift::GRT_AddIncome);
             return p->getByADBtn;
         },
         [] { return G::curGoldIcomeBaseMul() == 5; }},
        {"double speed",
         [](BoostPanelTest& t) { return t.open<Panel_DoubleIncome>(kDoubleIncomePanel)->getByADBtn; },
         [] { return G::goldIncomeAddSpeedTime() == 120; }},
        {"time away",
         [](BoostPanelTest& t) {
             // The amount must be in place before the panel opens. The button is fetched after the
             // garage has started over, so the value is not lost.
             G::offLineGoldIncome = BigInteger(700);
             return t.open<Panel_OfflineIncome>(kOfflineIncomePanel)->gainByAd;
         },
         [] { return G::player.gold() == BigInteger(G::INIT_GOLD + 700); }},
        {"new car", [](BoostPanelTest& t) { return t.open<Panel_UnlockEle>(kUnlockElePanel)->getByADBtn; },
         [] { return G::player.diamond() == G::INIT_DIAMOND + 18; }},
        {"level up",
         [](BoostPanelTest& t) { return t.open<Panel_UpgradeLevel>(kUpgradeLevelPanel)->getByADBtn; },
         [] { return G::player.diamond() == G::INIT_DIAMOND + 8; }},
        {"automatic merge",
         [](BoostPanelTest& t) { return t.open<Panel_Automatic>(kAutoMergePanel)->getByADBtn; },
         [] { return Auto::leftTime() > 0; }},
        {"turntable", [](BoostPanelTest& t) { return t.open<Panel_Turntable>(kTurntablePanel)->getByADBtn; },
         [] {
             // Here the reward is the spin itself, so the turntable is looked up again and asked
             // whether it is turning.
             return dynamic_cast<Panel_Turntable*>(UIPanelManager::m_PanelIsShown().back().panel.get())
                 ->spinning();
         }},
    };
    for (const PanelCase& p : panels) {
        for (Video video : {Video::Watched, Video::ClosedEarly, Video::NoVideo}) {
            SCOPED_TRACE(std::string(p.name) + ", ending " + std::to_string(static_cast<int>(video)));
            startOverWithPanels();
            UIButton* button = p.openAndGetButton(*this);
            ASSERT_NE(button, nullptr);
            // The panel is noted before the video, because the failure checks below need the same
            // panel afterwards.
            UIPanel* panel = UIPanelManager::m_PanelIsShown().back().panel.get();
            pressForVideo(button, video);
            bool watched = video == Video::Watched;
            EXPECT_EQ(p.paid(), watched);
            EXPECT_EQ(videosCounted(), watched ? 1 : 0);
            // A watched video shows no tip; a failed one shows exactly one, which depends on how
            // it ended.
            EXPECT_EQ(tips(),
                      watched ? std::vector<std::string>{} : std::vector<std::string>{failureTip(video)});
            if (!watched) {
                EXPECT_TRUE(shown(panel));
                EXPECT_FALSE(panel->isLock()) << "unlocked for another try";
            }
        }
    }
}

TEST_F(RewardPanels, TheNewCellNoticePlaysItsSoundAndCloses) {
    buildWithPanels();
    auto* panel = open<Panel_UnlockMewMapUnit>(kUnlockMapUnitPanel);
    ASSERT_NE(panel, nullptr);
    // The sound is counted before the button is pressed, so it belongs to the opening.
    EXPECT_EQ(soundsPlayed("unlockMapUnit"), 1);
    press(panel->getBtn);
    run(0.5f);
    EXPECT_FALSE(shown(panel));
}

} // namespace
} // namespace roadlet::testing
