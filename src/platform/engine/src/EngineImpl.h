#pragma once
// The engine's private state, shared by the engine's own source files.

#include "PhysicsWorld.h"
#include "RoutineScheduler.h"
#include "TimerEntry.h"
#include "TweenManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace roadlet::engine {

// Frame times are floats, so a sum of them rarely hits a due time exactly; anything due within this
// many seconds of now counts as due.
inline constexpr double kDueSlack = 1e-5;

struct SceneRecord {
    SceneManager::Builder builder;
    float loadSeconds = 0.25f;
    int buildIndex = -1;
};

struct PendingSceneOp {
    enum class Kind { Load, LoadAsync, UnloadAsync } kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
    Scene* scene = nullptr;       // built but not yet activated (asynchronous loads)
    std::uint64_t startFrame = 0; // loading begins the frame after the request
    double startedAt = -1.0;      // unscaled time loading began
};

struct EngineState {
    // The current engine's state.
    static EngineState& current();

    // Counts every change to what could lie under the pointer: objects created, switched on or off
    // or asked to be destroyed, components attached, enabled or disabled, objects moved to another
    // parent or sibling place. The event system hit-tests a resting pointer again only after it moved.
    std::uint64_t hierarchyVersion = 0;

    // ---- time
    std::unique_ptr<FrameClock> clock;
    double lastClock = -1.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    double accumulator = 0.0;
    std::uint64_t frameCount = 0;
    bool inFrame = false;
    bool inFixedStep = false;
    int targetFrameRate = -1;

    // ---- physics (before the objects, so that colliders still find it while objects go)
    std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>();

    // ---- objects
    std::vector<std::unique_ptr<GameObject>> objects;
    // Behaviours that are awake, in wake order; a destroyed one leaves a null until compaction.
    std::vector<Component*> live;
    bool liveHasHoles = false;
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    struct DelayedDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double due = 0.0;
    };
    std::vector<DelayedDestroy> delayedDestroys;

    // ---- timed calls
    std::vector<std::unique_ptr<TimerEntry>> timers;

    // ---- routines and tweens
    RoutineScheduler routines;
    TweenManager tweens;

    // ---- scenes
    std::map<std::string, SceneRecord, std::less<>> registeredScenes;
    std::vector<std::unique_ptr<Scene>> scenes; // loaded or loading, in load order
    std::unique_ptr<Scene> dontDestroyScene;
    Scene* activeScene = nullptr;
    Scene* buildingScene = nullptr;
    std::vector<PendingSceneOp> sceneOps;

    // ---- work from other threads
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> postedRunning;

    // object life
    GameObject* createObject(std::string_view name, bool ui, Transform* parent, bool active = true);
    void registerObject(std::unique_ptr<GameObject> object);
    Scene* sceneForNewRoot();
    void refreshActive(GameObject* object);
    // The objects whose activity one refresh changed, in order: the first few in place (on the
    // caller's stack), so that switching an object and its children on or off allocates nothing.
    struct ActivityChanges {
        static constexpr std::size_t kInPlace = 16;
        Handle<GameObject> first[kInPlace];
        std::vector<Handle<GameObject>> more;
        std::size_t count = 0;
        void add(GameObject* object) {
            if (count < kInPlace) {
                first[count] = object;
            } else {
                more.emplace_back(object);
            }
            ++count;
        }
        GameObject* at(std::size_t i) const { return (i < kInPlace ? first[i] : more[i - kInPlace]).get(); }
    };
    void collectActivity(GameObject* object, ActivityChanges& changed);
    void wake(Component* component);
    void attachComponent(GameObject* object, std::unique_ptr<Component> component);
    static void markTree(GameObject* object);
    void requestDestroy(GameObject* object);
    void requestDestroy(Component* component);
    void processDestroys();
    void teardownTree(GameObject* object);
    void finalDelete(GameObject* object);
    void teardownComponent(Component* component, bool removeFromObject);
    void forgetComponent(Component* component);

    // frame phases
    void runPendingStarts();
    void runTimers();
    void drainPosted();
    void compact();

    // scenes
    Scene* buildScene(std::string_view name, bool awake);
    void activateScene(Scene* scene);
    void unloadSceneNow(Scene* scene);
    void applySceneLoad(const PendingSceneOp& op);
    void processSceneOps();

    void teardownEverything();
};

inline EngineState& EngineState::current() {
    return Engine::current().impl();
}

} // namespace roadlet::engine
