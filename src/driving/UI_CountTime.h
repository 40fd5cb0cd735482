#pragma once
// The level's count-down label: whole seconds left, white, turning red when time runs short. A
// level screen may have none (Instance is then null).

#include "engine/Component.h"
#include "engine/UI.h"

namespace roadlet {

class UI_CountTime : public engine::Component {
public:
    static inline UI_CountTime* Instance = nullptr;

    engine::Text* m_CountTimeText = nullptr;

    // The warning colour and the normal one.
    static constexpr engine::Color kWarnColor{1.0f, 0.23f, 0.19f, 1.0f};
    static constexpr engine::Color kNormalColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Init(float time);
    void ChangeColor();
    void Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();
};

} // namespace roadlet
