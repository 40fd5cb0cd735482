#pragma once
// A frame-time read-out for development builds: the smoothed frame time and rate in red at the top
// left of the screen, on a canvas of its own drawn above every other.

#include "core/MComponent.h"
#include "engine/Object.h"
#include "engine/UI.h"

#include <string>

namespace roadlet {

class FPSIndicator : public MComponent {
public:
    // Smoothed unscaled frame time in seconds.
    float smoothedFrameTime() const { return m_DeltaTime; }
    // The text shown, null before the component woke.
    engine::Text* label() const { return m_Label.get(); }

    // "{0:0.0} ms ({1:0.} FPS)" of the frame time s: "22.2 ms (45 FPS)".
    static std::string Format(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void layout();

    float m_DeltaTime = 0.0f;
    engine::Handle<engine::GameObject> m_Canvas;
    engine::Handle<engine::Text> m_Label;
};

} // namespace roadlet
