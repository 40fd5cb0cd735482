#pragma once
// The driving-car choice's entries: car table row min(i, 27) for i = 0 .. mTotalDataCount - 1,
// rows the table lacks left out, in table order.

#include "garage/DataSourceMgr.h"
#include "garage/ItemData_SelectEle.h"

namespace roadlet {

class DataSourceMgr_SelectEle : public DataSourceMgr<DataSourceMgr_SelectEle, ItemData_SelectEle> {
public:
    DataSourceMgr_SelectEle() { mTotalDataCount = 100; }

    void DoRefreshDataSource();
    RecordPtr makeRow(int index) const;
};

} // namespace roadlet
