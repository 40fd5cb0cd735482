/*
 * Captures a camera's pose, clip distances and pixel scale as plain values, then derives picking
 * rays and frustum planes from them. The shared measure is pixelsPerUnit: it holds at any depth
 * for an orthographic camera, but at depth 1 for a perspective one.
 */
#include "engine/ViewProjection.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

#include <cmath>

namespace roadlet::engine {

ViewProjection ViewProjection::of(const Camera& camera, int width, int height) {
    ViewProjection p;
    const Transform& t = *camera.transform();
    const Quaternion q = t.rotation();
    p.position = t.position();
    p.right = q * Vector3::right();
    p.up = q * Vector3::up();
    p.forward = q * Vector3::forward();
    p.orthographic = camera.orthographicMode;
    p.width = static_cast<float>(std::max(1, width));
    p.height = static_cast<float>(std::max(1, height));
    p.nearPlane = camera.nearClipPlane;
    p.farPlane = camera.farClipPlane;
    if (p.orthographic) {
        // orthoSize is half the visible height: 1000 pixels and a size of 5 give 100 pixels per
        // unit.
        p.pixelsPerUnit = p.height * 0.5f / std::max(1e-6f, camera.orthoSize);
    } else {
        const float halfFov = Mathf::clamp(camera.fieldOfView, 1e-3f, 179.0f) * 0.5f * Mathf::Deg2Rad;
        p.pixelsPerUnit = p.height * 0.5f / std::tan(halfFov);
    }
    return p;
}

Ray ViewProjection::rayThrough(Vector2 screen) const {
    const float x = (screen.x - width * 0.5f) / pixelsPerUnit;
    // Screen y runs down and view y up, hence the reversed subtraction.
    const float y = (height * 0.5f - screen.y) / pixelsPerUnit;
    if (orthographic) {
        return {position + right * x + up * y + forward * nearPlane, forward};
    }
    const Vector3 direction = (right * x + up * y + forward).normalized();
    // Starts where the ray meets the near plane.
    const float along = nearPlane / Vector3::dot(direction, forward);
    return {position + direction * along, direction};
}

void ViewProjection::frustumPlanes(ViewPlane planes[6], float widen) const {
    // A point is inside where the distance is not negative. The order is near, far, left, right,
    // bottom, top, and WorldRenderer::drawCamera picks planes by these indices; widen moves only
    // the four sides.
    planes[0] = {{0.0f, 0.0f, 1.0f}, -nearPlane};
    planes[1] = {{0.0f, 0.0f, -1.0f}, farPlane};
    const float halfW = width * 0.5f * widen / pixelsPerUnit;
    const float halfH = height * 0.5f * widen / pixelsPerUnit;
    if (orthographic) {
        planes[2] = {{1.0f, 0.0f, 0.0f}, halfW};
        planes[3] = {{-1.0f, 0.0f, 0.0f}, halfW};
        planes[4] = {{0.0f, 1.0f, 0.0f}, halfH};
        planes[5] = {{0.0f, -1.0f, 0.0f}, halfH};
    } else {
        // x >= -halfW * z and so on: halfW and halfH are the tangents of the half angles.
        planes[2] = {{1.0f, 0.0f, halfW}, 0.0f};
        planes[3] = {{-1.0f, 0.0f, halfW}, 0.0f};
        planes[4] = {{0.0f, 1.0f, halfH}, 0.0f};
        planes[5] = {{0.0f, -1.0f, halfH}, 0.0f};
    }
}

} // namespace roadlet::engine
