#include "GameApp.h"

namespace roadlet::app {

void buildDemoScreen();
void registerBoardScreen();

void registerGameScreens() {
    // A sample of the UI framework at work.
    Screens::add("demo", [] { buildDemoScreen(); });
    // The merge board on its own, until the garage screen that holds it arrives.
    registerBoardScreen();
}

} // namespace roadlet::app
