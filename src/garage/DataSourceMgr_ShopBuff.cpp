/*
 * Turns the buff card table and the saved purchase states into an ordered list of rows. A refresh
 * collects one state per table row, has those states sorted into a sequence of table rows, and
 * lets the base class build the records from it through makeRow. No state is copied into a record
 * there, so a changed state moves a row only at the next refresh or by an explicit move.
 */
#include "garage/DataSourceMgr_ShopBuff.h"

#include "garage/ListStateOrder.h"
#include "garage/ResManager_ShopBuff.h"
#include "state/DictManger.h"
#include "state/G.h"

#include <algorithm>

namespace roadlet {

int DataSourceMgr_ShopBuff::cardState(int level, int type) {
    const auto& states = G::getEleBuffBuyState();
    // Saved states lie type after type, with levels counted from 1: level 2 of type 0 is entry 1.
    // A card without an entry counts as locked.
    int index = level + G::MAX_ELEMENT_BUFF_ADDINCOME_CARD_COUNT * type - 1;
    if (index < 0 || index >= static_cast<int>(states.size())) {
        return G::BCBS_Lock;
    }
    return states[static_cast<std::size_t>(index)];
}

void DataSourceMgr_ShopBuff::DoRefreshDataSource() {
    const auto& cards = DictManger::m_ShopBuffCardDict.data;
    std::vector<std::int32_t> states;
    for (int i : firstRows(static_cast<int>(cards.size()))) {
        const ShopBuffCardDataItem& card = cards[static_cast<std::size_t>(i)];
        // Position i in states must stand for table row i, since buildRows takes the sorted
        // positions as table rows.
        states.push_back(cardState(card.level, card.type));
    }
    buildRows(ListStateOrder::order(states, G::BCBS_Normal, G::BCBS_Bought));
}

DataSourceMgr_ShopBuff::RecordPtr DataSourceMgr_ShopBuff::makeRow(int index) const {
    const auto& cards = DictManger::m_ShopBuffCardDict.data;
    if (index < 0 || index >= static_cast<int>(cards.size())) {
        return nullptr;
    }
    const ShopBuffCardDataItem& card = cards[static_cast<std::size_t>(index)];
    auto row = std::make_shared<ItemData_ShopBuffEle>();
    row->mId = index;
    row->mType = card.type;
    row->mLevel = card.level;
    row->mName = card.nameDes + std::to_string(card.level);
    row->mBuffRatio = card.buffAddRatio;
    row->mBuffDesc = card.buffDes + std::to_string(card.buffAddRatio) + "%";
    if (ResManager_ShopBuff* sprites = ResManager_ShopBuff::Get()) {
        row->mIcon = sprites->GetSpriteNameByIndex(card.type);
    }
    return row;
}

ItemData_ShopBuffEle* DataSourceMgr_ShopBuff::GetItemDataByLevelAndType(int level, int type) const {
    auto found = std::find_if(mItemDataList.begin(), mItemDataList.end(), [level, type](const RecordPtr& r) {
        return r->mLevel == level && r->mType == type;
    });
    return found != mItemDataList.end() ? found->get() : nullptr;
}

} // namespace roadlet
