#pragma once
// The frame loop and the owner of every scene object. One engine exists per process
// (`Engine::current()`); tests and the game's restart tear it down and start a fresh one with
// `resetToStartup()`.
//
// One frame, in this order:
//    1. main-thread queue (work posted from other threads), input hook, pointer state
//    2. first-time starts
//    3. physics steps: for each fixed step due, FixedUpdate hooks, the physics world's step and
//       its contact hooks (engine/Physics.h), routines waiting for a physics step
//    4. first-time starts (of objects made during physics)
//    5. Update hooks
//    6. timed calls (Invoke), then routines
//    7. tweens on scaled time, then tweens on unscaled time
//    8. LateUpdate hooks
//    9. render hook
//   10. end-of-frame routines
//   11. deferred destruction, then scene loads and unloads
//   12. the key-value store commits the frame's changes

#include "engine/Scene.h"
#include "engine/Time.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace roadlet::engine {

class GameObject;
class Component;
struct EngineState;

class Engine {
public:
    // Every frame asks for it many times (time, components, tweens): the check stays inline.
    static Engine& current() { return s_Current != nullptr ? *s_Current : create(); }
    // Tears everything down (objects get OnDisable and OnDestroy, routines and tweens end, scenes
    // and their builders are forgotten, time starts again at 0) and starts a fresh engine.
    static void resetToStartup();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // One frame lasting `seconds` (headless stepping).
    void step(float seconds);
    // One frame timed by the frame clock.
    void runFrame();
    void setFrameClock(std::unique_ptr<FrameClock> clock);

    // Hooks for the layers above the core.
    void setInputHook(std::function<void()> hook) { m_InputHook = std::move(hook); }
    void setRenderHook(std::function<void()> hook) { m_RenderHook = std::move(hook); }
    // Whether the shared key-value store is committed at the end of every frame (on by default).
    void setCommitStoreEachFrame(bool commit) { m_CommitStore = commit; }

    // Runs `work` on the main thread at the start of the next frame. Safe from any thread.
    void postToMainThread(std::function<void()> work);

    // The application was sent to the background (true) or came back (false): every active
    // component hears OnApplicationPause.
    void applicationPause(bool paused);
    // The application is quitting: every active component hears OnApplicationQuit, then the store
    // is saved.
    void applicationQuit();

    std::size_t objectCount() const;

    // The engine's own state (for the engine's source files).
    EngineState& impl() { return *m_Impl; }

private:
    Engine();
    static Engine& create();
    // Intentionally never deleted at process exit: components may refer to other statics that are
    // already gone by then. resetToStartup() (tests, the game's restart) tears it down properly.
    static inline Engine* s_Current = nullptr;
    std::unique_ptr<EngineState> m_Impl;
    std::function<void()> m_InputHook;
    std::function<void()> m_RenderHook;
    bool m_CommitStore = true;
};

} // namespace roadlet::engine
