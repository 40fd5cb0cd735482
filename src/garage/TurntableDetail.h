#pragma once
// One slot of the turntable: what it pays, how much, its label and how often it is drawn.

#include <cstdint>
#include <string>

namespace roadlet {

enum RewardType : std::int32_t {
    RT_None = 0,           // nothing: "try again"
    RT_Gold = 1,           // `num` seconds of the board's present income, in gold
    RT_Diamond = 2,        // `num` diamonds
    RT_IncomeSpeed = 3,    // double payout speed for `num` seconds
    RT_IncomeMultiple = 4, // income x G::GIFT_2_REWARD_INCOME_MUL for `num` seconds
    RT_CarNum = 5,         // `num` cars of the buy button's level onto free cells
    RT_MAX = 6,
};

struct TurntableDetail {
    RewardType rewardType = RT_None;
    std::int32_t num = 0;
    std::string showText;
    // Relative chance of landing here (1 or more).
    std::int32_t weight = 1;
};

} // namespace roadlet
