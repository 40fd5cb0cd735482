/*
 * Shows a task's reward in its row and credits it to G::player, both methods telling the currency
 * by the same two G constants.
 */
#include "garage/TaskReward.h"

#include "state/G.h"

#include <string>

namespace roadlet {

void TaskReward::show(int rewardType, int rewardNum, engine::Text& number, engine::GameObject& goldIcon,
                      engine::GameObject& diamondIcon) {
    number.text = std::to_string(rewardNum);
    // A type that is neither gold nor diamond hides both icons, and pay credits nothing for it.
    goldIcon.setActive(rewardType == G::ET_Gold);
    diamondIcon.setActive(rewardType == G::ET_Diamond);
}

void TaskReward::pay(int rewardType, int rewardNum) {
    if (rewardType == G::ET_Diamond) {
        G::player.setDiamond(G::player.diamond() + rewardNum);
    } else if (rewardType == G::ET_Gold) {
        G::player.setGold(G::player.gold() + BigInteger(rewardNum));
    }
}

} // namespace roadlet
