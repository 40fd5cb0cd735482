/*
 * Drives a light's intensity from a sliding window of random samples, remembering the steady
 * intensity between StartFlicker and StopFlicker.
 */
#include "ui/FlickeringLight.h"

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Random.h"

#include <algorithm>
#include <numeric>

namespace roadlet {

void FlickeringLight::Awake() {
    MComponent::Awake();
    if (!light) {
        light = gameObject()->getComponent<engine::Light>();
    }
    if (flickerAtStart) {
        StartFlicker();
    }
}

void FlickeringLight::StartFlicker() {
    engine::Light* target = light.get();
    if (target == nullptr || m_Flickering) {
        // Already flickering: keep the intensity read the first time, not a flickered one.
        return;
    }
    m_BaseIntensity = target->intensity;
    // Starting from zeros makes the light begin dark and build up over 40 frames: the first can
    // reach at most 6 / 40 = 0.15.
    m_Samples.fill(0.0f);
    m_Flickering = true;
}

void FlickeringLight::StopFlicker() {
    if (!m_Flickering) {
        return;
    }
    // Cleared even if the light is gone, so a later start is not refused.
    m_Flickering = false;
    if (engine::Light* target = light.get()) {
        target->intensity = m_BaseIntensity;
    }
}

void FlickeringLight::Update() {
    engine::Light* target = light.get();
    if (!m_Flickering || target == nullptr) {
        return;
    }
    // Moves the oldest sample to the end, where the new one replaces it.
    std::rotate(m_Samples.begin(), m_Samples.begin() + 1, m_Samples.end());
    m_Samples.back() = engine::Random::shared().value();
    float sum = std::accumulate(m_Samples.begin(), m_Samples.end(), 0.0f);
    target->intensity = sum / static_cast<float>(kSamples) * 6.0f;
}

} // namespace roadlet
