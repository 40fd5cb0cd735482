#pragma once
// "turntablePanel": the lucky wheel. A spin costs `mCostDiamond` diamonds or a rewarded video; the
// wheel draws a slot by the table's weights, turns and eases out onto it, and pays it (see
// TurntableWheel and TurntableReward). The panel stays locked while the wheel turns; once it
// stops the prize shows and the player may spin again or close.

#include "engine/UI.h"
#include "garage/TurntableDetail.h"
#include "garage/TurntableWheel.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

#include <optional>
#include <vector>

namespace roadlet {

class Panel_Turntable : public UIPanelSelfBase {
public:
    std::vector<TurntableDetail> turntableRewardList;
    // The prize of the last spin, and the line above the buttons.
    engine::Text* rewardNum = nullptr;
    engine::Text* des = nullptr;
    engine::Text* diamond = nullptr;
    UIButton* getBtn = nullptr;
    UIButton* getByADBtn = nullptr;
    int mCostDiamond = 3;
    // The turning face and one label per slot on it.
    engine::Transform* wheel = nullptr;
    std::vector<engine::Text*> slotTexts;
    // The pointer at the top: it is kicked aside by every slot that passes under it.
    engine::Transform* pointer = nullptr;

    // The face's angle (see TurntableWheel) and the spin under way.
    float angle() const { return m_Angle; }
    bool spinning() const { return m_Spinning; }
    // The slot the last spin drew (-1 before any).
    int drawnSlot() const { return m_Drawn; }

    void getByDiamondCallback();
    void getByAdCallback();
    // Draws a slot and sets the wheel turning onto it (the panel locks until it stops).
    void spin();

    void Awake() override;
    void Update() override;
    // A spin cut short (the panel hidden, the game quit) stops on its slot at once and pays it: the
    // player paid for it.
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void land();
    void setAngle(float angle);

    std::optional<TurntableWheel> m_Wheel;
    float m_Angle = 0.0f;
    float m_From = 0.0f;
    float m_To = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_Spinning = false;
    int m_Drawn = -1;
    int m_LastTick = 0;
    float m_PointerKick = 0.0f;
};

} // namespace roadlet
