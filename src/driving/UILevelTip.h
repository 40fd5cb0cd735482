#pragma once
// The card that greets a level on the first touch: "LEVEL n", the level's title and an optional
// hint. It grows in after a short wait, stays a moment and goes. Its motion runs on unscaled time.

#include "core/MSingleton.h"
#include "engine/UI.h"

#include <string>

namespace roadlet {

class UILevelTip : public UISingletonComponent<UILevelTip> {
public:
    engine::Text* m_CurrentLevel = nullptr;
    engine::Text* m_LevelTitle = nullptr;
    engine::Text* m_LevelTip = nullptr;
    // The card itself; the component sits on an object that stays active.
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    float m_ShowDelayTime = 0.5f;
    float m_HideDelayTime = 1.0f;

    // Hides the card.
    void OnInit();
    // `value` is the 0-based level.
    void setLevel(int value);
    void setTitle(const std::string& value);
    void setTip(const std::string& value);
    void Show();
    void Hide(float delay);
};

} // namespace roadlet
