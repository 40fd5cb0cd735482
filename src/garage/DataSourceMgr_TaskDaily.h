#pragma once
// The daily task rows, one per task of the daily task table, ordered by the tasks' saved states:
// rewards to claim first (the later task leading), then unfinished tasks, then claimed ones.

#include "garage/DataSourceMgr.h"
#include "garage/ItemData_TaskDaily.h"

namespace roadlet {

class DataSourceMgr_TaskDaily : public DataSourceMgr<DataSourceMgr_TaskDaily, ItemData_TaskDaily> {
public:
    void DoRefreshDataSource();
    RecordPtr makeRow(int index) const;

    void MoveItemToLast(const ItemData_TaskDaily* item) { moveToLast(item); }
    void MoveItemToTop(const ItemData_TaskDaily* item) { moveToTop(item); }
    // Some daily task has a reward waiting to be claimed.
    static bool hasUnclaimed();
};

} // namespace roadlet
