#include "engine/Layers.h"

namespace roadlet::engine {

int Layers::nameToLayer(std::string_view name) {
    if (name == "Default") {
        return Default;
    }
    if (name == "TransparentFX") {
        return 1;
    }
    if (name == "Ignore Raycast") {
        return IgnoreRaycast;
    }
    if (name == "Water") {
        return 4;
    }
    if (name == "UI") {
        return UI;
    }
    return -1;
}

} // namespace roadlet::engine
