#pragma once
// The garage's boost and reward panels, as the game's one panel container registers them: the
// random gift and the turntable, double speed, automatic merge and time-away income, the unlock,
// level-up and skip-upgrade rewards, the car carousel and the new-cell notice.

#include "ui/UIPanelDetail.h"

#include <vector>

namespace roadlet {

// The panel names (what UIPanelManager::Show takes).
inline constexpr const char* kRamdomGiftPanel = "ramdomGiftPanel";
inline constexpr const char* kTurntablePanel = "turntablePanel";
inline constexpr const char* kDoubleIncomePanel = "doubleIncomePanel";
inline constexpr const char* kAutoMergePanel = "AutoMergePanel";
inline constexpr const char* kOfflineIncomePanel = "offlineIncomePanel";
inline constexpr const char* kUnlockElePanel = "unlockElePanel";
inline constexpr const char* kUpgradeLevelPanel = "upgradeLevelPanel";
inline constexpr const char* kSkipUpgradeLevelPanel = "skipUpgradeLevelPanel";
inline constexpr const char* kSelectComposeElePanel = "selectComposeElePanel";
inline constexpr const char* kUnlockMapUnitPanel = "unlockMapUnitPanel";

std::vector<UIPanelDetail> boostPanels();

} // namespace roadlet
