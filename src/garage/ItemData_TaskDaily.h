#pragma once
// One row of the daily task list; `mId` is the daily task's id.

#include <string>

namespace roadlet {

struct ItemData_TaskDaily {
    int mId = 0;
    int mRewardType = 0; // G::RewardType
    std::string mName;
    int mTargetLevel = 0; // daily tasks have none
    int mTargetNum = 0;
    int mRewardNum = 0;
    std::string mDesc; // {0}: the target count
    std::string mIcon;
};

} // namespace roadlet
