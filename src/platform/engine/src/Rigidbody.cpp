/*
 * Keeps a body's motion settings, marking each change in m_Changed, and adds the body to the
 * physics world on attach and removes it on detach or destruction.
 */
#include "engine/Rigidbody.h"

#include "EngineImpl.h"

namespace roadlet::engine {

Rigidbody::~Rigidbody() {
    if (m_World != nullptr) {
        m_World->removeBody(this);
    }
}

void Rigidbody::setIsKinematic(bool kinematic) {
    m_IsKinematic = kinematic;
    m_Changed = true;
}

void Rigidbody::setVelocity(Vector3 velocity) {
    // Bodies move in the x-z plane: y is dropped, so {1, 5, 2} is stored as {1, 0, 2}.
    m_Velocity = {velocity.x, 0.0f, velocity.z};
    m_Changed = true;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    m_AngularVelocity = degreesPerSecond;
    m_Changed = true;
}

void Rigidbody::setMass(float mass) {
    m_Mass = mass;
    m_Changed = true;
}

void Rigidbody::setFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    m_Changed = true;
}

void Rigidbody::onAttach() {
    EngineState::current().physics->addBody(this);
}

void Rigidbody::onDetach() {
    if (m_World != nullptr) {
        m_World->removeBody(this);
    }
}

} // namespace roadlet::engine
