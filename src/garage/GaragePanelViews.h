#pragma once
// What the board tells two of the garage's panels right after opening them. The level-up and the
// skip-upgrade panels implement these; the board reaches them through the panel it opened by name.

#include "state/Data_ComposeElement.h"

namespace roadlet {

class UpgradeLevelPanelView {
public:
    virtual ~UpgradeLevelPanelView() = default;
    // Whether this level-up brought the player a new board cell.
    virtual void updateRewardMapUnitUI(bool newCell) = 0;
};

class SkipUpgradeLevelPanelView {
public:
    virtual ~SkipUpgradeLevelPanelView() = default;
    // The car just made, which the panel offers to raise one level further.
    virtual void updateUI(const Data_ComposeElement& record) = 0;
};

} // namespace roadlet
