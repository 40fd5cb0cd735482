/*
 * Draws a soft ellipse lying flat at groundHeight below or above the object. axes() turns the
 * object's heading, size and scale into two half-axis vectors, which worldBounds() and collect()
 * share. collect() then goes round the rim in segments, adding a solid core and a ring that fades
 * to transparent.
 */
#include "engine/BlobShadow.h"

#include "engine/Transform.h"

#include <cmath>

namespace roadlet::engine {

Vector3 BlobShadow::center() const {
    const Vector3 p = transform()->position();
    return {p.x, groundHeight, p.z};
}

void BlobShadow::axes(Vector3& across, Vector3& along) const {
    const Transform& t = *transform();
    const Vector3 s = t.lossyScale();
    Vector3 heading = t.forward();
    heading.y = 0.0f;
    // An object facing straight up or down has no heading on the ground, and a vector of almost no
    // length cannot be normalized usefully, so world forward stands in.
    heading = heading.sqrMagnitude() > 1e-8f ? heading.normalized() : Vector3::forward();
    const Vector3 side{heading.z, 0.0f, -heading.x}; // the heading turned a quarter right
    across = side * (size.x * 0.5f * std::fabs(s.x));
    along = heading * (size.y * 0.5f * std::fabs(s.z));
}

Bounds BlobShadow::worldBounds() const {
    Vector3 across;
    Vector3 along;
    axes(across, along);
    // Adding both half-axes encloses the whole rectangle around the ellipse, so a turned shadow
    // gets a box somewhat larger than it needs.
    const float rx = std::fabs(across.x) + std::fabs(along.x);
    const float rz = std::fabs(across.z) + std::fabs(along.z);
    return Bounds::fromCenterSize(center(), {2.0f * rx, 0.0f, 2.0f * rz});
}

void BlobShadow::collect(WorldBatch& batch) {
    Vector3 across;
    Vector3 along;
    axes(across, along);
    const Vector3 c = center();
    // Fewer than three segments could not enclose an area.
    const int n = std::max(3, segments);
    // Softness 0.25 ends the solid core at 0.75 of the radius; 0 gives a hard edge, 1 a fade from
    // the centre outwards.
    const float inner = 1.0f - Mathf::clamp01(softness);
    const Color rim = color.withAlpha(0.0f);
    batch.beginObject(nullptr, c, style);
    auto at = [&](int i, float radius) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        return c + across * (std::cos(angle) * radius) + along * (std::sin(angle) * radius);
    };
    // Going round the other way from the angle keeps the corners clockwise seen from above.
    for (int i = 0; i < n; ++i) {
        const Vector3 innerA = at(i + 1, inner);
        const Vector3 innerB = at(i, inner);
        // At inner 0 the core's triangles would have no area; at inner 1 the same holds for the
        // ring.
        if (inner > 0.0f) {
            batch.addTriangle({c, color, {}}, {innerA, color, {}}, {innerB, color, {}});
        }
        if (inner < 1.0f) {
            batch.addQuad({innerA, color, {}}, {at(i + 1, 1.0f), rim, {}}, {at(i, 1.0f), rim, {}},
                          {innerB, color, {}});
        }
    }
}

} // namespace roadlet::engine
