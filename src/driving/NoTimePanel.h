#pragma once
// "NoTimePanel": opened when the clock ran out while the attempt has its revive left. A watched
// video revives with fifteen seconds on the clock; declining or letting the timer run out replays
// the level and points the hand at the garage button.

#include "driving/ReviveCountdownPanel.h"

namespace roadlet {

class NoTimePanel : public ReviveCountdownPanel {
protected:
    void revive() override;
    void afterVideoWatched() override;
    void afterDeclined() override;
};

} // namespace roadlet
