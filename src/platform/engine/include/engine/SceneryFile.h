#pragma once
// A level's scenery as data ("Map/NAME" reads Map/NAME.json): the objects to build, each by template
// name (a template registered with Resources::registerPrefab) with its place and its own settings:
//
//   {"objects": [
//     {"template": "Scenery/House", "name": "house-3", "position": [4, 0, 30],
//      "rotation": [0, 90, 0], "scale": 1.5},
//     {"template": "Traffic/Car", "position": [0, 0, 60], "active": true,
//      "settings": {"path": "Path/cross_1", "speed": 6, "delay": 1.5}}
//   ]}
//
// "template" is required; "name" defaults to the template's last path part, "position" to the origin,
// "rotation" (Euler degrees) to none, "scale" (a number or [x, y, z]) to 1, "active" to true. Settings
// are true/false, numbers, texts or lists of numbers. An entry that breaks these rules is skipped and
// reported (file, entry and reason); the others load.

#include "engine/ObjectSettings.h"
#include "engine/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

struct SceneryEntry {
    std::size_t index = 0; // its place in the file's list, for messages
    std::string templateName;
    std::string name;
    Vector3 position;
    Vector3 rotation; // Euler degrees
    Vector3 scale{1.0f, 1.0f, 1.0f};
    bool active = true;
    ObjectSettings settings;

    // "entry 3 (house-3)", as messages name it.
    std::string describe() const;
};

class SceneryFile {
public:
    // The file's name for messages (the resource path).
    std::string source;
    std::vector<SceneryEntry> entries;

    // Null with `problem` set when the text is not a scenery file at all; entries that are wrong are
    // left out and each is described in `skipped` ("entry 3 (house-3): position is not [x, y, z]").
    static std::optional<SceneryFile> fromJson(std::string_view text, std::string_view source,
                                               std::string& problem, std::vector<std::string>& skipped);
};

} // namespace roadlet::engine
