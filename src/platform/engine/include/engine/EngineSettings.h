#pragma once
// What the engine knows of the application it runs: its name, its window title, the names of its
// folders and environment variables, its canvas size, its frame rate and its layers' names. The application
// hands them over once at start-up, before it resolves folders or starts the platform; until then the
// engine's own neutral defaults hold. Every default that depends on the application (the data and
// asset folders, the window, the screen, the canvas scalers, the pointer in canvas units) reads
// the settings in force.

#include <map>
#include <string>

namespace roadlet::engine {

struct EngineSettings {
    // Short name: the data folder ($XDG_DATA_HOME/<name>) and installed assets
    // (<executable>/../share/<name>/assets).
    std::string name = "game";
    // The window's title.
    std::string title = "Game";
    // Prefix of the environment variables that name folders: <prefix>_DATA_DIR, <prefix>_ASSETS.
    std::string environmentPrefix = "GAME";
    // The canvas reference size, also the logical size the game draws at (pixels).
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    // Frames per second the game runs at.
    int frameRate = 60;
    // The names of the application's own layers (8 to 31) by number; the engine names the others
    // (engine/Layers.h).
    std::map<int, std::string> layerNames;

    // The settings in force.
    static const EngineSettings& current();
    static void use(EngineSettings settings);
};

} // namespace roadlet::engine
