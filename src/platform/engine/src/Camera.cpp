#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace roadlet::engine {

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Camera* Camera::main() {
    for (GameObject* object : GameObject::findGameObjectsWithTag("MainCamera")) {
        if (auto* camera = object->getComponent<Camera>();
            camera != nullptr && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace roadlet::engine
