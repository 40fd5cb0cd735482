#pragma once
// One entry of the driving-car choice: the car of one level.

#include <cstdint>
#include <string>

namespace roadlet {

struct ItemData_SelectEle {
    int mId = 0;
    std::string mName;
    int mLevel = 0;
    std::string mIcon;
    std::int32_t mCostDiamond = 0;
};

} // namespace roadlet
