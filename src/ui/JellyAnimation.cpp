#include "ui/JellyAnimation.h"

#include "engine/Transform.h"

#include <array>

namespace roadlet {
namespace {

struct JellyStep {
    float x;
    float y;
    float share; // of the base time
};

// Squash, stretch, settle, then a long rest before the next wobble.
constexpr std::array<JellyStep, 8> kSteps{{
    {1.1f, 0.8f, 0.08f},
    {0.8f, 1.1f, 0.16f},
    {1.07f, 0.85f, 0.16f},
    {0.85f, 1.07f, 0.24f},
    {1.05f, 0.9f, 0.32f},
    {0.95f, 1.035f, 0.32f},
    {1.0f, 1.0f, 0.4f},
    {1.0f, 1.0f, 2.0f},
}};

} // namespace

void JellyAnimation::Start() {
    captureScale();
}

void JellyAnimation::captureScale() {
    if (!m_HasScale) {
        m_Scale = transform()->localScale();
        m_HasScale = true;
    }
}

void JellyAnimation::OnAction() {
    // Asked for before the first frame: the scale at rest is the one it has now.
    captureScale();
    m_Loop.kill();
    engine::SequenceHandle loop = engine::Tweens::sequence();
    for (const JellyStep& step : kSteps) {
        engine::Vector3 to{m_Scale.x * step.x, m_Scale.y * step.y, m_Scale.z};
        loop.append(
            engine::Tweens::scale(transform(), to, kBaseTime * step.share).setEase(engine::Ease::OutCubic));
    }
    m_Loop = loop.setLoops(-1).setUpdate(true);
}

void JellyAnimation::DisAction() {
    m_Loop.kill();
}

} // namespace roadlet
