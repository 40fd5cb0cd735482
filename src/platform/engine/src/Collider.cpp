#include "engine/Collider.h"

#include "EngineImpl.h"
#include "engine/Rigidbody.h"

namespace roadlet::engine {

Collider::~Collider() {
    // Torn down without its hooks (the engine going): leave the world all the same.
    if (m_World != nullptr) {
        m_World->removeCollider(this);
    }
}

void Collider::setIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() != nullptr ? gameObject()->getComponentInParent<Rigidbody>() : nullptr;
}

void Collider::markShapeChanged() {
    ++m_ShapeVersion;
}

void Collider::onAttach() {
    EngineState::current().physics->addCollider(this);
}

void Collider::onDetach() {
    if (m_World != nullptr) {
        m_World->removeCollider(this);
    }
}

} // namespace roadlet::engine
