#pragma once
// The two calls the game uses: take an object from a named pool, give it back.

#include "engine/GameObject.h"

#include <string_view>

namespace roadlet {

class Pool {
public:
    // An object from the pool `id`, put under `parent` with the transform values it was made with,
    // or left under its hidden pool parent (inactive) for the caller to place when no parent is
    // given. Null (with a log line) for an empty or unknown id.
    static engine::GameObject* Spawn(std::string_view id, engine::Transform* parent);
    static engine::GameObject* Spawn(std::string_view id) { return Spawn(id, nullptr); }
    // Gives an object back to its pool (objects that are not pooled are destroyed).
    static void Remove(engine::GameObject* go);
};

} // namespace roadlet
