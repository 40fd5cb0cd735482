#pragma once
// "OptionPanel": the driving mode's pause. Open, the game stands still (time scale 0); continue
// lets it run on, home goes to the garage (whose scene switch puts the time scale back).

#include "ui/UIPanel.h"

namespace roadlet {

class UIButton;

class OptionPanel : public UIPanel {
public:
    UIButton* m_HomeBtn = nullptr;
    UIButton* m_ContinueBtn = nullptr;
    bool m_BackHome = false;

    void Awake() override;

    void OnClickContinue();
    void OnClickHome();

private:
    void OnOpenStart();
    void OnCloseFinish();
};

} // namespace roadlet
