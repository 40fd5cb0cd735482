/*
 * Translates between layer names and numbers, using a fixed table for the engine's own layers and
 * the current settings for those from kFirstUserLayer up to kCount. "UI" gives 5, and 5 gives
 * "UI".
 */
#include "engine/Layers.h"

#include "engine/EngineSettings.h"

#include <array>

namespace roadlet::engine {

namespace {
constexpr std::array<std::string_view, Layers::kFirstUserLayer> kEngineLayers{
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ""};
} // namespace

int Layers::nameToLayer(std::string_view name) {
    // Unnamed engine slots hold empty strings, so without this test an empty name would match
    // layer 3.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kFirstUserLayer; ++i) {
        if (kEngineLayers[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    for (const auto& [layer, layerName] : EngineSettings::current().layerNames) {
        if (layer >= kFirstUserLayer && layer < kCount && layerName == name) {
            return layer;
        }
    }
    return -1;
}

std::string Layers::layerToName(int layer) {
    if (layer >= 0 && layer < kFirstUserLayer) {
        return std::string(kEngineLayers[static_cast<std::size_t>(layer)]);
    }
    const auto& names = EngineSettings::current().layerNames;
    auto it = names.find(layer);
    return it != names.end() && layer < kCount ? it->second : std::string();
}

} // namespace roadlet::engine
