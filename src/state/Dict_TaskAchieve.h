#pragma once
// Achievements: reached when `targetNum` cars of level `targetLevel` have been made by merging.

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet {

struct DictTaskAchieveDataItem {
    std::int32_t targetLevel = 0;
    std::int32_t targetNum = 0;
    std::int32_t rewardType = 0; // G::RewardType
    std::int32_t rewardNum = 0;
    std::string name{};
    std::string des{}; // format text: {0} the target count, {1} the car level
};

struct Dict_TaskAchieve {
    std::vector<DictTaskAchieveDataItem> data;
};

} // namespace roadlet
