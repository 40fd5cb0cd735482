#pragma once
// "ramdomGiftPanel": the floating gift's offer, drawn anew at each opening: five times the income
// for a minute, or four cars onto free cells; paid with diamonds or a rewarded video.

#include "engine/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class Panel_RamdomGift : public UIPanelSelfBase {
public:
    enum GainRewardType : int { GRT_AddIncome = 0, GRT_AddEle = 1, GRT_MAX = 2 };

    engine::Text* des = nullptr;
    engine::Text* diamond = nullptr;
    UIButton* getByDiamondBtn = nullptr;
    UIButton* getByADBtn = nullptr;
    // The reward's picture: the income boost's or the cars'.
    engine::GameObject* incomeIcon = nullptr;
    engine::GameObject* eleIcon = nullptr;
    int mCostDiamond = 0;
    GainRewardType mGainRewardRype = GRT_AddIncome;

    // Shows the offer of a kind (each opening draws one at random).
    void showReward(GainRewardType type);
    void getByDiamondCallback();
    void getByAdCallback();
    void gainReward();

    void Awake() override;
};

} // namespace roadlet
