#pragma once
// The shop's car rows: car table row min(i, 27) for i = 0 .. mTotalDataCount - 1, in table order.

#include "garage/DataSourceMgr.h"
#include "garage/ItemData_ShopEle.h"

namespace roadlet {

class DataSourceMgr_ShopEle : public DataSourceMgr<DataSourceMgr_ShopEle, ItemData_ShopEle> {
public:
    DataSourceMgr_ShopEle() { mTotalDataCount = 100; }

    void DoRefreshDataSource();
    RecordPtr makeRow(int index) const;
};

} // namespace roadlet
