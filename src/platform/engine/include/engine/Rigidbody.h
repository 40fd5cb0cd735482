#pragma once
// A body on the ground plane (x, z) carrying the colliders on its object and below it (see
// engine/Collider.h). Both kinds move by their velocity; dynamic bodies are also pushed by solid
// contacts, kinematic ones are not and never touch another kinematic body or a static collider.
//
// Game code may move the body by its transform at any time: the physics world takes the new place
// and heading (rotation about y) at the start of the next step. After the step the transform follows
// the body where the body moved (by its velocity or pushed by a contact): x and z, and the heading;
// height, pitch and roll stay as they were. Bodies never sleep, so one moved by its transform keeps
// finding its contacts. A FlightBody on the same object takes the body off the plane while it flies.
//
// Not a behaviour: it cannot be disabled and gets no hooks; it is in the world while its object is
// active.

#include "engine/Component.h"
#include "engine/Vector.h"

namespace roadlet::engine {

class PhysicsWorld;
struct PhysicsBody;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    bool isKinematic() const { return m_IsKinematic; }
    void setIsKinematic(bool kinematic);
    // On the plane, in units per second (y is dropped).
    Vector3 velocity() const { return m_Velocity; }
    void setVelocity(Vector3 velocity);
    // Turning about y, in degrees per second (positive turns forward towards right).
    float angularVelocity() const { return m_AngularVelocity; }
    void setAngularVelocity(float degreesPerSecond);
    float mass() const { return m_Mass; }
    void setMass(float mass);
    // Contacts do not turn it.
    bool freezeRotation() const { return m_FreezeRotation; }
    void setFreezeRotation(bool freeze);

protected:
    bool isBehaviour() const override { return false; }
    void onAttach() override;
    void onDetach() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_World = nullptr;
    PhysicsBody* m_Body = nullptr;
    Vector3 m_Velocity;
    float m_AngularVelocity = 0.0f;
    float m_Mass = 1.0f;
    bool m_IsKinematic = false;
    bool m_FreezeRotation = false;
    // Velocity, type or mass set since the last step.
    bool m_Changed = false;
};

} // namespace roadlet::engine
