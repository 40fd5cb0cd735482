#pragma once
// The speed gauge: a row of bar cells lit up to the car's share of its top speed, and the speed as
// "now/top" in the gauge's own units.

#include "core/MSingleton.h"
#include "engine/GameObject.h"
#include "engine/UI.h"

#include <vector>

namespace roadlet {

class UIGas : public UISingletonComponent<UIGas> {
public:
    engine::GameObject* m_Bar = nullptr;
    // Kept for the needle picture; the gauge does not turn it.
    engine::GameObject* m_Pointer = nullptr;
    std::vector<engine::GameObject*> m_BarCells;
    engine::Text* m_SpeedText = nullptr;
    float thiAngle = 0.0f;
    float rotateSpeed = 1000.0f;
    // Speed units shown per unit of path speed, and the speed that reads as 0.
    float speedTimes = 10.0f;
    float speedBaseOffset = 3.0f;

    // 0 hides every cell, 1 shows every cell; in between cell i of n lights at i / (n - 1).
    void setProgress(float value);
    void setShow(bool value);
    void speed(float current, float max);
};

} // namespace roadlet
