/*
 * Turns a target speed and a ramp time into step distances: StartWith derives the gain, and
 * StepValue advances the clock and multiplies the speed by the step time.
 */
#include "core/MRun.h"

namespace roadlet {

void MRun::InitData() {
    InitDefaultData();
    ClearOwnState();
    m_ActionType = ActionType::run;
}

void MRun::DOKill() {
    MActionCore::DOKill();
    ClearOwnState();
}

ISpecificAction* MRun::StartWith(float target, float actionTime) {
    if (!CheckMinTriggerTime()) {
        return this;
    }
    m_Target = target;
    m_T = actionTime;
    m_ActionTime = actionTime;
    // No ramp: a gain of 0 leaves the speed at the target from the first step.
    m_A = actionTime > 0.0f ? target / actionTime : 0.0f;
    m_CurrentActionTime = 0.0f;
    m_Pause = false;
    m_StartAction = true;
    return this;
}

float MRun::StepValue() {
    if (!isPlaying()) {
        return 0.0f;
    }
    const float step = StepTime();
    m_Speed = m_Target;
    // Equality counts, so with m_T at 0 the first step still gets in and completes. A target of 6
    // over 2 s gives m_A = 3: a first step of 0.5 s reaches speed 1.5 and returns 0.75.
    if (m_CurrentActionTime <= m_T) {
        m_CurrentActionTime += step;
        if (m_A != 0.0f) {
            m_Speed = m_A * m_CurrentActionTime;
        }
        if (m_CurrentActionTime > m_T) {
            Complete();
        }
    }
    return m_Speed * step;
}

void MRun::ClearOwnState() {
    m_Speed = 0.0f;
    m_T = 0.0f;
    m_A = 0.0f;
    m_Target = 0.0f;
}

} // namespace roadlet
