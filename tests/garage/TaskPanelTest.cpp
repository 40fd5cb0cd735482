// The task panel in the garage: the daily tasks and achievements with their progress, order,
// claims and rewards, and the task badge redrawn when the panel closes.

#include "PanelFixture.h"

#include "garage/DataSourceMgr_TaskAchieve.h"
#include "garage/DataSourceMgr_TaskDaily.h"
#include "garage/Item_TaskAchieve.h"
#include "garage/Item_TaskDaily.h"
#include "garage/Panel_Task.h"
#include "state/GarageView.h"
#include "state/ToolUtils.h"

namespace roadlet::testing {
namespace {

// Opens the task panel on a garage built from prepared saves and checks rows, order, claims and
// rewards for both task lists. Tests write the saved states and counters first, then call
// openTasks(), and read back what the rows show and what the data sources list. Claims go through
// real button taps, after which the player's balance, the saved state and the row markers must
// agree. The two lists differ after a claim: a claimed daily row stays in place, while a claimed
// achievement moves to the end at once.
class TaskPanel : public PanelTest {
protected:
    // Saves one text per task, in table order. Call it before openTasks(), so that the states are
    // there when the garage is built.
    static void saveDaily(const std::vector<G::TaskDaily>& tasks) {
        std::vector<std::string> texts;
        for (const G::TaskDaily& t : tasks) {
            texts.push_back(t.toString());
        }
        ToolUtils::SetStringArray(G::KEY_TASK_DAILY_STATE, texts);
        // Today's tasks: a new day would clear them.
        store().setString(G::KEY_LAST_DATE_STR, engine::CalendarClock::current().local().dateText());
    }
    // A failed assertion ends only this helper, not the test that called it, and would leave the
    // panel pointer null.
    void openTasks() {
        buildWithPanels();
        tasks = open<Panel_Task>(Panel_Task::kPanelName);
        ASSERT_NE(tasks, nullptr);
    }
    // The index is the row's place in the displayed list, not the task's id. With the order {1,
    // 0}, dailyRow(0) is task 1. Tests check the result for null before they use it.
    Item_TaskDaily* dailyRow(int index) {
        return shownRow<Item_TaskDaily>(tasks->mLoopListViewDailyTask, index);
    }
    Item_TaskAchieve* achieveRow(int index) {
        return shownRow<Item_TaskAchieve>(tasks->mLoopListViewAchieve, index);
    }
    // Reads the ids from the data source, so it tells the order of the whole list whether or not
    // each row is on screen.
    static std::vector<int> dailyOrder() {
        std::vector<int> ids;
        for (const auto& row : DataSourceMgr_TaskDaily::Get()->mItemDataList) {
            ids.push_back(row->mId);
        }
        return ids;
    }
    static std::vector<int> achieveOrder() {
        std::vector<int> ids;
        for (const auto& row : DataSourceMgr_TaskAchieve::Get()->mItemDataList) {
            ids.push_back(row->mId);
        }
        return ids;
    }

    // Set by openTasks(). A test that closes and reopens the panel must assign it again.
    Panel_Task* tasks = nullptr;
};

TEST_F(TaskPanel, DailyRowsShowProgressAndTheirClaimByState) {
    const auto& table = DictManger::m_TaskDialyDict.data;
    // The cases below save states for exactly two tasks, so a table of another size stops the test
    // here.
    ASSERT_EQ(table.size(), 2u);
    struct Case {
        const char* name;
        std::vector<G::TaskDaily> saved;
        std::vector<int> order;
        // For task 0: the claim, lock and done markers.
        bool claim, lock, done;
    };
    // Taken from the table, so the expected texts and fractions follow a changed target.
    const int merges = table[0].targetNum;
    // A task waiting for its claim comes first and a claimed one last. With the videos reached,
    // task 1 moves ahead of task 0, giving {1, 0}. When both are claimed they are in the same
    // block and keep table order. The three flags describe task 0 in every case, wherever it
    // stands.
    const Case cases[] = {
        {"both under way", {{G::TFS_UnFinish, 5}, {G::TFS_UnFinish, 0}}, {0, 1}, true, true, false},
        {"merges reached", {{G::TFS_Unclaimed, merges}, {G::TFS_UnFinish, 1}}, {0, 1}, true, false, false},
        {"videos reached", {{G::TFS_UnFinish, 3}, {G::TFS_Unclaimed, 3}}, {1, 0}, true, true, false},
        {"merges claimed", {{G::TFS_Finish, merges}, {G::TFS_UnFinish, 2}}, {1, 0}, false, false, true},
        {"all claimed keeps table order",
         {{G::TFS_Finish, merges}, {G::TFS_Finish, 3}},
         {0, 1},
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty save, so the claims and states of the case before do not carry
        // over.
        startOver();
        saveDaily(c.saved);
        openTasks();
        EXPECT_EQ(dailyOrder(), c.order);
        // Finds the place where task 0 is shown: for the order {1, 0} this is 1. Every case lists
        // task 0, so the search cannot run off the end.
        int at = static_cast<int>(std::find(c.order.begin(), c.order.end(), 0) - c.order.begin());
        Item_TaskDaily* row = dailyRow(at);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mNameText->text, table[0].name);
        EXPECT_EQ(row->mDescText->text, "Merge cars " + std::to_string(merges) + " times");
        EXPECT_EQ(row->mTaskProgressText->text,
                  std::to_string(c.saved[0].curFinishTargetNum) + "/" + std::to_string(merges));
        // The bar holds a fraction from 0 to 1. The casts matter, as whole-number division would
        // give 0 for each count below the target.
        EXPECT_FLOAT_EQ(row->mTaskProgressBar->value(),
                        static_cast<float>(c.saved[0].curFinishTargetNum) / static_cast<float>(merges));
        EXPECT_EQ(row->mRewardNumText->text, std::to_string(table[0].rewardNum));
        // The reward type picks the icon, so the diamond and gold icons are checked against the
        // table separately.
        EXPECT_EQ(shown(row->mRewardDiamondIcon), table[0].rewardType == G::ET_Diamond);
        EXPECT_EQ(shown(row->mRewardGoldIcon), table[0].rewardType == G::ET_Gold);
        EXPECT_EQ(shown(row->gainBtn), c.claim);
        EXPECT_EQ(shown(row->lockImage), c.lock);
        EXPECT_EQ(shown(row->doneMark), c.done);
    }
}

TEST_F(TaskPanel, ClaimingADailyTaskPaysOnceAndLeavesTheRowInPlace) {
    const auto& table = DictManger::m_TaskDialyDict.data;
    // Task 1 has reached its target and waits for its claim, so it is shown above task 0, which is
    // still under way.
    saveDaily({{G::TFS_UnFinish, 2}, {G::TFS_Unclaimed, table[1].targetNum}});
    // The balance is written to the store before the garage is built, so the player starts the
    // test with 10 diamonds.
    store().setInt("save-id-playerDiamond", 10);
    openTasks();
    ASSERT_EQ(dailyOrder(), (std::vector<int>{1, 0}));
    // The locked claim of the task under way takes the tap and pays nothing.
    Item_TaskDaily* underWay = dailyRow(1);
    ASSERT_NE(underWay, nullptr);
    tapButton(underWay->gainBtn);
    EXPECT_EQ(G::player.diamond(), 10);
    EXPECT_EQ(G::getTaskDailyState()[0].state, G::TFS_UnFinish);

    Item_TaskDaily* ready = dailyRow(0);
    ASSERT_NE(ready, nullptr);
    tapButton(ready->gainBtn);
    ASSERT_EQ(table[1].rewardType, G::ET_Diamond);
    EXPECT_EQ(G::player.diamond(), 10 + table[1].rewardNum);
    EXPECT_EQ(G::getTaskDailyState()[1].state, G::TFS_Finish);
    // The list is not sorted again by a claim, so the next tap of the player still meets the row
    // it was aimed at. The claimed row would move down only with a later sort.
    EXPECT_EQ(dailyOrder(), (std::vector<int>{1, 0})) << "claimed where it stands";
    Item_TaskDaily* claimed = dailyRow(0);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(shown(claimed->doneMark));
    EXPECT_FALSE(shown(claimed->gainBtn));
    // The claim button is hidden by now. Tapping its place again must not pay a second time.
    tapButton(claimed->gainBtn);
    EXPECT_EQ(G::player.diamond(), 10 + table[1].rewardNum) << "paid once";
}

TEST_F(TaskPanel, MergesFillTheDailyTaskUntilItCanBeClaimed) {
    const auto& table = DictManger::m_TaskDialyDict.data;
    // One merge short of the target, so the single merge counted below is the one that completes
    // the task.
    saveDaily({{G::TFS_UnFinish, table[0].targetNum - 1}, {G::TFS_UnFinish, 0}});
    openTasks();
    Item_TaskDaily* row = dailyRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row->lockImage));
    // Raises the counter by one and, as the target is now reached, moves the state from unfinished
    // to unclaimed. The panel is open meanwhile, so the test reopens it before looking at the row.
    G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_COMPOSE);
    EXPECT_EQ(G::getTaskDailyState()[0].state, G::TFS_Unclaimed);
    close(tasks);
    tasks = open<Panel_Task>(Panel_Task::kPanelName);
    // The row is looked up again after the reopening instead of using the pointer from the first
    // one.
    row = dailyRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(shown(row->lockImage)) << "every opening redraws the rows";
    EXPECT_EQ(row->mTaskProgressText->text,
              std::to_string(table[0].targetNum) + "/" + std::to_string(table[0].targetNum));
    ASSERT_EQ(table[0].rewardType, G::ET_Diamond);
    int diamonds = G::player.diamond();
    tapButton(row->gainBtn);
    EXPECT_EQ(G::getTaskDailyState()[0].state, G::TFS_Finish);
    EXPECT_EQ(G::player.diamond(), diamonds + table[0].rewardNum);
}

TEST_F(TaskPanel, AnAchievementPastItsTargetIsClaimableAndMovesToTheEnd) {
    const auto& table = DictManger::m_TaskAchieveDict.data;
    ASSERT_GE(table.size(), 3u);
    ASSERT_EQ(table[0].rewardType, G::ET_Gold);
    // Level-3 merges past the first achievement's target, its state never updated.
    std::vector<std::int32_t> merges(28, 0);
    // The counters are stored by level with level 1 at index 0, hence the - 1. Four merges too
    // many show that a counter beyond the target still counts as reached, although the saved state
    // says unfinished.
    merges[table[0].targetLevel - 1] = table[0].targetNum + 4;
    ToolUtils::SetIntArray(G::KEY_COMPOSE_ELE_TIMES_DETAILED, merges);
    setGold(100);
    openTasks();
    // Page 1 holds the achievements. The checks that follow make sure that its list is shown and
    // the daily page is hidden.
    tasks->clickPageBtn(1);
    EXPECT_TRUE(shown(tasks->mLoopListViewAchieve));
    EXPECT_TRUE(shown(tasks->pageAchieve));
    EXPECT_FALSE(shown(tasks->pageDailyTask));
    ASSERT_EQ(achieveOrder().front(), 0);
    Item_TaskAchieve* row = achieveRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mDescText->text, "Merge " + std::to_string(table[0].targetNum) + " cars of level " +
                                        std::to_string(table[0].targetLevel));
    // The bar stops at full, while the text beside it shows the true count, four above the target.
    EXPECT_FLOAT_EQ(row->mTaskProgressBar->value(), 1.0f);
    EXPECT_EQ(row->mTaskProgressText->text,
              std::to_string(table[0].targetNum + 4) + "/" + std::to_string(table[0].targetNum));
    EXPECT_TRUE(shown(row->gainBtn));
    EXPECT_FALSE(shown(row->lockImage));
    EXPECT_TRUE(shown(achieveRow(1)->lockImage)) << "the next one is under way";

    tapButton(row->gainBtn);
    EXPECT_EQ(G::player.gold(), BigInteger(100 + table[0].rewardNum));
    EXPECT_EQ(G::getTaskAchieveState()[0], G::TFS_Finish);
    // Unlike the daily list, this one is sorted again by the claim: the finished achievement goes
    // to the back and the next one takes its place at the front.
    std::vector<int> order = achieveOrder();
    EXPECT_EQ(order.back(), 0) << "moved to the end at once";
    EXPECT_EQ(order.front(), 1);
    Item_TaskAchieve* top = achieveRow(0);
    ASSERT_NE(top, nullptr);
    // The top place must now carry the data of achievement 1; a sorted list with a stale row would
    // fail here.
    EXPECT_EQ(top->m_Data->mId, 1);
    int last = static_cast<int>(order.size()) - 1;
    // The finished row is at the far end of the list, so the list is scrolled there before the row
    // is asked for.
    tasks->mLoopListViewAchieve->jumpTo(last);
    Item_TaskAchieve* done = achieveRow(last);
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(shown(done->doneMark));
    EXPECT_FALSE(shown(done->gainBtn));
}

TEST_F(TaskPanel, ClosingThePanelRedrawsTheTaskBadge) {
    // Stands in for the garage's view and only counts how often the badge is redrawn.
    struct BadgeView : GarageView {
        int redraws = 0;
        void updateQuestBadge() override { ++redraws; }
    };
    saveDaily({{G::TFS_Unclaimed, 30}, {G::TFS_UnFinish, 0}});
    openTasks();
    EXPECT_TRUE(DataSourceMgr_TaskDaily::hasUnclaimed());
    EXPECT_FALSE(DataSourceMgr_TaskAchieve::hasUnclaimed());
    BadgeView badge;
    // The counting view is a local object, so the former view is remembered and attached again
    // before the test ends. Otherwise the garage would keep a pointer to an object that is gone.
    GarageView* previous = GarageView::current();
    GarageView::attach(&badge);
    tapButton(dailyRow(0)->gainBtn);
    EXPECT_FALSE(DataSourceMgr_TaskDaily::hasUnclaimed());
    // The claim alone leaves the badge as it was; closing the panel redraws it, and exactly once.
    EXPECT_EQ(badge.redraws, 0);
    close(tasks);
    EXPECT_EQ(badge.redraws, 1);
    GarageView::attach(previous);
}

TEST_F(TaskPanel, HasUnclaimedLooksAtEachListsOwnStates) {
    struct Case {
        std::vector<G::TaskDaily> daily;
        std::vector<std::int32_t> achieve;
        bool dailyUnclaimed, achieveUnclaimed;
    };
    const Case cases[] = {
        {{{G::TFS_UnFinish, 0}, {G::TFS_Finish, 3}}, {G::TFS_Finish, G::TFS_UnFinish}, false, false},
        {{{G::TFS_UnFinish, 0}, {G::TFS_Unclaimed, 3}}, {G::TFS_UnFinish}, true, false},
        {{{G::TFS_Finish, 30}, {G::TFS_Finish, 3}}, {G::TFS_UnFinish, G::TFS_Unclaimed}, false, true},
    };
    for (const Case& c : cases) {
        // Sets the states in memory directly, without saves or a panel, because hasUnclaimed()
        // reads only these. The last two cases each have an unclaimed entry in one list, which
        // must not show up in the other.
        G::taskDailyStateArr = c.daily;
        G::taskAchieveStateArr = c.achieve;
        EXPECT_EQ(DataSourceMgr_TaskDaily::hasUnclaimed(), c.dailyUnclaimed);
        EXPECT_EQ(DataSourceMgr_TaskAchieve::hasUnclaimed(), c.achieveUnclaimed);
    }
}

} // namespace
} // namespace roadlet::testing
