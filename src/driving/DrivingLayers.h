#pragma once
// The driving mode's physics layers and which of them touch:
//   Player  the player's car: touches the traffic and the triggers (Default)
//   Enermy  crossing cars and trains: touch the player, not each other
//   Die     whatever was flung off the road (and stays so until it is set up again): touches nothing
//   Effect  smoke, trails and other effects hung under vehicles: touch nothing, and keep their layer
//           when their vehicle changes its own
// The names are the application's (core/GameIdentity); the table is set on the current engine.

namespace roadlet {

class DrivingLayers {
public:
    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kEnermy = "Enermy";
    static constexpr const char* kDie = "Die";
    static constexpr const char* kEffect = "Effect";

    static void applyCollisionTable();
};

} // namespace roadlet
