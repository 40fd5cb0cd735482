/*
 * Looks the board up through Menu::instance at each call and keeps no pointer.
 */
#include "garage/ShopBoard.h"

#include "garage/Menu.h"

namespace roadlet {

ComposeHandleLayer* shopBoard() {
    return Menu::instance != nullptr ? Menu::instance->composeLogic : nullptr;
}

} // namespace roadlet
