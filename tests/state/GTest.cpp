/*
 * Runs the player's saved state through its whole life: first install, changes through setters,
 * restart, daily reset, and recovery from damaged texts. Values live in the statics of G and are
 * written to a key-value store when they change; loadData() fills the statics from that store, so
 * tests seed the store before the call and inspect it afterwards. A recording view, once attached
 * to GarageView, counts the redraws that changes cause. The clock is under the tests' control,
 * which makes date changes and boost times exact.
 */
#include "state/G.h"

#include "StateFixture.h"
#include "state/Economy.h"
#include "state/ToolUtils.h"

using namespace roadlet;
using roadlet::testing::StateFixture;

namespace {

// An own name for the shared fixture, so that these tests report under SavedState. From the
// fixture come the store, the clock, the recording view and the restart and local time helpers
// used below.
class SavedState : public StateFixture {};

TEST_F(SavedState, AFreshInstallLoadsTheStartingGame) {
    G::loadData();
    EXPECT_EQ(G::player.getExp(), 0);
    EXPECT_EQ(G::player.level(), 1);
    EXPECT_EQ(G::player.gold(), 20000);
    EXPECT_EQ(G::player.diamond(), 2);
    EXPECT_EQ(G::player.hasMapUnitCount(), 4);
    // With no board stored, the game starts with a single level 1 car on place 0,0 rather than an
    // empty board.
    EXPECT_EQ(G::getComposeElementData(), std::vector<Data_ComposeElement>{Data_ComposeElement(0, 0, 1)});
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr, std::vector<std::int32_t>(28, 0));
    EXPECT_EQ(G::getComposeEleTimesDetailed(), std::vector<std::int32_t>(28, 0));
    EXPECT_EQ(G::getTaskAchieveState(), std::vector<std::int32_t>(10, 0));
    // Twenty cards in one list: ten of type 0, then ten of type 1. The first of each type, at
    // index 0 and 10, is open for purchase from the start.
    std::vector<std::int32_t> cards(20, G::BCBS_Lock);
    cards[0] = G::BCBS_Normal;
    cards[10] = G::BCBS_Normal;
    EXPECT_EQ(G::getEleBuffBuyState(), cards);
    EXPECT_EQ(G::getTaskDailyState(), std::vector<G::TaskDaily>(2));
    EXPECT_EQ(G::curGoldIcomeSpeed(), 1);
    EXPECT_EQ(G::curGoldIcomeBaseMul(), 1);
    EXPECT_EQ(G::curGoldIcomeBuffCardMul(), 0.0f);
    EXPECT_EQ(G::buyEleReduceCostGoldBuffCardMul(), 0.0f);
    EXPECT_EQ(G::curGoldIcomeTotalMul(), 1.0f);
    EXPECT_EQ(G::curWillCreateEleLevel(), 1);
    EXPECT_EQ(G::curUseComposeEleLevel(), 1);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 1);
    EXPECT_TRUE(G::fristEnterGame());
    EXPECT_EQ(G::newbieGuideStep(), 0);
    EXPECT_TRUE(G::vibrate());
    EXPECT_TRUE(G::openCartoon());
    EXPECT_EQ(G::roadlet.level(), 0);
    EXPECT_EQ(G::lastGainEleByShopADSecond(), 0);
    EXPECT_EQ(G::lastOffLineStartSecond(), G::curTimeSecond());
    // Gold and diamonds went through their setters, so they are in the store now; the first card
    // of each type is not stored until the next card update.
    EXPECT_EQ(store().getString("save-id-playerGold"), "20000");
    EXPECT_EQ(store().getInt("save-id-playerDiamond"), 2);
    EXPECT_FALSE(store().hasKey("save-id-eleBuffBuyState"));
    EXPECT_EQ(store().getString("save-id-lastDateStr"), "20261222");
}

TEST_F(SavedState, EverythingSurvivesARestartOnTheSameSave) {
    G::loadData();
    // 150 exp lies past the first two thresholds of the player table, which is why level 3 is
    // expected after the restart.
    G::player.upgrade(150);
    G::player.setGold(BigInteger("98765432109876543210"));
    G::player.setDiamond(40);
    G::addComposeElementBuyTimes(1, 5);
    G::addComposeElementBuyTimes(3, 2);
    G::addComposeEleTimes(2);
    // The arguments are card number, counted from 1, and card type. The list index is type * 10 +
    // number - 1, so this is index 0, and buying it opens index 1.
    G::updateEleBuffBuyState(1, 0, G::BCBS_Bought);
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_COMPOSE);
    G::saveComposeElementData("0,0,3|1,2,-1|2,3,28");
    G::setCurWillCreateEleLevel(3);
    G::setCurMaxComposeEleLevel(7);
    G::roadlet.setLevel(4);
    G::setVibrate(false);
    G::setFristEnterGame(false);
    G::addGoldIncomeSpeed(2, 120);

    // From here on the values must come out of the store. The checks call no loadData(), so the
    // restart has to leave the state loaded.
    restartGame();

    EXPECT_EQ(G::player.getExp(), 150);
    EXPECT_EQ(G::player.level(), 3);
    EXPECT_EQ(G::player.gold(), BigInteger("98765432109876543210"));
    EXPECT_EQ(G::player.diamond(), 40);
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr[0], 5);
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr[2], 2);
    EXPECT_EQ(G::getComposeEleTimesDetailed()[1], 1);
    EXPECT_EQ(G::getEleBuffBuyState()[0], G::BCBS_Bought);
    EXPECT_EQ(G::getEleBuffBuyState()[1], G::BCBS_Normal);
    EXPECT_EQ(G::getTaskDailyState()[0], (G::TaskDaily{G::TFS_UnFinish, 1}));
    // Loading the board walks the stored text from its end, so the cars come back in reverse
    // order.
    EXPECT_EQ(G::getComposeElementData(),
              (std::vector<Data_ComposeElement>{{2, 3, 28}, {1, 2, -1}, {0, 0, 3}}));
    EXPECT_EQ(G::curWillCreateEleLevel(), 3);
    EXPECT_EQ(G::curMaxComposeEleLevel(), 7);
    EXPECT_EQ(G::roadlet.level(), 4);
    EXPECT_FALSE(G::vibrate());
    EXPECT_FALSE(G::fristEnterGame());
    EXPECT_EQ(G::curGoldIcomeSpeed(), 2);
    EXPECT_EQ(G::goldIncomeAddSpeedTime(), 120);
    EXPECT_EQ(G::goldIncomeAddSpeedStartTime(), G::curTimeSecond());
}

TEST_F(SavedState, TheDailyResetRunsOnTheFirstLoadOfANewDay) {
    G::loadData();
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_COMPOSE);
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);

    // Only a minute and a half separates this time from the next one, but midnight lies between
    // them. The reset depends on the date text, not on the time that has passed.
    setLocalTime("2026-12-22 23:59:00");
    restartGame();
    EXPECT_EQ(G::getTaskDailyState()[0].curFinishTargetNum, 1) << "same day keeps the tasks";
    EXPECT_EQ(G::getTaskDailyState()[1].curFinishTargetNum, 1);

    setLocalTime("2026-12-23 00:00:30");
    restartGame();
    EXPECT_EQ(G::lastDateStr(), "20261223");
    // The fallback "absent" tells a key that is still stored from one that was deleted.
    EXPECT_EQ(store().getString("save-id-taskDailyState", "absent"), "");
    EXPECT_EQ(G::getTaskDailyState(), std::vector<G::TaskDaily>(2));
}

TEST_F(SavedState, TheDailyResetFollowsTheLocalCalendarNotUtc) {
    // 00:30 in Berlin is still the previous day in UTC.
    setLocalTime("2026-12-22 12:00:00");
    G::loadData();
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_COMPOSE);
    // Berlin is one hour ahead of UTC in December, so this is 23:30 on the 22nd in UTC. A date
    // taken from UTC would see the same day and keep the count at 1.
    setLocalTime("2026-12-23 00:30:00");
    restartGame();
    EXPECT_EQ(G::getTaskDailyState()[0].curFinishTargetNum, 0);
}

TEST_F(SavedState, UpgradeAddsExpAndRaisesTheLevelThroughTheTable) {
    G::loadData();
    GarageView::attach(&view);
    const auto& rows = DictManger::m_PlayerDict.data;
    // Zero and negative amounts are refused before anything happens: exp stays as it is and no
    // redraw is asked for.
    EXPECT_FALSE(G::player.upgrade(0));
    EXPECT_FALSE(G::player.upgrade(-5));
    EXPECT_EQ(G::player.getExp(), 0);
    EXPECT_TRUE(view.calls.empty());

    // One short of the threshold keeps level 1, and the single point that follows lands on it
    // exactly, so reaching a threshold is enough. upgrade() returns true only when the level
    // rises.
    EXPECT_FALSE(G::player.upgrade(rows[0].exp - 1));
    EXPECT_EQ(G::player.level(), 1);
    EXPECT_TRUE(G::player.upgrade(1));
    EXPECT_EQ(G::player.level(), 2);
    EXPECT_EQ(G::player.hasMapUnitCount(), 5);
    // Both successful additions redraw the exp bar, but only the second one changed the level.
    EXPECT_EQ(view.count("exp"), 2);
    EXPECT_EQ(view.count("level"), 1);
    // A big jump passes several thresholds at once.
    EXPECT_TRUE(G::player.upgrade(rows[9].exp - G::player.getExp()));
    EXPECT_EQ(G::player.level(), 11);
    EXPECT_EQ(G::player.hasMapUnitCount(), 12);
    EXPECT_EQ(store().getInt("save-id-playerExp"), rows[9].exp);
}

TEST_F(SavedState, TheLevelStopsAtTheLastRowOfThePlayerTable) {
    // A three-row table brings the end of the level range within easy reach. It is set before
    // loading because the level is worked out from the exp through this table.
    DictManger::m_PlayerDict.data = {
        {.level = 1, .exp = 100}, {.level = 2, .exp = 300}, {.level = 3, .exp = 600}};
    G::loadData();
    // 600 meets the last threshold, but there is no row for a level 4, so the level stops at 3.
    // The result is still true, as it rose from 1.
    EXPECT_TRUE(G::player.upgrade(600));
    EXPECT_EQ(G::player.level(), 3);
    // No level is gained, yet the exp is still added: 600 + 100000 = 100600.
    EXPECT_FALSE(G::player.upgrade(100000));
    EXPECT_EQ(G::player.level(), 3);
    EXPECT_EQ(G::player.getExp(), 100600);
    // Exp saturates instead of wrapping round to a negative total.
    G::player.upgrade(2147483647);
    EXPECT_EQ(G::player.getExp(), 2147483647);
    EXPECT_EQ(G::player.level(), 3);
}

TEST_F(SavedState, GoldRedrawsAtOnceOnlyWhenItFalls) {
    G::loadData();
    GarageView::attach(&view);
    G::player.setGold(500);
    EXPECT_EQ(view.count("gold"), 1) << "20000 -> 500 falls";
    G::player.setGold(300);
    EXPECT_EQ(view.count("gold"), 2);
    G::player.setGold(500);
    EXPECT_EQ(view.count("gold"), 2) << "a rise waits for the periodic refresh";
    EXPECT_EQ(store().getString("save-id-playerGold"), "500");
    // Committing empties the list of pending writes, so the count below shows only what the next
    // call adds.
    store().commit();
    G::player.setGold(500);
    EXPECT_EQ(store().pendingCount(), 0u) << "the same value stores nothing";
    G::player.setDiamond(9);
    EXPECT_EQ(view.count("diamond"), 1);
    // Setting an unchanged amount skips the redraw as well as the write.
    G::player.setDiamond(9);
    EXPECT_EQ(view.count("diamond"), 1);
    GarageView::detach(&view);
    G::player.setGold(1); // no garage screen: nothing to redraw, no crash
    EXPECT_EQ(view.count("gold"), 2);
}

// Parsing needs no saved state, so this test does without the fixture.
TEST(TaskDailyRecord, ParsesExactlyTwoNumbers) {
    struct Case {
        const char* text;
        G::TaskDaily record;
    };
    // The text is state, then count. A wrong number of fields or a field that is no number gives
    // the default record as a whole, never half a record. The values themselves are not
    // range-checked: "0|-3" keeps its -3.
    const Case cases[] = {{"2|7", {2, 7}}, {"1|5", {1, 5}}, {"2|7|1", {}}, {"5", {}},
                          {"", {}},        {"a|b", {}},     {"|", {}},     {"0|-3", {0, -3}}};
    for (const Case& c : cases) {
        EXPECT_EQ(G::TaskDaily::parse(c.text), c.record) << '"' << c.text << '"';
    }
    EXPECT_EQ((G::TaskDaily{1, 5}).toString(), "1|5");
}

TEST_F(SavedState, BuyingTheLastCardOfATypeUnlocksNothingElse) {
    G::loadData();
    // Card 10 of type 0 is index 9. Opening "the next card" blindly would touch index 10, which
    // belongs to type 1; it is already open, so the damage would only show in other cases.
    G::updateEleBuffBuyState(10, 0, G::BCBS_Bought);
    std::vector<std::int32_t> after(20, 0);
    after[0] = 1;
    after[9] = 2;
    after[10] = 1;
    EXPECT_EQ(G::getEleBuffBuyState(), after);
    // Card 10 of type 1 is index 19, the end of the list, where a next card would lie outside it.
    G::updateEleBuffBuyState(10, 1, G::BCBS_Bought);
    after[19] = 2;
    EXPECT_EQ(G::getEleBuffBuyState(), after);
    EXPECT_EQ(ToolUtils::GetIntArray("save-id-eleBuffBuyState"), after);
    // A card that does not exist changes nothing.
    G::updateEleBuffBuyState(11, 0, G::BCBS_Bought);
    G::updateEleBuffBuyState(1, 2, G::BCBS_Bought);
    EXPECT_EQ(G::getEleBuffBuyState(), after);
}

TEST_F(SavedState, BuyingACardOpensTheNextOfItsType) {
    G::loadData();
    // Card 1 of type 1 is index 10, so index 11 opens while index 1, the second card of type 0,
    // stays locked.
    G::updateEleBuffBuyState(1, 1, G::BCBS_Bought);
    EXPECT_EQ(G::getEleBuffBuyState()[10], G::BCBS_Bought);
    EXPECT_EQ(G::getEleBuffBuyState()[11], G::BCBS_Normal);
    EXPECT_EQ(G::getEleBuffBuyState()[1], G::BCBS_Lock);
}

TEST_F(SavedState, MergeCountsReachAchievements) {
    // Each row starts with the car level and the number of merges wanted. One merge at level 3
    // completes the second row (1 wanted) but not the first (2 wanted), and the level 4 row is
    // untouched. The state list keeps its ten entries although the table has three rows.
    DictManger::m_TaskAchieveDict.data = {{3, 2, G::ET_Gold, 100, "a", ""},
                                          {3, 1, G::ET_Diamond, 5, "b", ""},
                                          {4, 1, G::ET_Diamond, 5, "c", ""}};
    G::loadData();
    GarageView::attach(&view);
    G::addComposeEleTimes(3);
    EXPECT_EQ(G::getTaskAchieveState(), (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(view.count("quest"), 1);
    G::addComposeEleTimes(3);
    EXPECT_EQ(G::getTaskAchieveState()[0], G::TFS_Unclaimed);
    // A claimed achievement stays claimed.
    G::updateTaskAchieveState(1, G::TFS_Finish);
    G::addComposeEleTimes(3);
    EXPECT_EQ(G::getTaskAchieveState()[1], G::TFS_Finish);
    EXPECT_EQ(G::getComposeEleTimesDetailed()[2], 3);
    EXPECT_EQ(ToolUtils::GetIntArray("save-id-taskAchieveState"),
              (std::vector<std::int32_t>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Levels run from 1 to 28, and the counter index is level - 1. Level 0 would give index -1 and
    // level 29 an index past the end.
    G::addComposeEleTimes(29); // out of range: logged, nothing changes
    G::addComposeEleTimes(0);
    EXPECT_EQ(G::getComposeEleTimesDetailed()[2], 3);
}

TEST_F(SavedState, DailyTasksCountToTheirTargetThenWaitForTheClaim) {
    G::loadData();
    GarageView::attach(&view);
    // The target is read from the loaded table, so the test follows a change in the design data.
    const int target = DictManger::m_TaskDialyDict.data[G::TASK_DAILY_LOOKAD].targetNum;
    // A claim works only from the unclaimed state. Before the target is reached it leaves the task
    // unfinished.
    G::finishTaskDaily(G::TASK_DAILY_LOOKAD); // below target: nothing
    EXPECT_EQ(G::getTaskDailyState()[1].state, G::TFS_UnFinish);
    for (int i = 0; i < target - 1; ++i) {
        G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
    }
    EXPECT_EQ(G::getTaskDailyState()[1], (G::TaskDaily{G::TFS_UnFinish, target - 1}));
    EXPECT_EQ(view.count("quest"), 0);
    // The last step moves the task to unclaimed and redraws the quest display once; the steps
    // before it caused no redraw.
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
    EXPECT_EQ(G::getTaskDailyState()[1], (G::TaskDaily{G::TFS_Unclaimed, target}));
    EXPECT_EQ(view.count("quest"), 1);
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
    EXPECT_EQ(G::getTaskDailyState()[1].curFinishTargetNum, target) << "counting stops once reached";
    G::finishTaskDaily(G::TASK_DAILY_LOOKAD);
    EXPECT_EQ(G::getTaskDailyState()[1].state, G::TFS_Finish);
    // Tasks are separated by line breaks and stored as state, then count. The untouched merge task
    // stays at 0|0, and the claimed one keeps its full count.
    EXPECT_EQ(store().getString("save-id-taskDailyState"), "0|0\n2|" + std::to_string(target));
}

TEST_F(SavedState, TheBoardRecordRoundTripsInStoredOrder) {
    std::vector<Data_ComposeElement> cars = {{0, 0, 5}, {0, 3, -1}, {2, 1, 12}};
    std::string text = G::composeElementDataText(cars);
    EXPECT_EQ(text, "0,0,5|0,3,-1|2,1,12");
    EXPECT_TRUE(G::saveComposeElementData(text));
    std::vector<Data_ComposeElement> loaded = G::getComposeElementData();
    // Loading returns the cars back to front, so they are turned round before the comparison.
    std::reverse(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, cars);
    EXPECT_EQ(Data_ComposeElement(1, 2, 3).getString(","), "1,2,3");
    // Surplus fields are ignored and missing ones give a default car. This is looser than the
    // daily task record, where a third field spoils the record.
    EXPECT_EQ(Data_ComposeElement::parse("1,2,3,9", ","), Data_ComposeElement(1, 2, 3));
    EXPECT_EQ(Data_ComposeElement::parse("1,2", ","), Data_ComposeElement());
}

TEST_F(SavedState, ABrokenBoardRecordCostsOnlyItselfAndIsBackedUp) {
    // Five of the eight entries are dropped: x is no number, 0,0 is already taken by the first
    // car, 9,9 lies off the grid, one entry is empty, and level 40 is above 28. The other three
    // stay, with -1 accepted as a gift.
    const std::string damaged = "0,0,5|1,x,3|2,3,28|0,0,7|9,9,1||1,1,40|1,2,-1";
    store().setString("save-id-ComposeElementDataKey", damaged);
    engine::LogCapture log;
    std::vector<Data_ComposeElement> loaded = G::getComposeElementData();
    EXPECT_EQ(loaded, (std::vector<Data_ComposeElement>{{1, 2, -1}, {2, 3, 28}, {0, 0, 5}}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "save-id-ComposeElementDataKey"));
    EXPECT_TRUE(log.contains(damaged));
    EXPECT_EQ(store().getString("save-id-ComposeElementDataKey.damaged"), damaged);
    // The repaired text replaces the damaged one in stored order, not in the reversed order that
    // loading returns. The next load therefore finds nothing to repair.
    EXPECT_EQ(store().getString("save-id-ComposeElementDataKey"), "0,0,5|2,3,28|1,2,-1");

    store().setString("save-id-ComposeElementDataKey", "garbage");
    // With no usable entry left, the board falls back to the starting car instead of staying
    // empty.
    EXPECT_EQ(G::getComposeElementData(), std::vector<Data_ComposeElement>{Data_ComposeElement(0, 0, 1)});
    // The second backup gets a number, so the first damaged text is not overwritten.
    EXPECT_EQ(store().getString("save-id-ComposeElementDataKey.damaged.2"), "garbage");
}

TEST_F(SavedState, DamagedGoldAndListsFallBackWithoutLosingTheText) {
    store().setString("save-id-playerGold", "12k");
    // One bad entry costs the whole list here, unlike the board, since an entry's position gives
    // its meaning. All 28 counters fall back to 0, and the full text is kept in the backup.
    store().setString("save-id-composeEleTimesDetailed", "1\n2\nthree");
    store().setString("save-id-goldIncomeAddSpeedStartTime", "soon");
    engine::LogCapture log;
    G::loadData();
    EXPECT_EQ(G::player.gold(), 20000);
    // The starting gold is written back under the normal key, so the damage is not met again on
    // the next load.
    EXPECT_EQ(store().getString("save-id-playerGold"), "20000");
    EXPECT_EQ(store().getString("save-id-playerGold.damaged"), "12k");
    EXPECT_EQ(G::getComposeEleTimesDetailed(), std::vector<std::int32_t>(28, 0));
    EXPECT_EQ(store().getString("save-id-composeEleTimesDetailed.damaged"), "1\n2\nthree");
    EXPECT_EQ(G::goldIncomeAddSpeedStartTime(), 0);
    EXPECT_EQ(store().getString("save-id-goldIncomeAddSpeedStartTime.damaged"), "soon");
    EXPECT_TRUE(log.contains("\"save-id-playerGold\""));
    EXPECT_TRUE(log.contains("12k"));
}

TEST_F(SavedState, ShortStoredListsAreWidenedLongOnesKept) {
    // Two stored values are kept and the list is filled up to 20 from the defaults, which is why
    // index 10 is open and not just locked.
    store().setString("save-id-eleBuffBuyState", "2\n1");
    store().setString("save-id-composeElementBuyTimes",
                      "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18"
                      "\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30");
    G::loadData();
    ASSERT_EQ(G::getEleBuffBuyState().size(), 20u);
    EXPECT_EQ(G::getEleBuffBuyState()[0], 2);
    EXPECT_EQ(G::getEleBuffBuyState()[1], 1);
    EXPECT_EQ(G::getEleBuffBuyState()[10], G::BCBS_Normal);
    // Entries beyond the 28 levels are kept, so saved counts are not cut off.
    EXPECT_EQ(G::m_ComposeElementBuyTimesArr.size(), 30u);
    // The first stored count is 1, so level 1 is priced as after one purchase, without a card.
    EXPECT_EQ(G::GetEleNeedCostGoldNum(1), Economy::carPrice(1, 1, 0.0f));
}

TEST_F(SavedState, CachedPropertiesStoreOnlyChanges) {
    G::loadData();
    // Loading itself writes values. They are committed first, so that the pending count shows only
    // what the three unchanged setters do.
    store().commit();
    G::setCurWillCreateEleLevel(1);
    G::roadlet.setLevel(0);
    G::setLastDateStr(G::lastDateStr());
    EXPECT_EQ(store().pendingCount(), 0u);
    G::roadlet.setLevel(1);
    EXPECT_EQ(store().getInt("game.level"), 1);
    G::setCurWillCreateEleLevel(2);
    EXPECT_EQ(store().getInt("save-id-curWillCreateEleLevel"), 2);
}

TEST_F(SavedState, SpeedBoostsAddUpFromTheFirstPurchase) {
    G::loadData();
    GarageView::attach(&view);
    G::addGoldIncomeSpeed(2, G::addGoldIncomeSpeedTime);
    const std::int64_t start = G::curTimeSecond();
    // Fifty seconds of the first boost pass before the second is bought. Time adds up while speed
    // does not: the speed stays 2, and 120 + 120 = 240 seconds still run from the first start,
    // leaving 240 - 50 = 190.
    clock->advanceSeconds(50);
    G::addGoldIncomeSpeed(2, G::addGoldIncomeSpeedTime);
    EXPECT_EQ(G::curGoldIcomeSpeed(), 2);
    EXPECT_EQ(G::goldIncomeAddSpeedTime(), 240);
    EXPECT_EQ(G::goldIncomeAddSpeedStartTime(), start);
    EXPECT_EQ(G::goldIncomeAddSpeedRemainSecond(), 190);
    EXPECT_GE(view.count("multiple"), 2);
    // 189 of the 190 remaining seconds leave one second, so nothing ends yet. The boost ends when
    // exactly 0 is left, and speed, length and start time are cleared together.
    clock->advanceSeconds(189);
    EXPECT_FALSE(G::endExpiredGoldIncomeBoosts());
    clock->advanceSeconds(1);
    EXPECT_TRUE(G::endExpiredGoldIncomeBoosts());
    EXPECT_EQ(G::curGoldIcomeSpeed(), 1);
    EXPECT_EQ(G::goldIncomeAddSpeedTime(), 0);
    EXPECT_EQ(G::goldIncomeAddSpeedStartTime(), 0);
    EXPECT_FALSE(G::endExpiredGoldIncomeBoosts()) << "nothing left to end";
}

TEST_F(SavedState, ABoostThatRanOutWhileTheGameWasClosedEndsOnTheNextCheck) {
    G::loadData();
    G::addGoldIncomeMul(G::GIFT_2_REWARD_INCOME_MUL, G::GIFT_2_REWARD_INCOME_TIME);
    EXPECT_FLOAT_EQ(G::curGoldIcomeTotalMul(), 5.0f);
    clock->advanceSeconds(3600);
    restartGame();
    // Loading brings the boost back as it was stored, even if its time is over. It goes on until
    // endExpiredGoldIncomeBoosts() is called.
    EXPECT_EQ(G::curGoldIcomeBaseMul(), 5);
    EXPECT_TRUE(G::endExpiredGoldIncomeBoosts());
    EXPECT_EQ(G::curGoldIcomeBaseMul(), 1);
    EXPECT_EQ(G::goldIncomeAddMulTime(), 0);
}

TEST_F(SavedState, AClockSetBackDoesNotStretchASpeedBoost) {
    G::loadData();
    G::addGoldIncomeSpeed(2, 120);
    clock->advanceSeconds(-3600);
    // The start now lies 3600 seconds in the future, and a plain subtraction would leave 120 +
    // 3600 = 3720 seconds. The remaining time is held to the length of the boost.
    EXPECT_EQ(G::goldIncomeAddSpeedRemainSecond(), 120);
}

TEST_F(SavedState, CardsChangeTheBuyButtonWhileTheGarageIsShown) {
    G::loadData();
    G::setBuyEleReduceCostGoldBuffCardMul(0.1f); // no garage screen: nothing to refresh
    GarageView::attach(&view);
    G::setBuyEleReduceCostGoldBuffCardMul(0.1f);
    // Exactly one call is recorded, so the setter used before attaching left no trace. Setting the
    // same ratio again still refreshes the button: level 1 at 84, which is 94 less 10 %.
    EXPECT_EQ(view.calls, std::vector<std::string>{"buy 1 84"});
    G::setCurGoldIcomeBuffCardMul(0.3f);
    EXPECT_EQ(view.count("multiple"), 1);
    // The card bonus is added to the base multiplier: 1 + 0.3.
    EXPECT_FLOAT_EQ(G::curGoldIcomeTotalMul(), 1.3f);
}

TEST_F(SavedState, TheOfferFollowsTheSavedState) {
    G::loadData();
    // Max level 8 gives the range 1..4. Levels 2 and 3 tie at one buy, so level 3 is offered while
    // the starting 20000 gold covers it; with 10 gold the offer becomes level 4, the top of the
    // range.
    G::setCurMaxComposeEleLevel(8);
    G::addComposeElementBuyTimes(1, 3);
    G::addComposeElementBuyTimes(2, 1);
    G::addComposeElementBuyTimes(3, 1);
    G::addComposeElementBuyTimes(4, 2);
    G::WillCreateEleInfo offer = G::GetWillCreateEleInfo();
    EXPECT_EQ(offer.level, 3);
    EXPECT_EQ(offer.price, G::GetEleNeedCostGoldNum(3));
    G::player.setGold(10);
    EXPECT_EQ(G::GetWillCreateEleInfo().level, 4);
}

} // namespace
