#pragma once
// "offlineIncomePanel": the gold earned while away, already paid by the garage screen when it
// opens this panel; a rewarded video pays it a second time. Closing it either way restarts the
// time-away clock.

#include "engine/UI.h"
#include "state/BigInteger.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class Panel_OfflineIncome : public UIPanelSelfBase {
public:
    enum GainType : int { GT_Ad = 0, GT_Diamond = 1 };

    engine::Text* gold = nullptr;
    UIButton* gainByAd = nullptr;
    // The plain collect button.
    UIButton* gainByDiamond = nullptr;

    void loadData(const BigInteger& goldCount);
    void gainCallback(GainType type);

    void Awake() override;
};

} // namespace roadlet
