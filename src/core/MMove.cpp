#include "core/MMove.h"

namespace roadlet {

void MMove::InitData() {
    InitDefaultData();
    ClearOwnState();
    m_ActionType = ActionType::move;
}

void MMove::DOKill() {
    MActionCore::DOKill();
    ClearOwnState();
}

ISpecificAction* MMove::StartWith(engine::Vector3 target, float actionTime) {
    if (!CheckMinTriggerTime()) {
        return this;
    }
    m_Last = engine::Vector3::zero();
    m_Core = engine::Vector3::zero();
    m_Current = engine::Vector3::zero();
    m_Target = target;
    m_ActionTime = actionTime;
    m_Pause = false;
    m_IsDone = false;
    m_StartAction = true;
    m_CurrentActionTime = 0.0f;
    return this;
}

engine::Vector3 MMove::StepVector() {
    if (!isPlaying()) {
        return engine::Vector3::zero();
    }
    m_CurrentActionTime += StepTime();
    const float t = m_CurrentActionTime;
    const engine::Vector3 reached{engine::evaluate(m_Ease, t, m_Core.x, m_Target.x, m_ActionTime),
                                  engine::evaluate(m_Ease, t, m_Core.y, m_Target.y, m_ActionTime),
                                  engine::evaluate(m_Ease, t, m_Core.z, m_Target.z, m_ActionTime)};
    m_Current = reached - m_Last;
    m_Last = reached;
    if (m_ActionTime < m_CurrentActionTime) {
        // The step past the time brings what is left of the way (next to nothing when the steps met
        // the time; the whole last stretch when the time fell between two steps, or when the ease
        // stops short of its end), so that a move always covers its displacement.
        m_Current = m_Target - (m_Last - m_Current);
        m_Last = m_Target;
        m_IsDone = true;
        m_StartAction = false;
        const engine::Vector3 rest = m_Current;
        Complete();
        return rest;
    }
    return m_Current;
}

void MMove::ClearOwnState() {
    m_Current = engine::Vector3::zero();
    m_Target = engine::Vector3::zero();
    m_Core = engine::Vector3::zero();
    m_Last = engine::Vector3::zero();
}

} // namespace roadlet
