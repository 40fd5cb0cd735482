/*
 * Joins the daily task table with the saved task states, matching the two by index. A refresh
 * collects one state per candidate task, has ListStateOrder sort them with unclaimed rewards
 * leading and finished tasks trailing, and builds the rows in that order. makeRow turns one table
 * index into a display row.
 */
#include "garage/DataSourceMgr_TaskDaily.h"

#include "garage/ListStateOrder.h"
#include "garage/ResManager_TaskDaily.h"
#include "state/DictManger.h"
#include "state/G.h"

#include <algorithm>

namespace roadlet {

bool DataSourceMgr_TaskDaily::hasUnclaimed() {
    const auto& tasks = G::getTaskDailyState();
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const G::TaskDaily& task) { return task.state == G::TFS_Unclaimed; });
}

void DataSourceMgr_TaskDaily::DoRefreshDataSource() {
    const auto& table = DictManger::m_TaskDialyDict.data;
    const auto& saved = G::getTaskDailyState();
    std::vector<std::int32_t> states;
    for (int i : firstRows(static_cast<int>(table.size()))) {
        auto at = static_cast<std::size_t>(i);
        // Saved states can be fewer than tasks: with 3 saved, index 3 counts as unfinished instead
        // of reading past the end.
        states.push_back(at < saved.size() ? saved[at].state : G::TFS_UnFinish);
    }
    buildRows(ListStateOrder::order(states, G::TFS_Unclaimed, G::TFS_Finish));
}

DataSourceMgr_TaskDaily::RecordPtr DataSourceMgr_TaskDaily::makeRow(int index) const {
    const auto& table = DictManger::m_TaskDialyDict.data;
    if (index < 0 || index >= static_cast<int>(table.size())) {
        return nullptr;
    }
    const DictTaskDialyDataItem& task = table[static_cast<std::size_t>(index)];
    auto row = std::make_shared<ItemData_TaskDaily>();
    // The id is the table index, the same index the refresh uses for saved states.
    row->mId = index;
    row->mRewardType = task.rewardType;
    row->mName = task.name;
    row->mTargetNum = task.targetNum;
    row->mRewardNum = task.rewardNum;
    row->mDesc = task.des;
    if (ResManager_TaskDaily* sprites = ResManager_TaskDaily::Get()) {
        row->mIcon = sprites->GetSpriteNameByIndex(index);
    }
    return row;
}

} // namespace roadlet
