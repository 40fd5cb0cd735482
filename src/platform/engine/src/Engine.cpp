/*
 * Advances the whole runtime one frame at a time. runFrame turns clock readings into a time step
 * and hands it to step, which runs its phases in a fixed order over the state in EngineState:
 * posted work and input, starts, fixed steps, updates, timers, routines and tweens, late updates,
 * rendering, then destruction and scene changes. The update loops walk the shared live list by
 * index up to a size taken beforehand, since hooks may add components or leave nulls meanwhile.
 * teardownEverything empties that state for both the destructor and resetToStartup.
 */
#include "engine/Engine.h"

#include "EngineImpl.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

#include <algorithm>

namespace roadlet::engine {
// ---------------------------------------------------------------- engine

Engine::Engine() : m_Impl(std::make_unique<EngineState>()) {
    m_Impl->clock = std::make_unique<SteadyFrameClock>();
}

Engine::~Engine() {
    m_Impl->teardownEverything();
}

Engine& Engine::create() {
    s_Current = new Engine();
    return *s_Current;
}

void Engine::resetToStartup() {
    Engine* old = s_Current;
    s_Current = nullptr;
    if (old != nullptr) {
        // Teardown hooks may still ask for the engine: keep the old one current while it goes.
        s_Current = old;
        // Running the teardown here, with the old engine still reachable, leaves the destructor's
        // own teardown without scenes to unload, so no unload hook runs while there is no current
        // engine.
        old->m_Impl->teardownEverything();
        s_Current = nullptr;
        delete old;
    }
    s_Current = new Engine();
}

void Engine::setFrameClock(std::unique_ptr<FrameClock> clock) {
    m_Impl->clock = clock ? std::move(clock) : std::make_unique<SteadyFrameClock>();
    // A negative value means no reading yet: the next runFrame then steps by zero instead of by
    // the gap between two unrelated clocks.
    m_Impl->lastClock = -1.0;
}

void Engine::runFrame() {
    EngineState& e = *m_Impl;
    double now = e.clock->seconds();
    double dt = e.lastClock < 0.0 ? 0.0 : now - e.lastClock;
    e.lastClock = now;
    step(static_cast<float>(dt));
}

void Engine::step(float seconds) {
    EngineState& e = *m_Impl;
    e.inFrame = true;
    float dt = seconds > 0.0f ? seconds : 0.0f;
    e.unscaledDeltaTime = dt;
    // The cap applies before the scale and only to game time. With a cap of 1/3, a scale of 1 and
    // a hitch of 1 second, time grows by 0.333 while unscaledTime grows by 1.
    e.deltaTime = std::min(dt, e.maximumDeltaTime) * e.timeScale;
    e.frameCount += 1;
    e.time += e.deltaTime;
    e.unscaledTime += dt;
    e.realtime += dt;

    // 1. other threads' work, input (the platform's events first, then the pointer state)
    e.drainPosted();
    if (m_InputHook) {
        m_InputHook();
    }
    Input::beginFrame();
    // 2. first-time starts
    e.runPendingStarts();
    // 3. physics steps
    e.accumulator += e.deltaTime;
    const double fixed = e.fixedDeltaTime;
    // Whole fixed steps are taken and the rest waits for the next frame: 0.05 in the accumulator
    // with steps of 0.02 gives two steps and leaves 0.01. The slack admits a step that rounding
    // left just short, and the test on fixed keeps a zero step from looping forever.
    while (fixed > 0.0 && e.accumulator + 1e-7 >= fixed) {
        e.accumulator -= fixed;
        e.inFixedStep = true;
        e.fixedTime += fixed;
        const std::size_t n = e.live.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = e.live[i];
            if (c != nullptr && c->m_Started && !c->destroyRequested() && c->isActiveAndEnabled()) {
                c->FixedUpdate();
            }
        }
        e.physics->step(e.fixedDeltaTime, e.hierarchyVersion);
        e.routines.pollFixed();
        e.inFixedStep = false;
    }
    if (e.accumulator < 0.0) {
        e.accumulator = 0.0;
    }
    // 4. starts of objects made during physics
    e.runPendingStarts();
    // 5. updates
    {
        const std::size_t n = e.live.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = e.live[i];
            // A component that has not had its Start, such as one enabled earlier in this loop, is
            // passed over until runPendingStarts has reached it.
            if (c != nullptr && c->m_Started && !c->destroyRequested() && c->isActiveAndEnabled()) {
                c->Update();
            }
        }
    }
    // 6. timed calls, routines
    e.runTimers();
    e.routines.pollFrame();
    // 7. tweens
    e.tweens.update(e.deltaTime, e.unscaledDeltaTime);
    // 8. late updates
    {
        const std::size_t n = e.live.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = e.live[i];
            if (c != nullptr && c->m_Started && !c->destroyRequested() && c->isActiveAndEnabled()) {
                c->LateUpdate();
            }
        }
    }
    // 9. render
    if (m_RenderHook) {
        m_RenderHook();
    }
    // 10. end of frame
    e.routines.pollEndOfFrame();
    // 11. destruction, scenes
    for (std::size_t i = 0; i < e.delayedDestroys.size();) {
        EngineState::DelayedDestroy& d = e.delayedDestroys[i];
        if (e.time + kDueSlack >= d.due) {
            // Both pointers are read before the erase, which invalidates d. If the target has
            // already gone both are null and the entry is just dropped; i stays put because the
            // next entry moves into its place.
            GameObject* object = d.object.get();
            Component* component = d.component.get();
            e.delayedDestroys.erase(e.delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            if (object != nullptr) {
                e.requestDestroy(object);
            } else if (component != nullptr) {
                e.requestDestroy(component);
            }
        } else {
            ++i;
        }
    }
    e.processDestroys();
    e.processSceneOps();
    e.processDestroys();
    e.compact();
    // 12. keep the frame's progress
    if (m_CommitStore) {
        KeyValueStore::shared().commit();
    }
    e.inFrame = false;
}

void Engine::postToMainThread(std::function<void()> work) {
    std::lock_guard lock(m_Impl->postedMutex);
    m_Impl->posted.push_back(std::move(work));
}

void Engine::applicationPause(bool paused) {
    EngineState& e = *m_Impl;
    const std::size_t n = e.live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = e.live[i];
        // Unlike the update loops this does not ask for m_Started, so a component can hear of a
        // pause before its Start.
        if (c != nullptr && !c->destroyRequested() && c->isActiveAndEnabled()) {
            c->OnApplicationPause(paused);
        }
    }
    if (paused) {
        KeyValueStore::shared().save();
    }
}

void Engine::applicationQuit() {
    EngineState& e = *m_Impl;
    const std::size_t n = e.live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = e.live[i];
        if (c != nullptr && !c->destroyRequested() && c->isActiveAndEnabled()) {
            c->OnApplicationQuit();
        }
    }
    KeyValueStore::shared().save();
}

std::size_t Engine::objectCount() const {
    return m_Impl->objects.size();
}

// ---------------------------------------------------------------- frame phases

void EngineState::drainPosted() {
    {
        std::lock_guard lock(postedMutex);
        if (posted.empty()) {
            return;
        }
        postedRunning.swap(posted);
    }
    // The lock is released by now, so work may post more work without deadlocking; that lands in
    // posted and runs next frame.
    for (auto& work : postedRunning) {
        if (work) {
            work();
        }
    }
    postedRunning.clear();
}

// Components that must wait are moved down in place, which works because write never passes i.
// From a list of sleeping A, ready B and a null, A stays at index 0, B starts, and the list
// shrinks to one.
void EngineState::runPendingStarts() {
    std::size_t write = 0;
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (c == nullptr || c->destroyRequested() || c->m_Started) {
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            pendingStart[write++] = c; // waits until it is enabled and active
            continue;
        }
        c->m_Started = true;
        c->Start();
    }
    // Starts may have added components; those past the old end were handled in the loop too.
    pendingStart.resize(write);
}

void EngineState::compact() {
    if (liveHasHoles) {
        live.erase(std::remove(live.begin(), live.end(), nullptr), live.end());
        liveHasHoles = false;
    }
    routines.compact();
}

// ---------------------------------------------------------------- teardown

void EngineState::teardownEverything() {
    // Contacts that end as the objects go are told to nobody.
    physics->beginTeardown();
    routines.clear();
    tweens.clear();
    timers.clear();
    sceneOps.clear();
    delayedDestroys.clear();
    // Every root of every scene, with hooks, so registries and singletons unregister.
    std::vector<Scene*> all;
    // Plain pointers are copied first because unloading may change the scenes list while the loop
    // below runs.
    for (auto& s : scenes) {
        all.push_back(s.get());
    }
    if (dontDestroyScene) {
        all.push_back(dontDestroyScene.get());
    }
    for (Scene* s : all) {
        unloadSceneNow(s);
    }
    processDestroys();
    // Objects without a scene should not exist; delete whatever is left without hooks.
    objects.clear();
    live.clear();
    pendingStart.clear();
    scenes.clear();
    dontDestroyScene.reset();
    activeScene = nullptr;
    // Cleared a second time because hooks that ran during the unloading may have added new
    // entries.
    routines.clear();
    tweens.clear();
    timers.clear();
    physics = std::make_unique<PhysicsWorld>();
}

} // namespace roadlet::engine
