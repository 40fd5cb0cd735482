#pragma once
// "upgradeLevelPanel": a merge raised the player level. The panel shows the new level and pays its
// diamonds as it opens (a rewarded video pays them again); the board tells it whether the level
// brought a new cell, which shows as a badge beside the diamonds.

#include "engine/GameObject.h"
#include "engine/UI.h"
#include "garage/GaragePanelViews.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class Panel_UpgradeLevel : public UIPanelSelfBase, public UpgradeLevelPanelView {
public:
    engine::Text* newLevel = nullptr;
    engine::GameObject* newMapUnit = nullptr;
    engine::GameObject* diamondObject = nullptr;
    engine::Text* diamond = nullptr;
    UIButton* getBtn = nullptr;
    UIButton* getByADBtn = nullptr;

    void updateRewardMapUnitUI(bool hasNewMapUnit) override;
    void getCallback();
    void getByAdCallback();

    void Awake() override;
};

} // namespace roadlet
