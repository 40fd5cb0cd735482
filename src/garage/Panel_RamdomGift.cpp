/*
 * Draws one of two gifts at each opening and hands it over for diamonds or a video. showReward
 * records the kind drawn and the price, and the payment paths read them back later, so the player
 * gets the gift that was on show. gainReward then either raises the income through G or puts cars
 * on the Menu's board.
 */
#include "garage/Panel_RamdomGift.h"

#include "core/Trace.h"
#include "engine/Random.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/Menu.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"

#include <string>

namespace roadlet {

void Panel_RamdomGift::Awake() {
    UIPanelSelfBase::Awake();
    onOpenStart.add(
        [this] { showReward(static_cast<GainRewardType>(engine::Random::shared().range(0, GRT_MAX))); },
        this);
    if (getByDiamondBtn != nullptr) {
        getByDiamondBtn->onClick.add([this] { getByDiamondCallback(); }, this);
    }
    if (getByADBtn != nullptr) {
        getByADBtn->onClick.add([this] { getByAdCallback(); }, this);
    }
}

void Panel_RamdomGift::showReward(GainRewardType type) {
    mGainRewardRype = type;
    if (des != nullptr) {
        // The multiplier is written as a percentage: 5 reads as 500%.
        des->text = type == GRT_AddIncome
                        ? "INCREASE REVENUES " + std::to_string(G::GIFT_2_REWARD_INCOME_MUL * 100) +
                              "% , FOR " + std::to_string(G::GIFT_2_REWARD_INCOME_TIME) + "S"
                        : std::to_string(G::GIFT_2_REWARD_ELE_COUNT) + " FLOATING BOX";
    }
    if (incomeIcon != nullptr) {
        incomeIcon->setActive(type == GRT_AddIncome);
    }
    if (eleIcon != nullptr) {
        eleIcon->setActive(type == GRT_AddEle);
    }
    // Kept in a member so that the price shown, the balance test and the charge use one number.
    mCostDiamond = G::GIFT_2_OPEN_NEED_COST_DIAMOND;
    if (diamond != nullptr) {
        diamond->text = std::to_string(mCostDiamond);
    }
}

void Panel_RamdomGift::getByDiamondCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    if (G::player.diamond() < mCostDiamond) {
        UI_TIP::Show("DIAMOND NO ENOUGH", 0.0f);
        return;
    }
    G::player.setDiamond(G::player.diamond() - mCostDiamond);
    gainReward();
    ClosePanel();
}

// PanelVideo::request takes the lock, so a second click during the video stops at the test below.
void Panel_RamdomGift::getByAdCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    PanelVideo::request(*this, [this] {
        gainReward();
        ClosePanel();
    });
}

// Pays the gift recorded by showReward. Both callers close the panel themselves afterwards.
void Panel_RamdomGift::gainReward() {
    Trace::Log("随机礼物奖励", static_cast<int>(mGainRewardRype));
    if (mGainRewardRype == GRT_AddIncome) {
        G::addGoldIncomeMul(G::GIFT_2_REWARD_INCOME_MUL, G::GIFT_2_REWARD_INCOME_TIME);
        if (Menu::instance != nullptr) {
            Menu::instance->updateAddMultipleUI();
        }
        return;
    }
    ComposeHandleLayer* board = Menu::instance != nullptr ? Menu::instance->composeLogic : nullptr;
    if (board == nullptr) {
        return;
    }
    // Each car that finds no free cell says "NO EMPTY POS" and is lost.
    for (int i = 0; i < G::GIFT_2_REWARD_ELE_COUNT; ++i) {
        board->randomAddComposeElement(BigInteger(0), -1, 0);
    }
}

} // namespace roadlet
