#pragma once
// The shape of an object on the ground plane (x, z) of the world, for contacts and triggers. A
// collider moves with the nearest Rigidbody on its object or an ancestor; without one it is static
// (it may still be moved by its transform). Its heading is the rotation of its transform about y;
// height plays no part.
//
// Contacts need at least one dynamic Rigidbody: kinematic against kinematic or static never touch.
// A trigger (isTrigger on either side) only reports OnTriggerEnter/OnTriggerExit; two solids report
// OnCollisionEnter and push the dynamic bodies apart. The pair must also collide by the layer table
// (engine/Physics.h), read from the colliders' objects.
//
// Changes (moving, enabling, activating, layers, sizes) are taken by the physics world at the start
// of the next physics step. A collider that leaves the world (disabled, its object deactivated or
// asked to be destroyed, its body flying) ends its trigger pairs then: both sides hear
// OnTriggerExit after that step, ahead of the step's own contacts (a side that is inactive or going
// hears nothing). One destroyed before another step runs (late in a frame) ends them while it is
// destroyed at the end of the frame, still readable by the other side's hook. Solid contacts have
// no exit. Switching isTrigger while touching begins the pairs anew as the other kind (a pair that
// was and stays a trigger pair hears nothing).

#include "engine/Component.h"
#include "engine/Vector.h"

namespace roadlet::engine {

class PhysicsWorld;
class Rigidbody;
struct PhysicsShape;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return m_IsTrigger; }
    void setIsTrigger(bool trigger);
    // The rigidbody it moves with (the nearest on its object or an ancestor), or null when static.
    Rigidbody* attachedRigidbody() const;

    // The box it covers on the plane, in its own frame with its scale applied: half sizes along its
    // x and z and its centre.
    struct Footprint {
        float halfX = 0.5f;
        float halfZ = 0.5f;
        float centerX = 0.0f;
        float centerZ = 0.0f;
        bool operator==(const Footprint&) const = default;
    };
    virtual Footprint footprint() const = 0;

protected:
    Collider() = default;
    // A change of shape or size, for the next physics step.
    void markShapeChanged();
    void onAttach() override;
    void onDetach() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_World = nullptr;
    PhysicsShape* m_Shape = nullptr;
    bool m_IsTrigger = false;
    unsigned m_ShapeVersion = 0;
};

} // namespace roadlet::engine
