#pragma once
// The shop's buff cards: income cards (type 0) and cost-reduction cards (type 1), levels 1 to 10.

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet {

struct ShopBuffCardDataItem {
    std::int32_t type = 0;         // 0 income card, 1 cost-reduction card
    std::int32_t level = 0;        // 1..10 within its type
    std::string nameDes{};         // shown followed by the level
    std::string buffDes{};         // shown followed by buffAddRatio and "%"
    std::int32_t buffAddRatio = 0; // percent
};

struct Dict_ShopBuffCard {
    std::vector<ShopBuffCardDataItem> data;
};

} // namespace roadlet
