/*
 * Creates the sky view on first request, under the main camera if there is one, and corrects its
 * rotation every frame.
 */
#include "driving/SkyCamera.h"

#include "engine/Camera.h"
#include "engine/Resources.h"

namespace roadlet {

SkyCamera* SkyCamera::GetInstance() {
    if (SkyCamera* sky = m_Instance.get()) {
        return sky;
    }
    engine::Camera* main = engine::Camera::main();
    engine::GameObject* made =
        engine::Resources::instantiate(kResource, main != nullptr ? main->transform() : nullptr);
    if (made == nullptr) {
        return nullptr;
    }
    // Awake may already have set the handle during instantiation; the search covers the case where
    // it has not.
    if (m_Instance.get() == nullptr) {
        m_Instance = made->getComponentInChildren<SkyCamera>(true);
    }
    return m_Instance.get();
}

void SkyCamera::Unload() {
    if (SkyCamera* sky = m_Instance.get()) {
        engine::GameObject::destroy(sky->gameObject());
    }
    m_Instance = nullptr;
}

void SkyCamera::Awake() {
    m_Instance = this;
}

void SkyCamera::Update() {
    // World angles cancel the pitch and roll inherited from the parent, while the yaw is written
    // back unchanged.
    transform()->setEulerAngles({m_RX, transform()->eulerAngles().y, 0.0f});
}

} // namespace roadlet
