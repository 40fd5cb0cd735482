#pragma once
// "NoOilPanel": opened when the car has run out of gas while the attempt has its revive left. It
// names the level and offers a free revive (no video, no time added) or the way home.

#include "engine/Text.h"
#include "ui/UIPanel.h"

namespace roadlet {

class UIButton;

class NoOilPanel : public UIPanel {
public:
    UIButton* m_ReturnHomeBtn = nullptr;
    UIButton* m_RiviveBtn = nullptr;
    engine::Text* m_TitleText = nullptr;
    bool m_ReviveTag = false;
    bool m_ReturnHomeTag = false;

    void Awake() override;

    void OnClickRevive();
    void OnClickReturnHome();

private:
    void OnOpenStart();
    void OnCloseFinish();
};

} // namespace roadlet
