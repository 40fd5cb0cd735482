#pragma once
// One pooled floating text: pops up at its spawn point, then flies to its target (300 units above
// the spawn when it has none), fades and goes back to its pool.

#include "core/MComponent.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/UI.h"

#include <functional>
#include <string>

namespace roadlet {

class UIJumpScorePrefab : public UIComponent {
public:
    engine::Text* m_Text = nullptr;
    engine::RectTransform* m_RectTransform = nullptr;
    engine::CanvasGroup* m_CanvasGroup = nullptr;

    int fontSize = 34;
    engine::Vector2 spawnPosition;
    engine::Handle<engine::Transform> spawn;
    engine::Vector2 targetPosition;
    engine::Handle<engine::Transform> target;
    // Whether targetPosition was given (a target at (0, 0) is a real target too).
    bool hasTargetPosition = false;
    bool usePath = false;
    bool useFade = true;
    bool useDrift = false;
    bool useUpdate = true;
    float targetScale = 1.0f;
    engine::Color color = engine::Color::white();
    float delayTime = 0.5f;
    float actionTime = 0.8f;
    std::function<void()> actionDone;

    // Resets the settings, shows the text and starts the motion 0.03 s later, so that settings
    // chained after Show still apply.
    void Show(const std::string& value);
    void RunAction();

    void Awake() override;

private:
    void ensureParts();
    void move(engine::Vector2 from, engine::Vector2 to);
    void arrive();

    engine::TweenHandle m_PendingRun;
};

} // namespace roadlet
