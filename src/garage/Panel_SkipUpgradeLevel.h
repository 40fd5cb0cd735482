#pragma once
// "skipUpgradeLevelPanel": now and then after a merge, a rewarded video raises the car just made
// one level further. The panel shows the car and the one it would become; its close button
// declines.

#include "engine/UI.h"
#include "garage/GaragePanelViews.h"
#include "state/Data_ComposeElement.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class Panel_SkipUpgradeLevel : public UIPanelSelfBase, public SkipUpgradeLevelPanelView {
public:
    engine::Image* curEleImage = nullptr;
    engine::Text* curEleName = nullptr;
    engine::Text* curEleLevel = nullptr;
    engine::Image* upgradeEleImage = nullptr;
    engine::Text* upgradeEleName = nullptr;
    engine::Text* upgradeEleLevel = nullptr;
    UIButton* confirmBtn = nullptr;
    Data_ComposeElement m_EleData;

    void updateUI(const Data_ComposeElement& eleData) override;
    void confirmCallback();

    void Awake() override;
};

} // namespace roadlet
