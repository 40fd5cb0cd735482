#pragma once
// How a camera maps the world onto the screen in one frame: its eye (position and axes), the
// projection (perspective with a vertical field of view, or orthographic with a half height) and
// the screen it draws to. View space has x right, y up and z the depth along the view direction;
// screen pixels here have their origin at the top left, as the renderer's.

#include "engine/Math.h"
#include "engine/Ray.h"

namespace roadlet::engine {

class Camera;

// A plane in view space: a point p is inside when dot(normal, p) + offset >= 0.
struct ViewPlane {
    Vector3 normal;
    float offset = 0.0f;
    float distance(Vector3 p) const { return Vector3::dot(normal, p) + offset; }
};

struct ViewProjection {
    Vector3 position;
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;
    // Perspective: pixels per unit of x / z. Orthographic: pixels per world unit.
    float pixelsPerUnit = 1.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    float width = 1.0f; // screen pixels
    float height = 1.0f;

    // The camera's projection onto a screen of this size, its eye at its transform.
    static ViewProjection of(const Camera& camera, int width, int height);

    Vector3 toView(Vector3 world) const {
        Vector3 d = world - position;
        return {Vector3::dot(d, right), Vector3::dot(d, up), Vector3::dot(d, forward)};
    }
    // A view-space point in front of the eye (z > 0 for a perspective) to screen pixels.
    Vector2 toScreen(Vector3 view) const {
        const float k = orthographic ? pixelsPerUnit : pixelsPerUnit / view.z;
        return {width * 0.5f + view.x * k, height * 0.5f - view.y * k};
    }
    // The ray from the eye through a screen pixel (top-left origin), starting on the near plane.
    Ray rayThrough(Vector2 screen) const;

    // The six planes bounding what is seen, in view space: near, far, left, right, bottom, top.
    // `widen` scales the side planes outwards (1: the screen's edges).
    void frustumPlanes(ViewPlane planes[6], float widen = 1.0f) const;
};

} // namespace roadlet::engine
