#pragma once
// The sign-in panel as the game lays it out (720 x 1280 canvas), registered as "signInPanel": seven
// day cards (days 1-4 on top, 5, 6 and a wide day 7 below), the get and the double-by-video
// buttons, and the count-down to the next day. The game's one panel container lists it.

#include "ui/UIPanelDetail.h"

#include <vector>

namespace roadlet {

std::vector<UIPanelDetail> signinPanelDetails();

} // namespace roadlet
