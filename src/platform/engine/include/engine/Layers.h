#pragma once

#include <string>
#include <string_view>

namespace roadlet::engine {

// Named layers of game objects (0 to 31): the engine's own below 8, the application's from 8 on,
// named in its settings (EngineSettings::layerNames).
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int kFirstUserLayer = 8;
    static constexpr int kCount = 32;
    // The layer with that name (-1 when unknown).
    static int nameToLayer(std::string_view name);
    // The name of a layer (empty when it has none).
    static std::string layerToName(int layer);
};

} // namespace roadlet::engine
