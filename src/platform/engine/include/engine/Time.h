#pragma once
// Game time. Everything reads time from here, never from the system clock, so that headless runs
// can step the game with a fixed frame time as fast as the CPU allows.
//
//   deltaTime           seconds of this frame, scaled by timeScale and capped at maximumDeltaTime;
//                       inside a physics step it is the fixed step
//   unscaledDeltaTime   seconds of this frame, unscaled and uncapped
//   time / unscaledTime game time since start-up, scaled / unscaled
//   realtimeSinceStartup seconds since start-up by the frame clock
//   fixedDeltaTime      the physics step (0.02 s); steps run as scaled time accumulates, at most
//                       maximumDeltaTime worth of them per frame (the rest is dropped)

#include <cstdint>
#include <memory>

namespace roadlet::engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    // Negative values are taken as 0.
    static void setTimeScale(float scale);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();
    static bool inFixedTimeStep();
    // The frame rate the game asks for (0 or less: as fast as possible). The window loop keeps it.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
};

// Where frame times come from.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds on a monotonic clock.
    virtual double seconds() = 0;
};

// The machine's monotonic clock.
class SteadyFrameClock final : public FrameClock {
public:
    double seconds() override;
};

// A clock that moves only when told; headless runs advance it by a fixed frame time.
class ManualFrameClock final : public FrameClock {
public:
    double seconds() override { return m_Seconds; }
    void advance(double seconds) { m_Seconds += seconds; }

private:
    double m_Seconds = 0.0;
};

} // namespace roadlet::engine
