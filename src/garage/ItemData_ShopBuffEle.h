#pragma once
// One row of the shop's buff card list.

#include <string>

namespace roadlet {

struct ItemData_ShopBuffEle {
    int mId = 0;
    // 0 income card, 1 cost-reduction card (Item_ShopEleBuff's card types).
    int mType = 0;
    std::string mName;
    // Level within its type, from 1.
    int mLevel = 0;
    // Percent.
    int mBuffRatio = 0;
    std::string mBuffDesc;
    std::string mIcon;
};

} // namespace roadlet
