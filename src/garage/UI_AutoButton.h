#pragma once
// The garage's auto-merge button: opens the panel that sells the automatic merge. While the
// auto-merge runs it shows the seconds left under the button.

#include "engine/Component.h"
#include "engine/UI.h"

namespace roadlet {

class UIButton;

class UI_AutoButton : public engine::Component {
public:
    static constexpr const char* kPanelName = "AutoMergePanel";

    UIButton* m_Button = nullptr;
    // "m:ss" while the auto-merge runs, hidden otherwise.
    engine::Text* m_LeftTime = nullptr;

    void OnClick();

    void Awake() override;
    void Update() override;
};

} // namespace roadlet
