#pragma once
// The level bot: drives the current attempt by itself from what it sees on the road. Each frame it
// looks ahead along the player's path at the crossing traffic (where every car's and train's loop
// crosses the road, and where each vehicle is on its loop and how fast it goes), plays the player's
// car forward with the finger held from now on, and holds the pointer when that run gets through
// (a crossing car met at top speed is smashed away), else lets go. It keeps a record per attempt.

#include "engine/Math.h"
#include "engine/Object.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace roadlet {
class Avatar;
} // namespace roadlet

namespace roadlet::app {

class LevelBot {
public:
    struct Attempt {
        int level = 0;
        std::string outcome;
        std::optional<float> timeLeft;
        // The smallest time gap (seconds) to a vehicle at a crossing the car went over without
        // touching it; none when it met no traffic.
        std::optional<float> closestCall;
        int smashed = 0;
        float seconds = 0.0f;
    };

    // Where one vehicle's loop crosses the player's road.
    struct Crossing {
        std::size_t vehicle = 0;
        float roadDistance = 0.0f;
        float loopDistance = 0.0f;
    };

    // Runs one frame of the game (the runner's frame in a script, a bare game frame elsewhere).
    using RunFrame = std::function<void()>;

    // Plays the current attempt for at most `seconds` of game time in frames of `frameTime`,
    // pressing at `point` (a place on the driving area that is no UI); stops when the attempt is
    // finished. False, playing nothing, when no level is being driven.
    bool play(const RunFrame& runFrame, float frameTime, double seconds, engine::Vector2 point);

    const std::vector<Attempt>& attempts() const { return m_Attempts; }
    nlohmann::json toJson() const;

private:
    struct Vehicle {
        engine::Handle<Avatar> avatar;
        bool train = false;
        float loopLength = 0.0f;
        float halfLength = 2.5f;
        float halfWidth = 1.0f;
        // From the locomotive's centre back to the last wagon's centre.
        float tail = 0.0f;
    };

    // The crossings of the attempt now played, found again when the road or the traffic changes.
    void survey();
    // Whether holding from now on brings the car through every crossing ahead without a crash.
    bool holdingIsSafe() const;
    // The car went over the crossings between these two road distances this frame.
    void notePasses(float from, float to, Attempt& attempt) const;
    void watchSpeedUp();
    // Whether a vehicle surveyed has gone since.
    bool trafficGone() const;

    std::vector<Vehicle> m_Vehicles;
    std::vector<Crossing> m_Crossings;
    const void* m_SurveyedPath = nullptr;
    std::size_t m_SurveyedTraffic = 0;
    float m_PlayerHalfLength = 2.5f;
    float m_PlayerHalfWidth = 1.0f;
    // The speed-up under way: when it began (game time) and from which speed.
    bool m_SpeedingUp = false;
    float m_SpeedUpStart = 0.0f;
    float m_SpeedUpFrom = 0.0f;
    float m_LastSpeed = 0.0f;
    std::vector<Attempt> m_Attempts;
};

} // namespace roadlet::app
