/*
 * Turns the car layer a little on each fixed step and lets static callers show or hide it through
 * the one current instance, which Awake sets and OnDestroy or the startup reset clears.
 */
#include "driving/ShowCar.h"

#include "core/StaticResets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace roadlet {
namespace {
const bool registered = (StaticResets::add(&ShowCar::resetToStartup), true);
} // namespace

void ShowCar::resetToStartup() {
    (void)registered;
    m_Instance = nullptr;
}

void ShowCar::Awake() {
    m_Instance = this;
}

void ShowCar::OnDestroy() {
    // Another turntable may have taken the pointer since; destroying this one must not clear it.
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

void ShowCar::setShow(bool value) {
    if (m_Instance == nullptr) {
        return;
    }
    if (m_Instance->m_CarLayer != nullptr) {
        m_Instance->m_CarLayer->setLocalEulerAngles(engine::Vector3::zero());
    }
    m_Instance->m_CurrentAngle = engine::Vector3::zero();
    m_Instance->gameObject()->setActive(value);
}

void ShowCar::FixedUpdate() {
    m_CurrentAngle.y += m_RotateSpeed * engine::Time::fixedDeltaTime();
    // One subtraction keeps the angle below 360 at such small steps: 359.95 plus 0.1 becomes 0.05.
    if (m_CurrentAngle.y >= 360.0f) {
        m_CurrentAngle.y -= 360.0f;
    }
    if (m_CarLayer != nullptr) {
        m_CarLayer->setLocalEulerAngles(m_CurrentAngle);
    }
}

} // namespace roadlet
