#pragma once
// Builds a scenery file (engine/SceneryFile.h) into the scene.

#include "engine/SceneryFile.h"

#include <string_view>

namespace roadlet::engine {

class GameObject;
class Transform;

class Scenery {
public:
    // A new object named `rootName` under `parent` (local position zero) holding one copy of each
    // entry's template, placed by the entry (local to the root) and given its settings. Every object
    // wakes once the whole scenery stands. An entry whose template is not registered, whose template
    // takes no settings while it has some, or whose settings the template refuses is logged with the
    // file, the entry and the reason, and left out.
    static GameObject* instantiate(const SceneryFile& file, Transform* parent, std::string_view rootName);
};

} // namespace roadlet::engine
