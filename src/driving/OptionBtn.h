#pragma once
// The driving screen's pause button: opens "OptionPanel". It sits on a UIButton and is reached
// through OptionBtn::Instance; the level controller hides it whenever an attempt is prepared and at
// the first touch.

#include "engine/Component.h"

namespace roadlet {

class OptionBtn : public engine::Component {
public:
    static constexpr const char* kPanelName = "OptionPanel";
    static inline OptionBtn* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void OnClick();

    static void resetToStartup();
};

} // namespace roadlet
