/*
 * Drives a panel with a daily list and an achievement list, one of them visible at a time. Awake
 * subscribes to the open and close events and the page buttons; Start ties both lists to their
 * sources and row recyclers and picks page 0. When a list needs a row it calls its OnGetItem
 * method, which fetches the record, takes a row from the recycler and binds the two.
 */
#include "garage/Panel_Task.h"

#include "garage/DataSourceMgr_TaskAchieve.h"
#include "garage/DataSourceMgr_TaskDaily.h"
#include "garage/Item_TaskAchieve.h"
#include "garage/Item_TaskDaily.h"
#include "garage/SoundManager.h"
#include "state/GarageView.h"
#include "ui/UIButton.h"

namespace roadlet {

void Panel_Task::Awake() {
    UIPanelSelfBase::Awake();
    onOpenFinish.add(
        [this] {
            mLoopListViewDailyTask->refreshAllShownItems();
            mLoopListViewAchieve->refreshAllShownItems();
        },
        this);
    onCloseFinish.add(
        [] {
            // The view is looked up when the closing ends, and without a current view the badge
            // update is skipped.
            if (GarageView* view = GarageView::current()) {
                view->updateQuestBadge();
            }
        },
        this);
    if (pageDailyButton != nullptr) {
        pageDailyButton->onClick.add([this] { clickPageBtn(0); }, this);
    }
    if (pageAchieveButton != nullptr) {
        pageAchieveButton->onClick.add([this] { clickPageBtn(1); }, this);
    }
}

void Panel_Task::Start() {
    DataSourceMgr_TaskDaily* daily = DataSourceMgr_TaskDaily::Get();
    DataSourceMgr_TaskAchieve* achieve = DataSourceMgr_TaskAchieve::Get();
    // A missing source still gets its list initialised, with zero rows. Both list views must be
    // assigned by now.
    mLoopListViewDailyTask->init(
        daily != nullptr ? daily->TotalItemCount() : 0,
        [this](engine::ListView& list, int index) { return OnGetItemDailyTaskByIndex(list, index); },
        [this](engine::ListView&, engine::GameObject* row) { dailyRows.Release(row); });
    mLoopListViewAchieve->init(
        achieve != nullptr ? achieve->TotalItemCount() : 0,
        [this](engine::ListView& list, int index) { return OnGetItemAchieveByIndex(list, index); },
        [this](engine::ListView&, engine::GameObject* row) { achieveRows.Release(row); });
    updataPage(0);
}

void Panel_Task::clickPageBtn(int index) {
    // The lock is tested before the sound, so a tap on a locked panel is silent.
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    updataPage(index);
}

void Panel_Task::updataPage(int index) {
    // A tap on the shown page stops here. The initial -1 matches neither page, so the call from
    // Start goes through.
    if (index == pageIndex) {
        return;
    }
    pageIndex = index;
    // One flag sets both pages, so exactly one is on; an index other than 1 shows the daily page.
    const bool achieve = index == 1;
    pageAchieve->setActive(achieve);
    mLoopListViewAchieve->gameObject()->setActive(achieve);
    pageDailyTask->setActive(!achieve);
    mLoopListViewDailyTask->gameObject()->setActive(!achieve);
}

engine::GameObject* Panel_Task::OnGetItemDailyTaskByIndex(engine::ListView& listView, int index) {
    DataSourceMgr_TaskDaily* source = DataSourceMgr_TaskDaily::Get();
    if (source == nullptr) {
        return nullptr;
    }
    auto record = source->GetItemDataPtrByIndex(index);
    // Returning before the recycler is asked means a missing record takes no row.
    if (record == nullptr) {
        return nullptr;
    }
    engine::GameObject* row = dailyRows.NewListViewItem(listView);
    auto* item = row->getComponent<Item_TaskDaily>();
    item->mLoopListView = &listView;
    if (!item->inited()) {
        item->Init();
    }
    item->SetItemData(std::move(record), index);
    return row;
}

// Follows the same steps as OnGetItemDailyTaskByIndex. Rows must come from achieveRows, because
// that is where the callback given in Start releases them.
engine::GameObject* Panel_Task::OnGetItemAchieveByIndex(engine::ListView& listView, int index) {
    DataSourceMgr_TaskAchieve* source = DataSourceMgr_TaskAchieve::Get();
    if (source == nullptr) {
        return nullptr;
    }
    auto record = source->GetItemDataPtrByIndex(index);
    if (record == nullptr) {
        return nullptr;
    }
    engine::GameObject* row = achieveRows.NewListViewItem(listView);
    auto* item = row->getComponent<Item_TaskAchieve>();
    item->mLoopListView = &listView;
    if (!item->inited()) {
        item->Init();
    }
    item->SetItemData(std::move(record), index);
    return row;
}

} // namespace roadlet
