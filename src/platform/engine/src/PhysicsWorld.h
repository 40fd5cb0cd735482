#pragma once
// The engine's physics world (one per engine state): Box2D on the ground plane for the colliders and
// rigidbodies, our own flight for bodies off the plane, and the contact hooks after each step. The
// Box2D side stays in PhysicsWorld.cpp.

#include "engine/Vector.h"

#include <bitset>
#include <cstdint>
#include <memory>

namespace roadlet::engine {

class Collider;
class FlightBody;
class Rigidbody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders and rigidbodies join when attached to their object and leave when torn down; what
    // they are in the world follows them lazily, at the start of each step.
    void addCollider(Collider* collider);
    void removeCollider(Collider* collider);
    void addBody(Rigidbody* body);
    void removeBody(Rigidbody* body);

    // One physics step of `seconds`: take what game code changed, step the plane, let the
    // transforms follow, fly the flying bodies, then call the contact hooks.
    void step(float seconds, std::uint64_t hierarchyVersion);

    void ignoreLayerCollision(int layerA, int layerB, bool ignore);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    Vector3 gravity() const { return m_Gravity; }
    void setGravity(Vector3 gravity) { m_Gravity = gravity; }
    int bodyCount() const;

    // The engine is going: contacts that end from now on are told to nobody.
    void beginTeardown();

    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
    Vector3 m_Gravity{0.0f, -9.81f, 0.0f};
};

} // namespace roadlet::engine
