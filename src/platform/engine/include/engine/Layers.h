#pragma once

#include <string_view>

namespace roadlet::engine {

// Named layers of game objects.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    // The layer with that name (-1 when unknown).
    static int nameToLayer(std::string_view name);
};

} // namespace roadlet::engine
