/*
 * Runs a crossing car on top of Avatar. Awake sets the tag, looping and speed once, while OnInit
 * reloads the start delay, so every re-initialisation makes the car wait again. OnUpdate then
 * reports whether that wait is over.
 */
#include "driving/Enermy.h"

#include "driving/CarSkins.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace roadlet {

void Enermy::Awake() {
    Avatar::Awake();
    if (m_Collider != nullptr) {
        m_Collider->gameObject()->setTag(kTag);
    }
    m_EndOfPathInstruction = engine::EndOfPathInstruction::Loop;
    m_Speed = m_EnermySpeed;
}

void Enermy::Start() {
    OnInit();
    // A negative skin means none was chosen; a skin set beforehand is kept.
    if (m_CarSkins != nullptr && m_CarSkins->skin() < 0) {
        m_CarSkins->Random();
    }
}

void Enermy::OnInit() {
    m_CurrentDelayTime = m_DelayTime;
    Avatar::OnInit();
    ChangeLayer("Enermy");
}

bool Enermy::OnUpdate() {
    // The step that uses up the delay still returns false, so true comes one step later at the
    // earliest.
    if (m_CurrentDelayTime > 0.0f) {
        m_CurrentDelayTime -= engine::Time::fixedDeltaTime();
        return false;
    }
    return true;
}

void Enermy::Bomb(bool super) {
    m_WaitToReStart = kFlungSeconds;
    Avatar::Bomb(super);
}

void Enermy::clearTrails() {
    for (auto& trail : trailRenderers) {
        if (engine::TrailRenderer* t = trail.get()) {
            t->clear();
        }
    }
}

void Enermy::MoveTooFast() {
    for (auto& trail : trailRenderers) {
        if (engine::TrailRenderer* t = trail.get()) {
            t->clear();
            t->gameObject()->setActive(false);
        }
    }
    // The second clear waits 1.5 seconds in a routine, so this call returns at once.
    StartCoroutine(clearTrailsLater(), "trails");
}

engine::Routine Enermy::clearTrailsLater() {
    co_await engine::WaitForSeconds{1.5f};
    clearTrails();
}

} // namespace roadlet
