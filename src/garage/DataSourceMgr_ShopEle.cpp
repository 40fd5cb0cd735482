/*
 * Fills the shop list with a new record for each index the car table can serve.
 */
#include "garage/DataSourceMgr_ShopEle.h"

#include "garage/ResManager_ShopEle.h"
#include "state/DictManger.h"
#include "state/G.h"

#include <algorithm>

namespace roadlet {

void DataSourceMgr_ShopEle::DoRefreshDataSource() {
    // This drops the list's hold on the old records, so a raw pointer from an earlier lookup may
    // dangle after a refresh.
    mItemDataList.clear();
    for (int i = 0; i < mTotalDataCount; ++i) {
        if (RecordPtr row = makeRow(i)) {
            mItemDataList.push_back(std::move(row));
        }
    }
}

DataSourceMgr_ShopEle::RecordPtr DataSourceMgr_ShopEle::makeRow(int index) const {
    const auto& cars = DictManger::m_ComposeEleDict.data;
    int tableRow = std::min(index, G::MAX_COMPOSE_ELEMENT_LEVEL - 1);
    if (tableRow < 0 || tableRow >= static_cast<int>(cars.size())) {
        return nullptr;
    }
    const ComposeElementDataItem& car = cars[static_cast<std::size_t>(tableRow)];
    auto row = std::make_shared<ItemData_ShopEle>();
    row->mId = index;
    row->mName = car.name;
    row->mLevel = car.level;
    row->mCostDiamond = car.costDiamond;
    if (ResManager_ShopEle* sprites = ResManager_ShopEle::Get()) {
        // The icon follows the unclamped index: index 30 asks for sprite 30 although its car comes
        // from table row 27.
        row->mIcon = sprites->GetSpriteNameByIndex(index);
    }
    return row;
}

} // namespace roadlet
