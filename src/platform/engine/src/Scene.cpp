/*
 * Keeps a registry of scene builders and queues the loads and unloads requested through
 * SceneManager. processSceneOps works through that queue: a load runs the builder on a scene not
 * yet marked loaded, and activateScene then marks it loaded and wakes its roots, while an unload
 * tears the roots down and drops the scene. loadSceneNow takes the same path at once, outside a
 * frame. An async load may hold between build and activation until the caller allows it, and its
 * AsyncOperation reports progress and completion.
 */
#include "engine/Scene.h"

#include "EngineImpl.h"
#include "engine/Log.h"

#include <algorithm>

namespace roadlet::engine {
namespace {
EngineState& state() {
    return Engine::current().impl();
}

// Sets the end state before the callbacks run, so one that asks the operation sees it done. The
// list is swapped out first; a callback that calls onCompleted again has its function run at once,
// and the list being walked does not change.
void complete(AsyncOperation& op, float& progress, bool& done,
              std::vector<std::function<void(AsyncOperation&)>>& callbacks) {
    progress = 1.0f;
    done = true;
    std::vector<std::function<void(AsyncOperation&)>> run;
    run.swap(callbacks);
    for (auto& callback : run) {
        if (callback) {
            callback(op);
        }
    }
}
} // namespace

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (m_Done) {
        callback(*this);
    } else {
        m_Completed.push_back(std::move(callback));
    }
}

// ---------------------------------------------------------------- registry and queries

void SceneManager::registerScene(std::string_view name, Builder builder, float loadSeconds) {
    EngineState& e = state();
    auto it = e.registeredScenes.find(name);
    // A scene registered again keeps its build index; a new one gets the current count, so three
    // scenes are numbered 0, 1 and 2. A negative load time becomes 0.
    int index =
        it != e.registeredScenes.end() ? it->second.buildIndex : static_cast<int>(e.registeredScenes.size());
    e.registeredScenes.insert_or_assign(std::string(name),
                                        SceneRecord{std::move(builder), std::max(0.0f, loadSeconds), index});
}

bool SceneManager::hasScene(std::string_view name) {
    return state().registeredScenes.contains(name);
}

std::vector<std::string> SceneManager::sceneNamesInBuildSettings() {
    const EngineState& e = state();
    std::vector<std::string> names(e.registeredScenes.size());
    for (const auto& [name, record] : e.registeredScenes) {
        if (record.buildIndex >= 0 && static_cast<std::size_t>(record.buildIndex) < names.size()) {
            names[static_cast<std::size_t>(record.buildIndex)] = name;
        }
    }
    return names;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(state().registeredScenes.size());
}

int SceneManager::sceneCount() {
    const EngineState& e = state();
    return static_cast<int>(
        std::count_if(e.scenes.begin(), e.scenes.end(), [](const auto& s) { return s->m_Loaded; }));
}

Scene* SceneManager::getSceneAt(int index) {
    int i = 0;
    for (auto& s : state().scenes) {
        // i counts loaded scenes only: with A loaded, B still waiting for activation and C loaded,
        // index 1 gives C. A negative or too large index ends in nullptr.
        if (s->m_Loaded && i++ == index) {
            return s.get();
        }
    }
    return nullptr;
}

// Unlike getSceneAt, this also finds a scene that is built but not yet loaded; of several with one
// name, the first in the list wins.
Scene* SceneManager::getSceneByName(std::string_view name) {
    for (auto& s : state().scenes) {
        if (s->m_Name == name) {
            return s.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::activeScene() {
    return state().activeScene;
}

bool SceneManager::setActiveScene(Scene* scene) {
    EngineState& e = state();
    // Looked up before it is followed, so null or a pointer to a scene already gone is refused
    // without being read.
    auto it =
        std::find_if(e.scenes.begin(), e.scenes.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == e.scenes.end() || !scene->m_Loaded) {
        logError("only a loaded scene can become the active scene");
        return false;
    }
    e.activeScene = scene;
    return true;
}

void SceneManager::moveGameObjectToScene(GameObject* object, Scene* scene) {
    if (object == nullptr || scene == nullptr) {
        return;
    }
    if (object->transform().parent() != nullptr) {
        logError("only root objects can move to another scene; \"" + object->name() + "\" has a parent");
        return;
    }
    if (object->m_Scene == scene) {
        return;
    }
    // A root belongs in the list of the one scene its m_Scene names, because unloading tears down
    // whatever m_Roots holds.
    if (object->m_Scene != nullptr) {
        auto& roots = object->m_Scene->m_Roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    object->m_Scene = scene;
    scene->m_Roots.push_back(object);
    state().refreshActive(object);
}

// ---------------------------------------------------------------- loading

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    EngineState& e = state();
    if (!e.registeredScenes.contains(name)) {
        logError("cannot load the scene \"" + std::string(name) + "\": no such scene is registered");
        return;
    }
    PendingSceneOp op;
    op.kind = PendingSceneOp::Kind::Load;
    op.name = name;
    op.mode = mode;
    e.sceneOps.push_back(std::move(op));
}

bool SceneManager::loadSceneNow(std::string_view name, LoadSceneMode mode) {
    EngineState& e = state();
    if (!e.registeredScenes.contains(name)) {
        logError("cannot load the scene \"" + std::string(name) + "\": no such scene is registered");
        return false;
    }
    // A Single load tears objects down, and a running frame may still be walking over them.
    if (e.inFrame) {
        logError("the scene \"" + std::string(name) + "\" cannot be loaded at once while a frame runs");
        return false;
    }
    PendingSceneOp op;
    op.kind = PendingSceneOp::Kind::Load;
    op.name = name;
    op.mode = mode;
    e.applySceneLoad(op);
    // Objects the scene's wake-up asked to destroy go now, as at the end of a frame.
    e.processDestroys();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    EngineState& e = state();
    if (!e.registeredScenes.contains(name)) {
        logError("cannot load the scene \"" + std::string(name) + "\": no such scene is registered");
        return nullptr;
    }
    PendingSceneOp op;
    op.kind = PendingSceneOp::Kind::LoadAsync;
    op.name = name;
    op.mode = mode;
    op.operation = std::make_shared<AsyncOperation>();
    op.operation->m_SceneName = name;
    op.startFrame = e.frameCount;
    // Copied before op is moved away, so that the caller and the queue share one operation.
    auto result = op.operation;
    e.sceneOps.push_back(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    EngineState& e = state();
    if (getSceneByName(name) == nullptr) {
        logError("cannot unload the scene \"" + std::string(name) + "\": it is not loaded");
        return nullptr;
    }
    PendingSceneOp op;
    op.kind = PendingSceneOp::Kind::UnloadAsync;
    op.name = name;
    op.operation = std::make_shared<AsyncOperation>();
    op.operation->m_SceneName = name;
    auto result = op.operation;
    e.sceneOps.push_back(std::move(op));
    return result;
}

// ---------------------------------------------------------------- engine side

Scene* EngineState::buildScene(std::string_view name, bool awake) {
    auto it = registeredScenes.find(name);
    auto scene = std::make_unique<Scene>();
    scene->m_Name = name;
    scene->m_BuildIndex = it->second.buildIndex;
    scene->m_Loaded = false;
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    // Saved and put back, so that one build nested in another leaves the outer one its
    // buildingScene.
    Scene* previous = buildingScene;
    buildingScene = raw;
    if (it->second.builder) {
        it->second.builder(*raw);
    }
    buildingScene = previous;
    if (awake) {
        activateScene(raw);
    }
    return raw;
}

void EngineState::activateScene(Scene* scene) {
    scene->m_Loaded = true;
    if (activeScene == nullptr) {
        activeScene = scene;
    }
    // The roots as they are now: a root that wakes up may leave the scene (to survive scene loads)
    // or bring new ones, and every one of them must still wake.
    std::vector<Handle<GameObject>> roots(scene->m_Roots.begin(), scene->m_Roots.end());
    // Handles, because waking one root may destroy a later one, which get() then reports as null.
    for (const Handle<GameObject>& root : roots) {
        if (GameObject* object = root.get()) {
            refreshActive(object);
        }
    }
}

void EngineState::unloadSceneNow(Scene* scene) {
    // Tear every root down at once, hooks included.
    while (!scene->m_Roots.empty()) {
        GameObject* root = scene->m_Roots.back();
        markTree(root);
        teardownTree(root);
        finalDelete(root);
    }
    if (scene == dontDestroyScene.get()) {
        return;
    }
    auto it = std::find_if(scenes.begin(), scenes.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes.end()) {
        // gone keeps the Scene alive until activeScene points elsewhere, at the first loaded scene
        // left or at null.
        std::unique_ptr<Scene> gone = std::move(*it);
        scenes.erase(it);
        if (activeScene == scene) {
            activeScene = nullptr;
            for (auto& s : scenes) {
                if (s->m_Loaded) {
                    activeScene = s.get();
                    break;
                }
            }
        }
    }
}

void EngineState::applySceneLoad(const PendingSceneOp& op) {
    if (op.mode == LoadSceneMode::Single) {
        // A copy of the list, since unloadSceneNow erases from scenes. The old scenes go before
        // the new one is built, whereas an async load builds first.
        std::vector<Scene*> old;
        for (auto& s : scenes) {
            old.push_back(s.get());
        }
        for (Scene* s : old) {
            unloadSceneNow(s);
        }
    }
    // A scene that replaces the others is the active one already while its objects wake.
    Scene* scene = buildScene(op.name, false);
    if (op.mode == LoadSceneMode::Single || activeScene == nullptr) {
        activeScene = scene;
    }
    activateScene(scene);
}

void EngineState::processSceneOps() {
    // Operations requested while these run (by Awake of a new scene, say) wait for the next frame.
    std::vector<PendingSceneOp> ops;
    ops.swap(sceneOps);
    std::vector<PendingSceneOp> keep;
    for (PendingSceneOp& op : ops) {
        switch (op.kind) {
        case PendingSceneOp::Kind::Load:
            applySceneLoad(op);
            break;
        case PendingSceneOp::Kind::LoadAsync: {
            AsyncOperation& async = *op.operation;
            if (frameCount <= op.startFrame) {
                keep.push_back(std::move(op)); // loading starts the frame after the request
                break;
            }
            // Negative means not started. The clock begins in the first frame that may load, so
            // the time spent queued before does not count.
            if (op.startedAt < 0.0) {
                op.startedAt = unscaledTime;
            }
            float loadSeconds = registeredScenes.contains(op.name)
                                    ? registeredScenes.find(op.name)->second.loadSeconds
                                    : 0.0f;
            double elapsed = unscaledTime - op.startedAt;
            if (op.scene == nullptr) {
                // Progress runs up to 0.9 with time: with loadSeconds 2 and 0.5 elapsed, fraction
                // is 0.25 and progress 0.225. A load time of 0 gives fraction 1 and builds the
                // scene on this first pass.
                float fraction = loadSeconds > 0.0f ? static_cast<float>(elapsed / loadSeconds) : 1.0f;
                async.m_Progress = std::min(0.9f, 0.9f * fraction);
                if (fraction >= 1.0f) {
                    if (!registeredScenes.contains(op.name)) {
                        logError("the scene \"" + op.name + "\" was unregistered while it loaded");
                        // Completed even though nothing was loaded, so that whoever waits on the
                        // operation is not left hanging.
                        complete(async, async.m_Progress, async.m_Done, async.m_Completed);
                        break;
                    }
                    op.scene = buildScene(op.name, false);
                    async.m_Progress = 0.9f;
                }
            }
            // Until activation is allowed the op is kept with its scene set, so later frames skip
            // the build and progress rests at 0.9.
            if (op.scene != nullptr && async.m_AllowActivation) {
                if (op.mode == LoadSceneMode::Single) {
                    // The new scene is in the list already and must be left out, or it would be
                    // unloaded with the old ones.
                    std::vector<Scene*> old;
                    for (auto& s : scenes) {
                        if (s.get() != op.scene) {
                            old.push_back(s.get());
                        }
                    }
                    for (Scene* s : old) {
                        unloadSceneNow(s);
                    }
                }
                if (op.mode == LoadSceneMode::Single || activeScene == nullptr) {
                    activeScene = op.scene;
                }
                activateScene(op.scene);
                complete(async, async.m_Progress, async.m_Done, async.m_Completed);
                break;
            }
            keep.push_back(std::move(op));
            break;
        }
        case PendingSceneOp::Kind::UnloadAsync: {
            AsyncOperation& async = *op.operation;
            // Looked up again, as the scene may have gone since the request; the operation
            // completes either way.
            if (Scene* scene = SceneManager::getSceneByName(op.name)) {
                unloadSceneNow(scene);
            }
            complete(async, async.m_Progress, async.m_Done, async.m_Completed);
            break;
        }
        }
    }
    // Unfinished ops go ahead of those requested during this pass, so the order of requests holds.
    for (PendingSceneOp& op : sceneOps) {
        keep.push_back(std::move(op));
    }
    sceneOps.swap(keep);
}

} // namespace roadlet::engine
