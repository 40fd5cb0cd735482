#pragma once
// What the task rows share: the reward shown (number and gold or diamond icon) and paid.

#include "engine/GameObject.h"
#include "engine/UI.h"

namespace roadlet {

class TaskReward {
public:
    static void show(int rewardType, int rewardNum, engine::Text& number, engine::GameObject& goldIcon,
                     engine::GameObject& diamondIcon);
    // Diamonds for G::ET_Diamond, gold for G::ET_Gold.
    static void pay(int rewardType, int rewardNum);
};

} // namespace roadlet
