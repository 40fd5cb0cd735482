#pragma once
// Spins its object about its own right axis, a fixed angle every frame (a rolling wheel, a coin).

#include "engine/Component.h"

namespace roadlet {

class Zizhuan : public engine::Component {
public:
    // Degrees a frame.
    float RotateSpeed = 0.0f;

    void Update() override;
};

} // namespace roadlet
