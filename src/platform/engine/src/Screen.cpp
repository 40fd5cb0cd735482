#include "engine/Screen.h"

#include <algorithm>

namespace roadlet::engine {
namespace {
int g_ScreenWidth = 720;
int g_ScreenHeight = 1280;
} // namespace

int Screen::width() {
    return g_ScreenWidth;
}
int Screen::height() {
    return g_ScreenHeight;
}
void Screen::setSize(int width, int height) {
    g_ScreenWidth = std::max(1, width);
    g_ScreenHeight = std::max(1, height);
}
void Screen::resetForTests() {
    setSize(720, 1280);
}

} // namespace roadlet::engine
