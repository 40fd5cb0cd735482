#pragma once

#include "engine/Vector.h"

namespace roadlet::engine {

// A half line from `origin` along `direction` (unit length).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 pointAt(float distance) const { return origin + direction * distance; }
};

} // namespace roadlet::engine
