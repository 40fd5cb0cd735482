#include "core/GameIdentity.h"

namespace roadlet {

engine::EngineSettings gameIdentity() {
    engine::EngineSettings settings;
    settings.name = "roadlet";
    settings.title = "Roadlet";
    settings.environmentPrefix = "ROADLET"; // ROADLET_DATA_DIR, ROADLET_ASSETS
    settings.referenceWidth = 720;          // the portrait canvas the whole UI is laid out on
    settings.referenceHeight = 1280;
    settings.frameRate = 45;
    // The driving mode's physics layers (driving/DrivingLayers.h says which of them touch).
    settings.layerNames = {{8, "Player"}, {9, "Enermy"}, {10, "Die"}, {11, "Effect"}};
    return settings;
}

} // namespace roadlet
