#pragma once
// One row of the achievement list; `mId` is the achievement's id.

#include <string>

namespace roadlet {

struct ItemData_TaskAchieve {
    int mId = 0;
    int mRewardType = 0; // G::RewardType
    std::string mName;
    int mTargetLevel = 0; // the car level whose merges count
    int mTargetNum = 0;
    int mRewardNum = 0;
    std::string mDesc; // {0}: the target count, {1}: the car level
    std::string mIcon;
};

} // namespace roadlet
