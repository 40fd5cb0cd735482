#pragma once
// "WinPanel": opened when a level is won (the saved level has already moved on). It pays m_GetNum
// diamonds, or m_MultiTimes as many after a watched video, and goes on to the next level, or home
// to the garage without paying.

#include "engine/Text.h"
#include "ui/UIPanel.h"

namespace roadlet {

class UIButton;

class WinPanel : public UIPanel {
public:
    engine::Text* m_GoldText = nullptr;
    engine::Text* m_DiamondText = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_LevelText = nullptr;
    engine::Text* m_TipText = nullptr;
    engine::Text* m_GetText = nullptr;
    engine::Text* m_MultiTimesText = nullptr;
    int m_GetNum = 2;
    int m_MultiTimes = 3;
    UIButton* m_GetBtn = nullptr;
    UIButton* m_MultiBtn = nullptr;
    UIButton* m_ReturnHomeBtn = nullptr;
    // Go on to the next level once closed (else home).
    bool m_Next = false;

    void Awake() override;

    void OnClickGet();
    void OnClickMulti();
    void OnClickReturnHome();

private:
    void OnOpenStart();
    void OnOpenFinish();
    void OnCloseFinish();
};

} // namespace roadlet
