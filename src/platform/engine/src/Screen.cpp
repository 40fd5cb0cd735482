#include "engine/Screen.h"

#include "engine/EngineSettings.h"

#include <algorithm>

namespace roadlet::engine {
namespace {
// 0 until the platform sets the size: the application's reference size until then.
int g_ScreenWidth = 0;
int g_ScreenHeight = 0;
} // namespace

int Screen::width() {
    return g_ScreenWidth > 0 ? g_ScreenWidth : std::max(1, EngineSettings::current().referenceWidth);
}
int Screen::height() {
    return g_ScreenHeight > 0 ? g_ScreenHeight : std::max(1, EngineSettings::current().referenceHeight);
}
void Screen::setSize(int width, int height) {
    g_ScreenWidth = std::max(1, width);
    g_ScreenHeight = std::max(1, height);
}
void Screen::resetToStartup() {
    g_ScreenWidth = 0;
    g_ScreenHeight = 0;
}

} // namespace roadlet::engine
