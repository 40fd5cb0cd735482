#pragma once
// Daily tasks, by id: 0 merge cars, 1 watch videos.

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet {

struct DictTaskDialyDataItem {
    std::int32_t targetType = 0;
    std::int32_t targetNum = 0;
    std::int32_t rewardType = 0; // G::RewardType
    std::int32_t rewardNum = 0;
    std::string name{};
    std::string des{}; // format text: {0} the target count
};

struct Dict_TaskDialy {
    std::vector<DictTaskDialyDataItem> data;
};

} // namespace roadlet
