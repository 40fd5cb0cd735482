#pragma once
// One row of the shop's car list: the car of one level.

#include <cstdint>
#include <string>

namespace roadlet {

struct ItemData_ShopEle {
    int mId = 0;
    std::string mName;
    int mLevel = 0;
    std::string mIcon;
    std::int32_t mCostDiamond = 0;
};

} // namespace roadlet
