/*
 * Shows or hides the garage layer together with its HUD layer and menu; a call in either direction
 * also turns guide step GUIDE_PLAY into GUIDE_BUY.
 */
#include "driving/Merge_Layer.h"

#include "driving/DrivingHud.h"
#include "engine/GameObject.h"
#include "garage/Menu.h"
#include "state/G.h"

namespace roadlet {

void Merge_Layer::setActive(bool value) {
    gameObject()->setActive(value);
    DrivingHud::setMergeUiShowyLayer(value);
    if (G::newbieGuideStep() == G::GUIDE_PLAY) {
        G::setNewbieGuideStep(G::GUIDE_BUY);
    }
    if (Menu* garage = Menu::instance) {
        garage->updateUI(value);
    }
}

} // namespace roadlet
