#pragma once
// Facts about the running application and requests to the platform it runs on.

#include <string>

namespace roadlet::engine {

class Application {
public:
    // The game's version, as shown on the loading screen.
    static const std::string& version();
    static void setVersion(std::string version);
    // Keep the screen from dimming or sleeping (phones); remembered for the platform layer.
    static void setScreenNeverSleeps(bool never);
    static bool screenNeverSleeps();
    // Asks the window loop to end after this frame.
    static void quit();
    static bool quitRequested();
    static void resetToStartup();
};

} // namespace roadlet::engine
