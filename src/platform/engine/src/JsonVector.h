#pragma once
// Reading vectors from the engine's data files.

#include "engine/Vector.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace roadlet::engine {

// [x, y, z] of finite numbers; anything else throws std::invalid_argument naming `what`.
inline Vector3 readVector3(const nlohmann::json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
        throw std::invalid_argument(what + " is not [x, y, z]");
    }
    Vector3 v{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        throw std::invalid_argument(what + " is not finite");
    }
    return v;
}

} // namespace roadlet::engine
