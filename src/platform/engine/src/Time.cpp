/*
 * Reads and sets the clock values kept in the current engine state; nothing here advances them.
 * Inside a fixed step, deltaTime and time answer with the fixed-step values, so the same component
 * code works in both kinds of update. SteadyFrameClock is separate and reads the system's
 * monotonic clock.
 */
#include "engine/Time.h"

#include "EngineImpl.h"

#include <chrono>

namespace roadlet::engine {

float Time::deltaTime() {
    const auto& e = EngineState::current();
    return e.inFixedStep ? e.fixedDeltaTime : e.deltaTime;
}
float Time::unscaledDeltaTime() {
    return EngineState::current().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return EngineState::current().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero; zero, negative and NaN input all end up at 0.0001.
    EngineState::current().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f;
}
float Time::fixedUnscaledDeltaTime() {
    const auto& e = EngineState::current();
    // The unscaled time one step covers: a step of 0.02 at scale 0.5 lasts 0.04. At scale 0 the
    // plain step is returned, which avoids dividing by zero.
    return e.timeScale > 0.0f ? e.fixedDeltaTime / e.timeScale : e.fixedDeltaTime;
}
float Time::timeScale() {
    return EngineState::current().timeScale;
}
void Time::setTimeScale(float scale) {
    // Time can stop but not run backwards: negative scales become 0.
    EngineState::current().timeScale = scale > 0.0f ? scale : 0.0f;
}
float Time::maximumDeltaTime() {
    return EngineState::current().maximumDeltaTime;
}
void Time::setMaximumDeltaTime(float seconds) {
    EngineState::current().maximumDeltaTime = seconds > 0.0f ? seconds : 0.0f;
}
double Time::time() {
    const auto& e = EngineState::current();
    return e.inFixedStep ? e.fixedTime : e.time;
}
double Time::unscaledTime() {
    return EngineState::current().unscaledTime;
}
double Time::fixedTime() {
    return EngineState::current().fixedTime;
}
double Time::realtimeSinceStartup() {
    return EngineState::current().realtime;
}
std::uint64_t Time::frameCount() {
    return EngineState::current().frameCount;
}
bool Time::inFixedTimeStep() {
    return EngineState::current().inFixedStep;
}
int Time::targetFrameRate() {
    return EngineState::current().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    EngineState::current().targetFrameRate = framesPerSecond;
}

// Only differences between two readings mean anything, as the steady clock's starting point is
// unspecified.
double SteadyFrameClock::seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace roadlet::engine
