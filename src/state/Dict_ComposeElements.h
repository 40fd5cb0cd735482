#pragma once
// The car table: one row per car level, row L - 1 for the car of level L.

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet {

struct ComposeElementDataItem {
    std::int32_t level = 0;
    std::string name{};
    std::int32_t costDiamond = 0; // the car's diamond price in the shop and the car choice panel
    std::string iconPath{};       // resource path of the car's picture
};

struct Dict_ComposeElements {
    std::vector<ComposeElementDataItem> data;
};

} // namespace roadlet
