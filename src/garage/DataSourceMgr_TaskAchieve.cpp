/*
 * Joins the achievement table with the saved progress into a list led by the tasks whose reward
 * waits to be claimed. A refresh pairs table rows with saved states, builds the records in the
 * sorted order and then has the garage view update its quest badge. The unclaimed check reads the
 * saved states directly, so it does not depend on the list having been built.
 */
#include "garage/DataSourceMgr_TaskAchieve.h"

#include "garage/ListStateOrder.h"
#include "garage/ResManager_TaskAchieve.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "state/GarageView.h"

#include <algorithm>

namespace roadlet {

bool DataSourceMgr_TaskAchieve::hasUnclaimed() {
    const auto& states = G::getTaskAchieveState();
    return std::any_of(states.begin(), states.end(), [](std::int32_t s) { return s == G::TFS_Unclaimed; });
}

void DataSourceMgr_TaskAchieve::DoRefreshDataSource() {
    const auto& table = DictManger::m_TaskAchieveDict.data;
    const auto& saved = G::getTaskAchieveState();
    std::vector<std::int32_t> states;
    for (int i : firstRows(static_cast<int>(table.size()))) {
        auto at = static_cast<std::size_t>(i);
        // The saved list may be shorter than the table; a task without an entry counts as
        // unfinished.
        states.push_back(at < saved.size() ? saved[at] : G::TFS_UnFinish);
    }
    buildRows(ListStateOrder::order(states, G::TFS_Unclaimed, G::TFS_Finish));
    // The list can be built while no garage view exists, and then the badge update is skipped.
    if (GarageView* view = GarageView::current()) {
        view->updateQuestBadge();
    }
}

DataSourceMgr_TaskAchieve::RecordPtr DataSourceMgr_TaskAchieve::makeRow(int index) const {
    const auto& table = DictManger::m_TaskAchieveDict.data;
    if (index < 0 || index >= static_cast<int>(table.size())) {
        return nullptr;
    }
    const DictTaskAchieveDataItem& task = table[static_cast<std::size_t>(index)];
    auto row = std::make_shared<ItemData_TaskAchieve>();
    // The id is the table row, not the place in the sorted list.
    row->mId = index;
    row->mRewardType = task.rewardType;
    row->mName = task.name;
    row->mTargetLevel = task.targetLevel;
    row->mTargetNum = task.targetNum;
    row->mRewardNum = task.rewardNum;
    row->mDesc = task.des;
    if (ResManager_TaskAchieve* sprites = ResManager_TaskAchieve::Get()) {
        row->mIcon = sprites->GetSpriteNameByIndex(0);
    }
    return row;
}

ItemData_TaskAchieve* DataSourceMgr_TaskAchieve::GetItemDataByLevelAndType(int level, int type) const {
    // If several tasks share level and reward type, the first in the list's current order wins.
    auto found = std::find_if(mItemDataList.begin(), mItemDataList.end(), [level, type](const RecordPtr& r) {
        return r->mTargetLevel == level && r->mRewardType == type;
    });
    return found != mItemDataList.end() ? found->get() : nullptr;
}

} // namespace roadlet
