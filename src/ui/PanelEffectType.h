#pragma once
// How a panel comes and goes. Panels open with slide_left and close with slide_right.

namespace roadlet {

enum class PanelEffectType : int {
    zoom = 0,
    fade = 1,
    slide_left = 2,
    slide_right = 3,
    slide_up = 4,
    slide_down = 5,
    slide_random = 6,
};

} // namespace roadlet
