#pragma once

namespace roadlet::engine {

// The drawing surface's size in pixels (the game's logical resolution): the application's reference
// size (EngineSettings) until the platform sets it when it starts drawing.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
    // Back to the reference size.
    static void resetToStartup();
};

} // namespace roadlet::engine
