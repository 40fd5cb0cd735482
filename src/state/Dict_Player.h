#pragma once
// The player table: row r holds the total exp needed to leave player level r + 1.

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet {

struct DictPlayerDataItem {
    std::int32_t level = 0;
    std::int32_t exp = 0;
    // The columns below travel with the table for the designers; the game reads only `exp`.
    std::int32_t gridNum = 0;
    std::string rewardGold{};
    std::int32_t rewardDiamond = 0;
    std::int32_t Column5 = 0;
    std::int32_t Column6 = 0;
};

struct Dict_Player {
    std::vector<DictPlayerDataItem> data;
};

} // namespace roadlet
