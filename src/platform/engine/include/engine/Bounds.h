/*
 * Gathers points and other boxes into one enclosing box by widening two corners, which start
 * inverted so that the first point added becomes both.
 */
#pragma once

#include "engine/Vector.h"

#include <algorithm>

namespace roadlet::engine {

// An axis-aligned box in world or local units. An empty box (nothing added yet) has min above max.
struct Bounds {
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};

    // A negative component in `size` puts min above max, so the result counts as empty.
    static Bounds fromCenterSize(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    // An empty box gives the origin, as its corners cancel out.
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return empty() ? Vector3::zero() : max - min; }
    Vector3 extents() const { return size() * 0.5f; }
    void encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void encapsulate(const Bounds& b) {
        // An empty box's corners are ±1e30, and adding them as points would stretch this box to
        // that range.
        if (!b.empty()) {
            encapsulate(b.min);
            encapsulate(b.max);
        }
    }
    bool contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

} // namespace roadlet::engine
