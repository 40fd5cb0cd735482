#pragma once
// What a component hears in OnCollisionEnter: the other side of a solid contact that began in the
// physics step just run.

#include "engine/Vector.h"

namespace roadlet::engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    // The other collider, its rigidbody (null for a static collider) and the other collider's object.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    // This side's velocity minus the other's at the contact point, on the ground plane (y 0). A body
    // that game code moved by its transform counts with the speed of that move.
    Vector3 relativeVelocity;
    // Where the two touched, on the ground plane (y 0).
    Vector3 point;
};

} // namespace roadlet::engine
