/*
 * Credits a drawn slot by its kind and returns the text to show for it. Gold and diamonds go to
 * G::player, the two income boosts to G, and cars to the live board, which may be absent. Kinds
 * that pay nothing fall through to the retry text.
 */
#include "garage/TurntableReward.h"

#include "core/TimeUtils.h"
#include "core/Trace.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Menu.h"
#include "state/G.h"
#include "state/ToolUtils.h"

#include <algorithm>

namespace roadlet {
namespace {
constexpr int kLeastGoldPerSecond = 100;

// "02:00": a prize's time without the hours, which it never reaches.
std::string minutesText(int seconds) {
    // Cuts the hours and their colon; substr throws if the formatted time is shorter than three
    // characters.
    return TimeUtils::TimeFormat(static_cast<float>(seconds)).substr(3);
}

// Null while there is no menu, so callers test the result before use.
ComposeHandleLayer* board() {
    return Menu::instance != nullptr ? Menu::instance->composeLogic : nullptr;
}
} // namespace

BigInteger TurntableReward::goldOf(int seconds) {
    int rate = 0;
    if (ComposeHandleLayer* live = board()) {
        rate = live->getGoldIncomeOfSecond();
    }
    // The product is formed in BigInteger rather than int. An idle board and 600 seconds give 100
    // * 600 = 60000; a negative time gives 0.
    return BigInteger(std::max(rate, kLeastGoldPerSecond)) * BigInteger(std::max(seconds, 0));
}

std::string TurntableReward::pay(const TurntableDetail& slot) {
    Trace::Log("转盘奖励", static_cast<int>(slot.rewardType), slot.num);
    switch (slot.rewardType) {
    case RT_Gold: {
        // Worked out once, so the amount credited and the amount shown agree.
        BigInteger gold = goldOf(slot.num);
        G::player.setGold(G::player.gold() + gold);
        return "+" + ToolUtils::formatBigIntger(gold);
    }
    case RT_Diamond:
        G::player.setDiamond(G::player.diamond() + slot.num);
        return "+" + std::to_string(slot.num);
    case RT_IncomeSpeed:
        G::addGoldIncomeSpeed(2, slot.num);
        return "X2 SPEED " + minutesText(slot.num);
    case RT_IncomeMultiple:
        G::addGoldIncomeMul(G::GIFT_2_REWARD_INCOME_MUL, slot.num);
        return "X" + std::to_string(G::GIFT_2_REWARD_INCOME_MUL) + " INCOME " + minutesText(slot.num);
    case RT_CarNum: {
        int placed = 0;
        if (ComposeHandleLayer* live = board()) {
            for (int i = 0; i < slot.num; ++i) {
                // Only successful placements count, so the text can name fewer cars than slot.num,
                // and "+0 CARS" without a board.
                placed += live->randomAddComposeElement(BigInteger(0), -1, 0) ? 1 : 0;
            }
        }
        return "+" + std::to_string(placed) + (placed == 1 ? " CAR" : " CARS");
    }
    case RT_None:
    case RT_MAX:
        break;
    }
    return "TRY AGAIN";
}

} // namespace roadlet
