// The garage screen around the board: the three-step guide, the gold counter's refresh and the
// badges on the sign-in and task buttons.

#include "GarageFixture.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "garage/Model_AddEleBtn.h"
#include "garage/UI_Pointer.h"
#include "state/ToolUtils.h"
#include "state/Tuning.h"
#include "ui/JellyAnimation.h"
#include "ui/UIButton.h"

namespace roadlet::testing {
namespace {

// Builds the garage menu over a prepared store or saved board, drives it with taps, drags and game
// time, and reads back what the screen shows. Stored state has to be written before build(), since
// the screen takes its guide step and cars from it. The small helpers turn scene objects into
// plain values the tests can compare. The guide checks rest on parents: a button or car lifted
// above the veil hangs under the mask, and must be back in its own layer once the step is over.
class GarageScreen : public GarageTest {
protected:
    // A null object counts as not shown. The check looks at the whole chain of parents, so an
    // object switched on under a hidden parent counts as hidden too.
    bool active(const engine::GameObject* object) const {
        return object != nullptr && object->activeInHierarchy();
    }
    int shownText() const {
        // -2 means no text is shown, the same value the case table below uses. It also lets the
        // loop notice a second text: with texts 0 and 2 active, shown is already 0 when i reaches
        // 2, and the expectation fails.
        int shown = -2;
        for (std::size_t i = 0; i < menu->newbieText.size(); ++i) {
            if (active(menu->newbieText[i])) {
                EXPECT_EQ(shown, -2) << "two guide texts at once";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    engine::Transform* parentOf(engine::Component* c) const { return c->transform()->parent(); }
    std::string goldShown() const { return menu->gold->text; }
};

TEST_F(GarageScreen, EachGuideStepShowsItsTextHandAndLiftedButton) {
    // Two level-1 cars in cells (0,0) and (0,1), so that the merge step has a pair to lift.
    saveBoard("0,0,1|0,1,1");
    build();
    engine::Transform* mask = &menu->newbieMask->transform();
    struct Case {
        int step;
        bool mask;
        int text;        // -2: none
        bool playOnMask; // the play button lifted above the veil
        bool buyOnMask;  // the buy button lifted above the veil
        int carsOnMask;  // cars lifted for the merge step
    };
    // The steps run one after another on the same screen, so each row also checks that the row
    // before it was undone. After step 2 the row for -1 expects no cars left on the mask, and the
    // last two rows go backwards, from 1 to 0, where the buy button has to come down again.
    const Case cases[] = {
        {0, true, 0, true, false, 0},     {1, true, 1, false, true, 0}, {2, true, 2, false, false, 2},
        {-1, false, -2, false, false, 0}, {1, true, 1, false, true, 0}, {0, true, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        menu->updateNewbieGuide(c.step);
        EXPECT_EQ(G::newbieGuideStep(), c.step);
        EXPECT_EQ(active(menu->newbieMask), c.mask);
        EXPECT_EQ(active(menu->newbieHand), c.mask);
        EXPECT_EQ(shownText(), c.text);
        EXPECT_EQ(parentOf(menu->playBtn) == mask, c.playOnMask);
        // Leaving the mask is not enough: a button that ended up under some third parent would
        // pass the check above and fail here.
        EXPECT_EQ(parentOf(menu->playBtn) == menu->centerActionLayer, !c.playOnMask);
        EXPECT_EQ(parentOf(menu->addComppseEleBtn) == mask, c.buyOnMask);
        EXPECT_EQ(parentOf(menu->addComppseEleBtn) == menu->bottomActionLayer, !c.buyOnMask);
        EXPECT_EQ(mask->child(0)->childCount(), c.carsOnMask);
        // Stops part of the way into the hand's swing, so the next step is set while the hand is
        // away from its starting point.
        run(0.3f);
    }
}

TEST_F(GarageScreen, TheHandSwingsAtWhatTheStepAsksFor) {
    build();
    menu->updateNewbieGuide(G::GUIDE_BUY);
    // Read before any frame runs, while the hand still stands exactly on the button.
    engine::Vector3 start = menu->newbieHand->transform().position();
    engine::Vector3 button = menu->addComppseEleBtn->transform()->position();
    EXPECT_NEAR(start.x, button.x, 0.5f);
    EXPECT_NEAR(start.y, button.y, 0.5f);
    run(1.0f);
    // The starting point is a world position, so it is brought into the space of the hand's parent
    // first. The expected 40 and -20 are local units and would not match a difference of world
    // positions on a scaled canvas.
    engine::Vector3 swung = menu->newbieHand->transform().localPosition() -
                            menu->newbieHand->transform().parent()->inverseTransformPoint(start);
    EXPECT_NEAR(swung.x, 40.0f, 2.0f);
    EXPECT_NEAR(swung.y, -20.0f, 2.0f);
    // One second out and one second back: after two seconds in all the hand is at its start again.
    run(1.0f);
    EXPECT_NEAR(menu->newbieHand->transform().position().x, start.x, 1.0f) << "and back";
}

TEST_F(GarageScreen, BuyingInStepOneLeadsToTheMergeStepAndTheFirstMergeEndsTheGuide) {
    store().setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_BUY);
    build();
    ASSERT_EQ(menu->shownGuideStep(), G::GUIDE_BUY);
    // The bought car lands in cell (0,1), beside the one in (0,0), which gives the merge step its
    // pair.
    tap(objectPoint(menu->addComppseEleBtn->gameObject()));
    EXPECT_EQ(levelAt(0, 1), 1);
    EXPECT_EQ(G::newbieGuideStep(), G::GUIDE_MERGE);
    EXPECT_EQ(shownText(), 2);
    EXPECT_EQ(menu->addComppseEleBtn->transform()->parent(), menu->bottomActionLayer);
    // A purchase in the merge step leaves the step alone.
    tap(objectPoint(menu->addComppseEleBtn->gameObject()));
    EXPECT_EQ(G::newbieGuideStep(), G::GUIDE_MERGE);
    drag(cellPoint(0, 0), cellPoint(0, 1));
    // Lets the merge animation finish before the results are read.
    run(1.0f);
    EXPECT_EQ(G::newbieGuideStep(), G::GUIDE_FINISHED);
    EXPECT_FALSE(active(menu->newbieMask));
    EXPECT_EQ(levelAt(0, 1), 2);
    // The car that was not merged is back on the board, where it shows.
    EXPECT_EQ(levelAt(1, 0), 1);
    // The level alone would also be right for a car still hanging under the hidden mask, so the
    // object itself has to be active.
    EXPECT_TRUE(active(board->pieceAt(1, 0)->gameObject()));
}

TEST_F(GarageScreen, AMergeOfOtherCarsDuringTheMergeStepGivesTheLiftedCarsBack) {
    // Two pairs: the guide lifts the level-1 cars of row 0, while the drag below merges the
    // level-2 cars of row 1.
    saveBoard("0,0,1|0,1,1|1,0,2|1,1,2");
    store().setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_MERGE);
    build();
    // What the way back from the driving mode does: the garage layer shows and redraws the guide.
    menu->updateUI(true);
    ASSERT_EQ(menu->newbieMask->transform().child(0)->childCount(), 2);
    drag(cellPoint(1, 0), cellPoint(1, 1));
    run(1.0f);
    EXPECT_EQ(G::newbieGuideStep(), G::GUIDE_FINISHED);
    // Any merge ends the guide, even one that leaves the lifted pair untouched. Cars still under
    // the mask would disappear along with it.
    EXPECT_EQ(menu->newbieMask->transform().child(0)->childCount(), 0);
    EXPECT_TRUE(active(board->pieceAt(0, 0)->gameObject()));
    EXPECT_TRUE(active(board->pieceAt(0, 1)->gameObject()));
}

TEST_F(GarageScreen, GoldGainsReachTheCounterEveryFourSecondsAndSpendingAtOnce) {
    store().setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_FINISHED);
    build();
    run(0.5f);
    std::string shown = goldShown();
    ASSERT_EQ(shown, ToolUtils::formatBigIntger(G::player.gold()));
    // A gain: not before four seconds from the last refresh (the one at the start).
    G::player.setGold(G::player.gold() + 5000);
    EXPECT_EQ(goldShown(), shown);
    // This makes 3.5 seconds since the start, still short of four. The 1.5 seconds after it bring
    // the total to 5.0, past the limit.
    run(3.0f);
    EXPECT_EQ(goldShown(), shown);
    run(1.5f);
    EXPECT_EQ(goldShown(), ToolUtils::formatBigIntger(G::player.gold()));
    // Spending shows at once.
    tap(objectPoint(menu->addComppseEleBtn->gameObject()));
    EXPECT_EQ(goldShown(), ToolUtils::formatBigIntger(G::player.gold()));
    EXPECT_LT(G::player.gold(), BigInteger(25000));
}

TEST_F(GarageScreen, TheRefreshRuleCountsWholeSecondsFromTheLastRefresh) {
    build();
    struct Case {
        std::int64_t at;
        bool refreshes;
    };
    const std::int64_t base = 1000;
    // Sets the last refresh by hand, so the cases count from a known second and not from the
    // running clock.
    menu->lastShowGoldTotalAniTimeSecond = base;
    // A refresh moves the starting point along. 1004 is four after 1000 and refreshes, so 1007 is
    // only three after 1004 and does not, while 1008 does. Counted from 1000 throughout, 1007
    // would wrongly refresh.
    const Case cases[] = {{base + 1, false}, {base + 3, false}, {base + 4, true},
                          {base + 7, false}, {base + 8, true},  {base + 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The gold only rises here, because the four-second wait holds for gains and not for
        // spending.
        G::player.setGold(G::player.gold() + 1000);
        // A marker no refresh would write, so an update is noticed whatever the new amount looks
        // like.
        menu->gold->text = "stale";
        menu->updateGoldTotal(c.at);
        EXPECT_EQ(menu->gold->text != "stale", c.refreshes);
    }
}

TEST_F(GarageScreen, BadgesShowWhatWaitsAndWobbleTheirButton) {
    struct Case {
        const char* name;
        const char* signinDate; // null: never signed in
        bool unclaimedTask;
        bool login;
        bool quest;
    };
    const Case cases[] = {
        {"a new player", nullptr, false, true, false},
        {"signed in today", "2026-12-22 00:00:00", false, false, false},
        {"signed in yesterday", "2026-12-21 00:00:00", false, true, false},
        {"a task to claim", "2026-12-22 00:00:00", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the store is filled: the new player's case writes no date at all and relies
        // on there being none.
        startOver();
        if (c.signinDate != nullptr) {
            store().setString("Signin Date", c.signinDate);
        }
        if (c.unclaimedTask) {
            // Today's tasks, so the daily reset keeps them.
            store().setString("save-id-lastDateStr", "20261222");
            store().setString(G::KEY_TASK_DAILY_STATE, "1|5\n0|0");
        }
        build();
        UI_Pointer* login = UI_Pointer::registered(UI_Pointer::Type::login);
        UI_Pointer* quest = UI_Pointer::registered(UI_Pointer::Type::quest);
        ASSERT_NE(login, nullptr);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(active(login->m_Picture), c.login);
        EXPECT_EQ(active(quest->m_Picture), c.quest);
        // A shown badge's button wobbles; a hidden one's keeps still.
        engine::Transform* signin = menu->signinBtn->transform();
        engine::Vector3 rest = signin->localScale();
        bool moved = false;
        for (int i = 0; i < 20; ++i) {
            frame();
            // Collected over all twenty frames, since a wobble passes through the resting scale
            // and a single look could hit that moment.
            moved = moved || signin->localScale().x != rest.x;
        }
        EXPECT_EQ(moved, c.login);
    }
}

TEST_F(GarageScreen, ATaskBecomingClaimableRedrawsTheQuestBadge) {
    build();
    UI_Pointer* quest = UI_Pointer::registered(UI_Pointer::Type::quest);
    ASSERT_NE(quest, nullptr);
    ASSERT_FALSE(quest->shown());
    // Finish the daily merge task by merging as often as it asks.
    int target = DictManger::m_TaskDialyDict.data.at(Tuning::TASK_DAILY_COMPOSE).targetNum;
    for (int i = 0; i < target; ++i) {
        G::addTaskDailyFinishNumAndUpdateState(Tuning::TASK_DAILY_COMPOSE);
    }
    // No frame runs between the last call and these checks, so the badge has to be redrawn within
    // the call that completes the task.
    EXPECT_TRUE(quest->shown());
    EXPECT_TRUE(active(quest->m_Picture));
}

TEST_F(GarageScreen, TheSideButtonsOpenTheirPanelsByName) {
    build();
    struct Case {
        UIButton* button;
        const char* panel;
    };
    // This screen has no such panels registered, so each request ends in a log line saying the
    // panel does not exist. The name in that line shows which panel the button asked for.
    const Case cases[] = {{menu->shopBtn, "shopPanel"},
                          {menu->taskBtn, "taskPanel"},
                          {menu->luckDrawBtn, "turntablePanel"},
                          {menu->signinBtn, "signInPanel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        int clicks = soundsPlayed("click");
        // A new capture for each button, so a line left by an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        tap(objectPoint(c.button->gameObject()));
        EXPECT_EQ(soundsPlayed("click"), clicks + 1);
        EXPECT_TRUE(log.contains(std::string("不存在界面 ") + c.panel));
    }
}

} // namespace
} // namespace roadlet::testing
