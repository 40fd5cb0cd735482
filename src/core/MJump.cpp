#include "core/MJump.h"

namespace roadlet {

void MJump::InitData() {
    InitDefaultData();
    ClearOwnState();
    m_ActionType = ActionType::jump;
}

void MJump::DOKill() {
    MActionCore::DOKill();
    ClearOwnState();
}

ISpecificAction* MJump::StartWith(float target, float actionTime) {
    if (!CheckMinTriggerTime()) {
        return this;
    }
    m_Target = target;
    m_ActionTime = actionTime;
    m_CurrentActionTime = 0.0f;
    m_CurrentHeight = 0.0f;
    m_LastHeight = 0.0f;
    m_Pause = false;
    m_IsDone = false;
    m_StartAction = true;
    // No time to rise: a flat parabola rather than an infinite one.
    m_A = actionTime > 0.0f ? 8.0f * target / (actionTime * actionTime) : 0.0f;
    m_V0 = m_A * actionTime / 2.0f;
    return this;
}

float MJump::StepValue() {
    if (!isPlaying()) {
        return 0.0f;
    }
    m_CurrentActionTime += StepTime();
    const float t = m_CurrentActionTime;
    const float height = m_V0 * t - 0.5f * m_A * t * t;
    float rise = height - m_LastHeight;
    m_CurrentHeight = height;
    m_LastHeight = height;
    if (m_CurrentActionTime >= m_ActionTime) {
        // The last step lands the body where it took off. Steps rarely meet the jump's time exactly
        // (fifty steps of 0.02 s come to 0.9999996 s), and the parabola past its end would drop the
        // body below its start by the step's overshoot.
        rise = -(height - rise);
        m_CurrentHeight = 0.0f;
        m_LastHeight = 0.0f;
        m_StartAction = false;
        m_IsDone = true;
        Complete();
    }
    return rise;
}

void MJump::ClearOwnState() {
    m_V0 = 0.0f;
    m_A = 0.0f;
    m_CurrentHeight = 0.0f;
    m_LastHeight = 0.0f;
    m_Target = 0.0f;
}

} // namespace roadlet
