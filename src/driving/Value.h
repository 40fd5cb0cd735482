#pragma once
// The driving mode's tuning record, held by Manager_Game. The defaults are the record's own; the
// driving scene sets the camera values for our metre-sized world.

#include "engine/Vector.h"

namespace roadlet {

struct Value {
    // The time scale a pause ends on when none was remembered.
    float timescale = 1.0f;
    // The fixed camera pose (isFollow false): an offset from the car and Euler degrees.
    engine::Vector3 cameraPosition{0.0f, 1.95f, -2.3f};
    engine::Vector3 cameraRotation{35.0f, 0.0f, 0.0f};
    // true: the chase camera; false: the fixed offset.
    bool isFollow = true;
    // The chase pose: car position + cameraFollowPosition - car forward * cameraFollowDistance.
    engine::Vector3 cameraFollowPosition{0.0f, 55.0f, 0.0f};
    engine::Vector3 cameraFollowRotation{55.0f, 0.0f, 0.0f};
    float cameraFollowDistance = 250.0f;
    // The car's speeds when its garage level has no speed record (units per second, seconds).
    float playerSlowSpeed = 0.2f;
    float playerSuperEndSpeed = 0.2f;
    float playerFastSpeed = 5.0f;
    float playerChangeSlowSpeedTime = 0.5f;
    float playerChangeFastSpeedTime = 1.5f;
    // Gas in the tank at the start of an attempt, and what a second of driving at top speed burns.
    float playerBaseGas = 40.0f;
    float playerBaseCostGas = 1.0f;
    // The loading wait, the loading routine, the unloading wait and the camera swing, in seconds.
    float sendGoodsTime = 2.0f;
};

} // namespace roadlet
