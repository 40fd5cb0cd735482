#pragma once
// The flat 2-D transforms of the UI: from an object's local canvas units to screen pixels.

#include "engine/Renderer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

// x' = a x + c y + tx, y' = b x + d y + ty
struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool axisAligned() const { return std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f; }
    bool invert(UiAffine& out) const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return false;
        }
        float inv = 1.0f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    float scaleX() const { return std::sqrt(a * a + b * b); }
    float scaleY() const { return std::sqrt(c * c + d * d); }
};

// The transform's own step, with its local position at `p`.
inline UiAffine localAffineAt(const Transform& t, Vector3 p) {
    Vector3 s = t.localScale();
    Quaternion q = t.localRotation();
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
        return {s.x, 0.0f, 0.0f, s.y, p.x, p.y}; // not turned: most of the UI
    }
    // The flat UI seen straight on: where the rotation takes the x and y axes, dropped onto the
    // screen plane. A turn about z turns the picture; a turn about y or x foreshortens it (a card
    // turning on a turntable), and at 90 degrees it is edge-on and draws nothing.
    Vector3 x = q * Vector3::right();
    Vector3 y = q * Vector3::up();
    return {x.x * s.x, x.y * s.x, y.x * s.y, y.y * s.y, p.x, p.y};
}

inline UiAffine localAffine(const Transform& t) {
    return localAffineAt(t, t.localPosition());
}

// The screen box around a local rectangle.
inline ScreenRect boundsOf(const UiAffine& m, const Rect& r) {
    Vector2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}),
                    m.apply({r.x + r.width, r.y + r.height}), m.apply({r.x, r.y + r.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vector2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace roadlet::engine
