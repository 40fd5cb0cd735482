/*
 * Calls through which game code reaches physics: each is passed straight on to the physics world
 * of the current EngineState, so gravity and the ignored layer pairs belong to that state, not to
 * the process.
 */
#include "engine/Physics.h"

#include "EngineImpl.h"

namespace roadlet::engine {

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    EngineState::current().physics->ignoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    return EngineState::current().physics->getIgnoreLayerCollision(layerA, layerB);
}

Vector3 Physics::gravity() {
    return EngineState::current().physics->gravity();
}

void Physics::setGravity(Vector3 gravity) {
    EngineState::current().physics->setGravity(gravity);
}

int Physics::bodyCount() {
    return EngineState::current().physics->bodyCount();
}

} // namespace roadlet::engine
