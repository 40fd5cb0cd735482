#pragma once
// The engine's physics world: contacts and triggers of colliders on the ground plane (x, z), stepped
// every physics step right after the FixedUpdate hooks, one world per engine (resetToStartup starts
// an empty one with the default layer table). See engine/Collider.h and engine/Rigidbody.h.
//
// Contact hooks (OnTriggerEnter, OnTriggerExit, OnCollisionEnter) run after the step, never inside
// it: first the exits of colliders that left the world before the step, then the step's contacts in
// the order they began (or, for exits, ended). Each contact is told to both sides, the object
// created first before the other; a side is the collider's object and then, when it is another
// object, its rigidbody's object, and every enabled component of an active object hears it, in
// the object's component order. What a hook changes (moves, setActive, enabling colliders, new
// bodies) is taken at the next step; destruction waits for the end of the frame as always.

#include "engine/Vector.h"

namespace roadlet::engine {

class Physics {
public:
    // Whether colliders on these two layers (0 to 31, engine/Layers.h) touch, both ways; all pairs
    // touch at start-up.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    // The pull on flying bodies (default 9.81 units per second squared downwards).
    static Vector3 gravity();
    static void setGravity(Vector3 gravity);
    // Bodies in the world now (a static collider has a body of its own).
    static int bodyCount();
};

} // namespace roadlet::engine
