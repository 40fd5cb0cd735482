#pragma once
// "doubleIncomePanel": doubles the payout speed of every car for 120 s a block, for diamonds or a
// rewarded video. One indicator lights per block held (their number is the cap). The panel keeps
// counting the boost down while its object exists, closed or not: the speed button calls
// updateData every frame, and a boost that runs out here is ended here.

#include "engine/GameObject.h"
#include "engine/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace roadlet {

class Panel_DoubleIncome : public UIPanelSelfBase {
public:
    static inline Panel_DoubleIncome* Instance = nullptr;

    std::vector<engine::GameObject*> multipleShowArr;
    engine::Text* remainTime = nullptr;
    engine::Text* diamond = nullptr;
    UIButton* getByDiamondBtn = nullptr;
    UIButton* getByADBtn = nullptr;
    int mCostDiamond = 0;
    std::string m_initShowText = "00:00";
    int m_AddTimes = 0;

    void getByDiamondCallback();
    void getByAdCallback();
    void gainReward();
    // The boost's time left at a millisecond clock (the speed button's), and the indicators.
    void updateData(std::int64_t curTimeMillSecond);

    void Awake() override;
    void OnDestroy() override;

private:
    void showEnded();
    bool full() const { return m_AddTimes >= static_cast<int>(multipleShowArr.size()); }
};

} // namespace roadlet
