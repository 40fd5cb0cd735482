#pragma once
// The speeds of one garage car level in the driving mode (the level table's carSpeedList).

namespace roadlet {

struct SpeedDetail {
    float playerSlowSpeed = 6.0f;
    float playerSuperEndSpeed = 9.0f;
    float playerFastSpeed = 45.0f;
    float playerChangeSlowSpeedTime = 0.5f;
    float playerChangeFastSpeedTime = 4.0f;
    bool operator==(const SpeedDetail&) const = default;
};

} // namespace roadlet
