#include "GameApp.h"

namespace roadlet::app {

void buildDemoScreen();

void registerGameScreens() {
    // The first screen until the garage and the road exist: the UI framework at work.
    Screens::add("demo", [] { buildDemoScreen(); });
}

} // namespace roadlet::app
