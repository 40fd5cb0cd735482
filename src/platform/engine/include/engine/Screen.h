#pragma once

namespace roadlet::engine {

// The drawing surface's size in pixels (the game's logical resolution); the platform sets it when
// it starts drawing.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
    static void resetForTests();
};

} // namespace roadlet::engine
