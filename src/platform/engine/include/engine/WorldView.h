#pragma once
// What a camera sees in the frame being drawn: where it stands and how the world is lit. The world
// drawables read it when they hand their triangles over (billboards face it, surfaces are lit by it).

#include "engine/Math.h"
#include "engine/WorldLighting.h"

namespace roadlet::engine {

struct WorldView {
    Vector3 position;
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    // Layers the camera draws (bit n for layer n).
    unsigned cullingMask = 0xffffffffu;
    WorldLighting lighting;

    // Distance of a point in front of the camera along its view direction.
    float depthOf(Vector3 p) const { return Vector3::dot(p - position, forward); }
};

} // namespace roadlet::engine
