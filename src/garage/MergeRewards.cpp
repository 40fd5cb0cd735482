/*
 * Settles a finished merge in a fixed order: first a new highest level, then exp, then, if no
 * level-up came, the chance of a skip offer. The player's progress lives in G and the board is
 * grown through m_Board. Because the level-up branch returns early, a merge opens at most one of
 * the level-up and skip panels, though either can follow the unlock panel.
 */
#include "garage/MergeRewards.h"

#include "engine/Random.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GaragePanelViews.h"
#include "garage/Menu.h"
#include "garage/Model_ShowComposeEle.h"
#include "state/Economy.h"
#include "state/G.h"
#include "state/GarageView.h"
#include "ui/UIPanelManager.h"

namespace roadlet {

// Both level bounds count, so 4 and 27 pass while 3 and 28 fail. A gap of exactly the interval is
// still too short.
bool MergeRewards::offersSkip(int highLevel, int roll, std::int64_t now, std::int64_t lastOffer) {
    return highLevel >= SKIP_OFFER_MIN_LEVEL && highLevel <= SKIP_OFFER_MAX_LEVEL &&
           roll < SKIP_OFFER_WINNING_ROLLS && now - lastOffer > G::SHOW_SKIP_UPGRADE_MIN_INTERVAL;
}

void MergeRewards::pay(int level, const Data_ComposeElement& merged) {
    int highLevel = merged.level;
    // Strictly greater: with a highest level of 8, another 8 unlocks nothing and a 9 does.
    if (highLevel > G::curMaxComposeEleLevel()) {
        G::setCurMaxComposeEleLevel(highLevel);
        UIPanelManager::Show<UIPanel>("unlockElePanel");
        if (Menu::instance != nullptr && Menu::instance->showCurUseEle != nullptr) {
            // replaceEle stores the level in use itself, so the other branch stores it directly
            // only when there is no view to switch.
            Menu::instance->showCurUseEle->replaceEle(highLevel);
        } else {
            G::setCurUseComposeEleLevel(highLevel);
        }
    }
    if (G::player.upgrade(Economy::mergeExp(level))) {
        auto* panel =
            dynamic_cast<UpgradeLevelPanelView*>(UIPanelManager::Show<UIPanel>("upgradeLevelPanel"));
        // Grown even when the panel is missing, and before the panel is filled, which needs to
        // know whether a cell came.
        bool newCell = m_Board.growToOwnedCells();
        if (panel != nullptr) {
            panel->updateRewardMapUnitUI(newCell);
        }
        // The bar now measures the exp within the new level.
        if (GarageView* view = GarageView::current()) {
            view->updateExp();
        }
        return;
    }
    // The roll is drawn only where it can count, so other merges leave the shared generator alone.
    if (highLevel < SKIP_OFFER_MIN_LEVEL || highLevel > SKIP_OFFER_MAX_LEVEL) {
        return;
    }
    std::int64_t now = G::curTimeSecond();
    int roll = engine::Random::shared().range(0, SKIP_OFFER_ROLLS);
    if (!offersSkip(highLevel, roll, now, m_LastSkipUpgradeLevelTime)) {
        return;
    }
    m_LastSkipUpgradeLevelTime = now;
    auto* panel =
        dynamic_cast<SkipUpgradeLevelPanelView*>(UIPanelManager::Show<UIPanel>("skipUpgradeLevelPanel"));
    if (panel != nullptr) {
        panel->updateUI(merged);
    }
}

} // namespace roadlet
