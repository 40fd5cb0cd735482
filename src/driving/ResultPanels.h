#pragma once
// The driving mode's panels as the game lays them out (720 x 1280 canvas): the win, revive,
// no-time, out-of-gas, finish and option panels, registered under their names. The game's one
// panel container lists them with the garage's panels.

#include "ui/UIPanelDetail.h"

#include <vector>

namespace roadlet {

std::vector<UIPanelDetail> resultPanelDetails();

} // namespace roadlet
