#pragma once
// The turntable under the garage's 3-D car: turns the car layer slowly about the vertical while
// shown, starting square each time it is shown.

#include "engine/Component.h"
#include "engine/Math.h"

namespace roadlet {

class ShowCar : public engine::Component {
public:
    static inline ShowCar* m_Instance = nullptr;

    // Degrees a second.
    float m_RotateSpeed = 5.0f;
    engine::Transform* m_CarLayer = nullptr;
    engine::Vector3 m_CurrentAngle;

    // Shows or hides the turntable, turned back to its start; nothing without one.
    static void setShow(bool value);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static void resetToStartup();
};

} // namespace roadlet
