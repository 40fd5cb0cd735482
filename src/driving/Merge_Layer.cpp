#include "driving/Merge_Layer.h"

#include "driving/DrivingHud.h"
#include "engine/GameObject.h"
#include "state/G.h"

namespace roadlet {

void Merge_Layer::setActive(bool value) {
    gameObject()->setActive(value);
    DrivingHud::setMergeUiShowyLayer(value);
    if (G::newbieGuideStep() == 0) {
        G::setNewbieGuideStep(1);
    }
    // The garage redraws its counters when it shows again (Menu's own refresh).
}

} // namespace roadlet
