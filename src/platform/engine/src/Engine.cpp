#include "engine/Engine.h"

#include "EngineImpl.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

#include <algorithm>
#include <chrono>

namespace roadlet::engine {
namespace {

// Intentionally never deleted at process exit: components may refer to other statics that are
// already gone by then. Tests replace it with resetForTests(), which tears everything down properly.
Engine* g_Engine = nullptr;

} // namespace

// ---------------------------------------------------------------- engine

Engine::Engine() : m_Impl(std::make_unique<EngineState>()) {
    m_Impl->clock = std::make_unique<SteadyFrameClock>();
}

Engine::~Engine() {
    m_Impl->teardownEverything();
}

Engine& Engine::current() {
    if (g_Engine == nullptr) {
        g_Engine = new Engine();
    }
    return *g_Engine;
}

void Engine::resetForTests() {
    Engine* old = g_Engine;
    g_Engine = nullptr;
    if (old != nullptr) {
        // Teardown hooks may still ask for the engine: keep the old one current while it goes.
        g_Engine = old;
        old->m_Impl->teardownEverything();
        g_Engine = nullptr;
        delete old;
    }
    g_Engine = new Engine();
}

void Engine::setFrameClock(std::unique_ptr<FrameClock> clock) {
    m_Impl->clock = clock ? std::move(clock) : std::make_unique<SteadyFrameClock>();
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
        if (m_PhysicsHook) {
            m_PhysicsHook(e.fixedDeltaTime);
        }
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

TweenManager& Engine::tweens() {
    return m_Impl->tweens;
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
    for (auto& work : postedRunning) {
        if (work) {
            work();
        }
    }
    postedRunning.clear();
}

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

void EngineState::runTimers() {
    const std::size_t n = timers.size();
    bool anyDead = false;
    for (std::size_t i = 0; i < n; ++i) {
        TimerEntry* t = timers[i].get();
        if (t->dead) {
            anyDead = true;
            continue;
        }
        if (t->owner->destroyRequested()) {
            t->dead = true;
            anyDead = true;
            continue;
        }
        if (time + kDueSlack < t->due) {
            continue;
        }
        if (!t->repeat) {
            t->dead = true;
            anyDead = true;
            if (t->fn) {
                t->fn();
            }
            continue;
        }
        // Repeating: catch up with the calls that fell due this frame, at most once a frame for a
        // rate of zero.
        int guard = 0;
        while (!t->dead && time + kDueSlack >= t->due && guard++ < 1000) {
            t->due = t->interval > 0.0f ? t->due + t->interval : time + 1e-9;
            if (t->fn) {
                t->fn();
            }
            if (t->interval <= 0.0f) {
                break;
            }
        }
        anyDead = anyDead || t->dead;
    }
    if (anyDead) {
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }),
                     timers.end());
    }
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
    routines.clear();
    tweens.clear();
    timers.clear();
    sceneOps.clear();
    delayedDestroys.clear();
    // Every root of every scene, with hooks, so registries and singletons unregister.
    std::vector<Scene*> all;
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
    routines.clear();
    tweens.clear();
    timers.clear();
}

// ---------------------------------------------------------------- time

namespace {
EngineState& state() {
    return Engine::current().impl();
}
} // namespace

float Time::deltaTime() {
    const auto& e = state();
    return e.inFixedStep ? e.fixedDeltaTime : e.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    state().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f;
}
float Time::fixedUnscaledDeltaTime() {
    const auto& e = state();
    return e.timeScale > 0.0f ? e.fixedDeltaTime / e.timeScale : e.fixedDeltaTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    state().timeScale = scale > 0.0f ? scale : 0.0f;
}
float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}
void Time::setMaximumDeltaTime(float seconds) {
    state().maximumDeltaTime = seconds > 0.0f ? seconds : 0.0f;
}
double Time::time() {
    const auto& e = state();
    return e.inFixedStep ? e.fixedTime : e.time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
double Time::fixedTime() {
    return state().fixedTime;
}
double Time::realtimeSinceStartup() {
    return state().realtime;
}
std::uint64_t Time::frameCount() {
    return state().frameCount;
}
bool Time::inFixedTimeStep() {
    return state().inFixedStep;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}

double SteadyFrameClock::seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace roadlet::engine
