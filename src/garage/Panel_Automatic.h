#pragma once
// "AutoMergePanel": a rewarded video buys a minute of automatic merging, up to five minutes held.
// The bar and the time show what is left, refreshed every second while the panel is shown.

#include "engine/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

#include <string>

namespace roadlet {

class Panel_Automatic : public UIPanelSelfBase {
public:
    static inline Panel_Automatic* Instance = nullptr;

    engine::FillBar* bar = nullptr;
    engine::Text* remainTime = nullptr;
    UIButton* getByADBtn = nullptr;
    int mCostDiamond = 0;
    std::string m_initShowText = "00:00";

    // Whether `leftTime` seconds held leave room for another purchase.
    static bool full(int leftTime);

    void getByAdCallback();
    void gainReward();
    void UpdateView();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace roadlet
