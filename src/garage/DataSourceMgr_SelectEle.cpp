/*
 * Builds the car list by asking makeRow for indexes 0 up to mTotalDataCount - 1, the same call the
 * base class uses to append further rows.
 */
#include "garage/DataSourceMgr_SelectEle.h"

#include "garage/ResManager_SelectEle.h"
#include "state/DictManger.h"
#include "state/G.h"

#include <algorithm>

namespace roadlet {

void DataSourceMgr_SelectEle::DoRefreshDataSource() {
    mItemDataList.clear();
    for (int i = 0; i < mTotalDataCount; ++i) {
        if (RecordPtr row = makeRow(i)) {
            mItemDataList.push_back(std::move(row));
        }
    }
}

DataSourceMgr_SelectEle::RecordPtr DataSourceMgr_SelectEle::makeRow(int index) const {
    const auto& cars = DictManger::m_ComposeEleDict.data;
    // Indexes past the last level reuse the last car's table row, so index 40 reads row 27.
    int tableRow = std::min(index, G::MAX_COMPOSE_ELEMENT_LEVEL - 1);
    if (tableRow < 0 || tableRow >= static_cast<int>(cars.size())) {
        return nullptr;
    }
    const ComposeElementDataItem& car = cars[static_cast<std::size_t>(tableRow)];
    auto row = std::make_shared<ItemData_SelectEle>();
    // The unclamped index stays the id, so rows that share a car remain distinct to a lookup by
    // id.
    row->mId = index;
    row->mName = car.name;
    row->mLevel = car.level;
    row->mCostDiamond = car.costDiamond;
    if (ResManager_SelectEle* sprites = ResManager_SelectEle::Get()) {
        row->mIcon = sprites->GetSpriteNameByIndex(index);
    }
    return row;
}

} // namespace roadlet
