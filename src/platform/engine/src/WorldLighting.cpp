/*
 * Shades a surface colour with ambient plus diffuse light, leaving alpha alone.
 */
#include "engine/WorldLighting.h"

#include <algorithm>

namespace roadlet::engine {

Color WorldLighting::shade(Color base, Vector3 normal) const {
    // direction points the way the light travels; normals turned away from the light get ambient
    // only.
    const float lambert = std::max(0.0f, -Vector3::dot(normal, direction)) * intensity;
    auto channel = [&](float b, float light, float amb) {
        return std::min(1.0f, b * (amb + light * lambert));
    };
    return {channel(base.r, color.r, ambient.r), channel(base.g, color.g, ambient.g),
            channel(base.b, color.b, ambient.b), base.a};
}

} // namespace roadlet::engine
