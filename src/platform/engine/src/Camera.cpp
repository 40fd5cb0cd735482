/*
 * Converts between world and screen positions and keeps a registry of attached cameras. The
 * conversions build a ViewProjection afresh from the camera and the current screen size. Screen
 * points here count y upwards while the projection counts it downwards, so both directions flip
 * it.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ViewProjection.h"

#include <algorithm>

namespace roadlet::engine {

namespace {
std::vector<Camera*>& registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const ViewProjection p = ViewProjection::of(*this, pixelWidth(), pixelHeight());
    const Vector3 view = p.toView(world);
    if (!p.orthographic && view.z <= 1e-6f) {
        // At or behind the eye a perspective projection has no useful x and y; callers must look
        // at z before using them.
        return {0.0f, 0.0f, view.z};
    }
    const Vector2 s = p.toScreen(view);
    // With p.height 600, a projected y of 100 becomes 500.
    return {s.x, p.height - s.y, view.z};
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    const ViewProjection p = ViewProjection::of(*this, pixelWidth(), pixelHeight());
    return p.rayThrough({screen.x, p.height - screen.y});
}

Camera* Camera::main() {
    // The first active and enabled camera in search order wins; the search runs again on every
    // call.
    for (GameObject* object : GameObject::findGameObjectsWithTag("MainCamera")) {
        if (auto* camera = object->getComponent<Camera>();
            camera != nullptr && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::all() {
    return registry();
}

void Camera::onAttach() {
    // Joining happens on attach rather than on enable, so all() lists disabled cameras too.
    registry().push_back(this);
}

void Camera::onDetach() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace roadlet::engine
