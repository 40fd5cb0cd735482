#pragma once
// "FinishPanel": opened after a failure with no revive left. Replay starts the level anew (with its
// revive back); home goes to the garage.

#include "engine/Text.h"
#include "ui/UIPanel.h"

namespace roadlet {

class UIButton;

class FinishPanel : public UIPanel {
public:
    engine::Text* m_GoldText = nullptr;
    engine::Text* m_DiamondText = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_LevelText = nullptr;
    engine::Text* m_TipText = nullptr;
    UIButton* m_HomeBtn = nullptr;
    UIButton* m_ReplayBtn = nullptr;
    bool m_BackHome = false;
    bool m_Replay = false;

    void Awake() override;

    void OnClickReplay();
    void OnClickHome();

private:
    void OnOpenStart();
    void OnCloseFinish();
};

} // namespace roadlet
