#pragma once
// The achievement rows, one per achievement of its table, ordered by the saved states like the
// daily tasks. Every rebuild redraws the garage's task badge.

#include "garage/DataSourceMgr.h"
#include "garage/ItemData_TaskAchieve.h"

namespace roadlet {

class DataSourceMgr_TaskAchieve : public DataSourceMgr<DataSourceMgr_TaskAchieve, ItemData_TaskAchieve> {
public:
    void DoRefreshDataSource();
    RecordPtr makeRow(int index) const;

    void MoveItemToLast(const ItemData_TaskAchieve* item) { moveToLast(item); }
    void MoveItemToTop(const ItemData_TaskAchieve* item) { moveToTop(item); }
    // The first row of the achievement for that car level and reward type (G::RewardType), or null.
    ItemData_TaskAchieve* GetItemDataByLevelAndType(int level, int type) const;
    // Some achievement has a reward waiting to be claimed.
    static bool hasUnclaimed();
};

} // namespace roadlet
