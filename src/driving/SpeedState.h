#pragma once

namespace roadlet {

// What the player's car is doing with its speed.
enum class SpeedState : int {
    add = 0,  // accelerating towards the top speed
    sub = 1,  // slowing down towards the slow speed
    stay = 2, // holding a speed
};

} // namespace roadlet
