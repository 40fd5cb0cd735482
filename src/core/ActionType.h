#pragma once
// The kind of a physics-step action (engine/Easing.h holds their ease selector, ActionEase).

namespace roadlet {

enum class ActionType : int {
    jump = 0,
    run = 1,
    rotate = 2,
    move = 3,
};

} // namespace roadlet
