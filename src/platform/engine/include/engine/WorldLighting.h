#pragma once

#include "engine/Math.h"

namespace roadlet::engine {

// One directional light plus ambient.
struct WorldLighting {
    // The way the light travels (unit length): straight down is (0, -1, 0).
    Vector3 direction{-0.35f, -0.85f, 0.4f};
    Color color = Color::white();
    float intensity = 1.0f;
    Color ambient{0.45f, 0.47f, 0.52f, 1.0f};

    // A surface of colour `base` facing `normal` (unit length): ambient plus the light's share by the
    // angle it meets the surface at; alpha stays the base's.
    Color shade(Color base, Vector3 normal) const;
};

} // namespace roadlet::engine
