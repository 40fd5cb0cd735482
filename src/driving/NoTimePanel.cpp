#include "driving/NoTimePanel.h"

#include "driving/DrivingHud.h"
#include "driving/Manager_Level.h"

namespace roadlet {

void NoTimePanel::revive() {
    Manager_Level* level = Manager_Level::live();
    if (level == nullptr) {
        return;
    }
    level->OnRevive();
    level->OnReviveInitTime();
    DrivingHud::setCountTimeVisible(true);
}

void NoTimePanel::afterVideoWatched() {
    // The timer is set going again though the panel is on its way out; it does not count while
    // the panel closes, and the next opening resets it.
    m_StartCount = true;
}

void NoTimePanel::afterDeclined() {
    DrivingHud::setTutorialHandVisible(true);
}

} // namespace roadlet
