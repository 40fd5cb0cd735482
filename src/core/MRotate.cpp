/*
 * Turns an object by handing out absolute angles step by step. StartWith takes the starting angles
 * into m_Core and the turn into m_Target, and StepVector eases between them until the time has
 * passed.
 */
#include "core/MRotate.h"

#include "engine/Transform.h"

namespace roadlet {

namespace {

// Adds a single turn: -90 becomes 270, and 0 stays 0.
float positiveAngle(float degrees) {
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

} // namespace

void MRotate::InitData() {
    InitDefaultData();
    ClearOwnState();
    m_ActionType = ActionType::rotate;
}

void MRotate::DOKill() {
    MActionCore::DOKill();
    ClearOwnState();
}

ISpecificAction* MRotate::StartWith(engine::Vector3 target, float actionTime) {
    // A start refused here leaves a running turn as it is.
    if (!CheckMinTriggerTime()) {
        return this;
    }
    const engine::Vector3 angles = transform()->eulerAngles();
    m_Core = {positiveAngle(angles.x), positiveAngle(angles.y), positiveAngle(angles.z)};
    m_Target = target;
    m_Current = engine::Vector3::zero();
    m_ActionTime = actionTime;
    m_Pause = false;
    m_CurrentActionTime = 0.0f;
    m_StartAction = true;
    m_IsDone = false;
    return this;
}

engine::Vector3 MRotate::StepVector() {
    if (!isPlaying()) {
        return engine::Vector3::zero();
    }
    m_CurrentActionTime += StepTime();
    const float t = m_CurrentActionTime;
    if (m_ActionTime < t) {
        // The sum is not wrapped: 350 plus a turn of 20 gives 370.
        m_Current = m_Core + m_Target;
        // Copied before Complete(), so that the step still returns the end angles if a DOKill
        // clears m_Current meanwhile.
        const engine::Vector3 end = m_Current;
        m_IsDone = true;
        m_StartAction = false;
        Complete();
        return end;
    }
    m_Current = {engine::evaluate(m_Ease, t, m_Core.x, m_Target.x, m_ActionTime),
                 engine::evaluate(m_Ease, t, m_Core.y, m_Target.y, m_ActionTime),
                 engine::evaluate(m_Ease, t, m_Core.z, m_Target.z, m_ActionTime)};
    return m_Current;
}

void MRotate::ClearOwnState() {
    m_Current = engine::Vector3::zero();
    m_Target = engine::Vector3::zero();
    m_Core = engine::Vector3::zero();
}

} // namespace roadlet
