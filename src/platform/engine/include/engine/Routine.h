#pragma once
// Routines: game logic that waits. A routine is a function returning `Routine` that uses co_await:
//
//     Routine Car::flashTrails() {
//         co_await WaitForSeconds{2.0f};   // scaled game time; frozen at time scale 0
//         clearTrails();
//     }
//     StartCoroutine(flashTrails(), "trails");
//
// What a routine can wait for:
//   WaitForSeconds{s}         s seconds of scaled time (resumes in the routine phase of the first
//                             frame whose game time has reached the start time + s)
//   WaitForSecondsRealtime{s} s seconds of unscaled time
//   NextFrame{}               the routine phase of the next frame
//   EndOfFrame{}              the end of this frame, after rendering
//   WaitForFixedUpdate{}      the end of the next physics step
//   WaitUntil{f} / WaitWhile{f} checked once a frame in the routine phase
//   SlowUpdate{}              the next tick of the slow-update clock (Routines::setSlowUpdateInterval)
//   another Routine           runs it (same owner and tag) and resumes when it has finished
//   ToWorkerThread{}          continues on the engine's worker thread; touch nothing of the engine
//                             there, only your own data, and come back with ToMainThread{}. Any
//                             other wait from the worker first returns to the main thread.
//
// Rules:
//   - Starting runs the routine at once up to its first wait.
//   - A routine started on an owner component ends when that component is destroyed or its object
//     is deactivated (disabling only the component does not end it). Routines can carry a tag and
//     be ended by tag. Ending a routine also ends the routines it is waiting on.
//   - An exception escaping a routine is logged and ends that routine only.

#include "engine/Coroutine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace roadlet::engine {

class Component;
struct RoutineTask;

struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};
struct SlowUpdate {};
struct ToWorkerThread {};
struct ToMainThread {};

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives the coroutine to whoever runs it (the scheduler).
    Handle release() {
        Handle h = m_Handle;
        m_Handle = nullptr;
        return h;
    }

    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            RoutineTask* task;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(NextFrame wait);
        WaitAwaiter await_transform(EndOfFrame wait);
        WaitAwaiter await_transform(WaitForFixedUpdate wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(SlowUpdate wait);
        WaitAwaiter await_transform(Routine child);
        WaitAwaiter await_transform(ToWorkerThread wait);
        WaitAwaiter await_transform(ToMainThread wait);
    };

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle = nullptr;
};

// Refers to a started routine; stays valid (and reads as not running) after it ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routines {
public:
    // Starts a routine; with an owner it ends when the owner is destroyed or deactivated.
    static RoutineHandle start(Routine routine, Component* owner = nullptr, std::string_view tag = {});
    static void stop(RoutineHandle handle);
    static void stopTag(std::string_view tag);
    static void stopOwner(const Component* owner);
    static bool running(RoutineHandle handle);
    // Routines alive (waiting or on the worker).
    static std::size_t count();
    static std::size_t countTag(std::string_view tag);
    // Period of the slow-update clock in unscaled seconds (1 s at start).
    static void setSlowUpdateInterval(float seconds);
};

} // namespace roadlet::engine
