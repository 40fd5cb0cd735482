/*
 * Keeps the state the action kinds share: started, paused and done flags, the time of the last
 * accepted start, and the completion callback. Callback changes go through SetCallback, which
 * counts them; Complete relies on that count to see whether the callback it just ran changed the
 * registration.
 */
#include "core/MActionCore.h"

#include "engine/Time.h"

#include <utility>

namespace roadlet {

// The loop flag and the duration are left alone too. InitAction applies update and the trigger
// interval after InitData, so values reset here do not override the data.
void MActionCore::InitDefaultData() {
    SetCallback(nullptr);
    m_StartAction = false;
    m_MinTriggerTime = 0.0f;
    m_Update = false;
    m_Pause = false;
    m_CurrentActionTime = 0.0f;
    m_LastTriggerTime = -1.0f;
    m_IsDone = false;
}

void MActionCore::OnDestroy() {
    SetCallback(nullptr);
    m_StartAction = false;
}

void MActionCore::setPause(bool pause) {
    if (m_StartAction) {
        m_Pause = pause;
    }
}

// Unlike InitDefaultData, this keeps the time mode and the trigger interval, so a killed action
// can be started again with the same setup.
void MActionCore::DOKill() {
    m_StartAction = false;
    m_Pause = false;
    m_ActionTime = 0.0f;
    m_CurrentActionTime = 0.0f;
    m_Ease = engine::ActionEase::Linear;
    m_LastTriggerTime = -1.0f;
    m_IsDone = false;
    m_IsLoop = false;
    SetCallback(nullptr);
}

MActionCore* MActionCore::SetUpdate(bool update) {
    m_Update = update;
    return this;
}

MActionCore* MActionCore::SetMinTriggerTime(float minTriggerTime) {
    m_MinTriggerTime = minTriggerTime;
    return this;
}

MActionCore* MActionCore::OnComplete(std::function<void()> callback) {
    SetCallback(std::move(callback));
    return this;
}

MActionCore* MActionCore::SetEase(engine::ActionEase ease) {
    m_Ease = ease;
    return this;
}

bool MActionCore::CheckMinTriggerTime() {
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // With an interval of 0.5 and the last start at 10.0, a call at 10.4 is refused and one at
    // 10.6 accepted. A refusal leaves the recorded time alone, so repeated calls do not prolong
    // the wait.
    if (m_StartAction && m_MinTriggerTime >= now - m_LastTriggerTime) {
        return false;
    }
    m_LastTriggerTime = now;
    return true;
}

ISpecificAction* MActionCore::StartWith(float /*target*/, float /*actionTime*/) {
    return this;
}

ISpecificAction* MActionCore::StartWith(engine::Vector3 /*target*/, float /*actionTime*/) {
    return this;
}

float MActionCore::StepTime() const {
    return m_Update ? engine::Time::fixedUnscaledDeltaTime() : engine::Time::fixedDeltaTime();
}

void MActionCore::Complete() {
    if (!m_OnComplete) {
        return;
    }
    // Moved out rather than copied (a copy may allocate, and this runs inside a physics step), and
    // put back unless the callback gave the action another one or none.
    std::function<void()> callback = std::move(m_OnComplete);
    // A moved-from function has no specified content, so it is emptied explicitly. Going through
    // SetCallback would raise the version and confuse the check below.
    m_OnComplete = nullptr;
    const unsigned version = m_CallbackVersion;
    callback();
    if (m_CallbackVersion == version) {
        m_OnComplete = std::move(callback);
    }
}

void MActionCore::SetCallback(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    ++m_CallbackVersion;
}

} // namespace roadlet
