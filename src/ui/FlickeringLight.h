#pragma once
// Makes a light flicker like a failing lamp: each frame the intensity is six times the mean of the
// last 40 random samples in [0, 1]. Stopping puts back the intensity the light had before.

#include "core/MComponent.h"
#include "engine/Light.h"
#include "engine/Object.h"

#include <array>

namespace roadlet {

class FlickeringLight : public MComponent {
public:
    static constexpr int kSamples = 40;

    // The light to drive; the object's own light when not set.
    engine::Handle<engine::Light> light;
    // Start flickering as soon as the component wakes.
    bool flickerAtStart = true;

    void StartFlicker();
    void StopFlicker();
    bool isFlickering() const { return m_Flickering; }

    void Awake() override;
    void Update() override;

private:
    std::array<float, kSamples> m_Samples{};
    float m_BaseIntensity = 0.0f;
    bool m_Flickering = false;
};

} // namespace roadlet
