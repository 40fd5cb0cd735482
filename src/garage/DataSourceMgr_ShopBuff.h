#pragma once
// The shop's buff card rows, one per card of the buff card table, ordered by the cards' saved
// states: the cards on sale first (the later table row leading), then the locked ones, then the
// bought ones (both in table order).

#include "garage/DataSourceMgr.h"
#include "garage/ItemData_ShopBuffEle.h"

namespace roadlet {

class DataSourceMgr_ShopBuff : public DataSourceMgr<DataSourceMgr_ShopBuff, ItemData_ShopBuffEle> {
public:
    void DoRefreshDataSource();
    RecordPtr makeRow(int index) const;

    void MoveItemToLast(const ItemData_ShopBuffEle* item) { moveToLast(item); }
    void MoveItemToTop(const ItemData_ShopBuffEle* item) { moveToTop(item); }
    // The row of the card of that level and type, or null.
    ItemData_ShopBuffEle* GetItemDataByLevelAndType(int level, int type) const;
    // The saved state of a card (G::BuffCardBuyState).
    static int cardState(int level, int type);
};

} // namespace roadlet
