/*
 * Sells blocks of the income boost and counts the running one down. Both buy buttons lead to
 * gainReward, which extends the boost in G, sets the speed button's clock and redraws. updateData
 * works out the time left from G's start time and length, lights the indicators, and ends the
 * boost when nothing is left. The number of blocks it finds is also what the buttons test against
 * the cap.
 */
#include "garage/Panel_DoubleIncome.h"

#include "ads/MobileManager.h"
#include "core/StaticResets.h"
#include "core/TimeUtils.h"
#include "core/Trace.h"
#include "garage/GarageArt.h"
#include "garage/Menu.h"
#include "garage/Model_addSpeedBtn.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"

#include <algorithm>

namespace roadlet {
namespace {
void clearInstance() {
    Panel_DoubleIncome::Instance = nullptr;
}
} // namespace

void Panel_DoubleIncome::Awake() {
    UIPanelSelfBase::Awake();
    static const bool registered = (StaticResets::add(&clearInstance), true);
    (void)registered;
    Instance = this;
    onOpenStart.add(
        [this] {
            mCostDiamond = G::GOLDINCOME_ADDSPEED_COST_DIAMOND;
            if (diamond != nullptr) {
                diamond->text = std::to_string(mCostDiamond);
            }
            // updateData leaves the text alone when no boost is held, so the starting text has to
            // be set here.
            if (remainTime != nullptr && G::goldIncomeAddSpeedTime() == 0) {
                remainTime->text = m_initShowText;
            }
            updateData(garageNowMillisecond());
        },
        this);
    if (getByDiamondBtn != nullptr) {
        getByDiamondBtn->onClick.add([this] { getByDiamondCallback(); }, this);
    }
    if (getByADBtn != nullptr) {
        getByADBtn->onClick.add([this] { getByAdCallback(); }, this);
    }
}

void Panel_DoubleIncome::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
    UIPanelSelfBase::OnDestroy();
}

// Payment and reward finish within this one call, so it takes no lock; the test keeps it from
// running while a video request holds the panel.
void Panel_DoubleIncome::getByDiamondCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    if (full()) {
        UI_TIP::Show("ADD INCOME SPEED TIMES IS FULL", 0.0f);
        return;
    }
    if (G::player.diamond() < mCostDiamond) {
        UI_TIP::Show("DIAMOND NO ENOUGH", 0.0f);
        return;
    }
    // The price charged is the one read at opening, the same number the panel shows.
    G::player.setDiamond(G::player.diamond() - mCostDiamond);
    gainReward();
    ClosePanel();
}

void Panel_DoubleIncome::getByAdCallback() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::Click();
    if (full()) {
        UI_TIP::Show("ADD INCOME SPEED TIMES IS FULL", 0.0f);
        setIsLock(false);
        return;
    }
    PanelVideo::request(*this, [this] {
        MobileManager::EventLabel("vbutton_buy_speed", "vbutton_buy_speed");
        gainReward();
        ClosePanel();
    });
}

void Panel_DoubleIncome::gainReward() {
    G::addGoldIncomeSpeed(2, G::addGoldIncomeSpeedTime);
    Trace::Log("加速收益", G::goldIncomeAddSpeedTime());
    std::int64_t now = garageNowMillisecond();
    if (Menu::instance != nullptr && Menu::instance->addSpeedBtn != nullptr) {
        // The button's own count feeds updateData on its next frame. Without this, a count that
        // had drifted from the clock would give a different time left from the one drawn below.
        Menu::instance->addSpeedBtn->tempSecond = now;
    }
    updateData(now);
    if (Menu::instance != nullptr) {
        Menu::instance->updateAddMultipleUI();
    }
}

void Panel_DoubleIncome::showEnded() {
    if (remainTime != nullptr) {
        remainTime->text = m_initShowText;
    }
    m_AddTimes = 0;
    for (engine::GameObject* indicator : multipleShowArr) {
        indicator->setActive(false);
    }
}

// The time left is the length held minus the whole seconds since the start. With 240 held, a start
// at 1000 and a clock of 1110500 ms, 110 seconds have passed and 130 are left.
void Panel_DoubleIncome::updateData(std::int64_t curTimeMillSecond) {
    std::int32_t held = G::goldIncomeAddSpeedTime();
    if (held == 0) {
        // The garage's periodic check may have ended the boost first: nothing lit stays lit.
        if (m_AddTimes != 0) {
            showEnded();
        }
        return;
    }
    // A clock behind the start time counts as no time passed; otherwise more time would be left
    // than is held.
    std::int64_t elapsed =
        std::max<std::int64_t>(curTimeMillSecond / 1000 - G::goldIncomeAddSpeedStartTime(), 0);
    std::int64_t remaining = held - elapsed;
    if (remaining <= 0) {
        showEnded();
        G::resetGoldIncomeSpeed();
        if (Menu::instance != nullptr) {
            Menu::instance->updateAddMultipleUI();
        }
        return;
    }
    if (remainTime != nullptr) {
        remainTime->text = TimeUtils::TimeFormat(static_cast<float>(remaining));
    }
    // A block already begun still counts: 130 seconds left at 120 a block gives 130 / 120 + 1 = 2,
    // which lights indicators 0 and 1.
    int blocks = static_cast<int>(remaining / G::addGoldIncomeSpeedTime) + 1;
    if (blocks != m_AddTimes) {
        m_AddTimes = blocks;
        for (std::size_t i = 0; i < multipleShowArr.size(); ++i) {
            multipleShowArr[i]->setActive(static_cast<int>(i) < blocks);
        }
    }
}

} // namespace roadlet
