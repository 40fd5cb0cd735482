#pragma once
// Scenes: named sets of root objects, built by registered builder functions.
//
//   loadScene(name, Single)    at the end of the frame, unload every loaded scene (objects marked to
//                              survive scene loads stay) and build the named one, which becomes active
//   loadScene(name, Additive)  at the end of the frame, build the scene beside the loaded ones
//   loadSceneAsync(...)        the same spread over frames: progress rises to 0.9 while "loading",
//                              the scene's objects are then built but stay asleep; while
//                              allowSceneActivation is false the operation waits at 0.9, once it is
//                              true the objects wake (Awake, OnEnable), progress is 1 and the
//                              operation is done (its completion callbacks run)
//   unloadSceneAsync(name)     at the end of the frame, every object of the scene is torn down
//                              (OnDisable, OnDestroy) and the scene is gone
//   loadSceneNow(name, mode)   between frames only (the first scene of a run): the same as
//                              loadScene, applied at once, so the first frame already runs it
//
// Objects created while no scene exists go into a scene named "Untitled" that is made on demand.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

class GameObject;
struct EngineState;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    int buildIndex() const { return m_BuildIndex; }
    const std::vector<GameObject*>& rootObjects() const { return m_Roots; }
    std::size_t rootCount() const { return m_Roots.size(); }

private:
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend struct EngineState;
    std::string m_Name;
    int m_BuildIndex = -1;
    bool m_Loaded = false; // objects awake
    bool m_DontDestroyOnLoad = false;
    std::vector<GameObject*> m_Roots;
};

class AsyncOperation {
public:
    float progress() const { return m_Progress; }
    bool isDone() const { return m_Done; }
    bool allowSceneActivation() const { return m_AllowActivation; }
    void setAllowSceneActivation(bool allow) { m_AllowActivation = allow; }
    // Runs once when the operation is done (at once if it already is).
    void onCompleted(std::function<void(AsyncOperation&)> callback);
    const std::string& sceneName() const { return m_SceneName; }

private:
    friend class SceneManager;
    friend struct EngineState;
    std::string m_SceneName;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_AllowActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> m_Completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers how to build a scene; `loadSeconds` is how long an asynchronous load takes to reach
    // 0.9 (in unscaled time), so loading screens have something to show.
    static void registerScene(std::string_view name, Builder builder, float loadSeconds = 0.25f);
    static bool hasScene(std::string_view name);
    // The registered scenes' names, in registration (build) order.
    static std::vector<std::string> sceneNamesInBuildSettings();
    // Registered scenes (the game's build list).
    static int sceneCountInBuildSettings();
    // Loaded scenes.
    static int sceneCount();
    static Scene* getSceneAt(int index);
    static Scene* getSceneByName(std::string_view name);
    static Scene* activeScene();
    static bool setActiveScene(Scene* scene);

    // Unknown names log an error and do nothing (null for the asynchronous forms).
    static void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // False (logged) for an unknown name or when called while a frame runs.
    static bool loadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(std::string_view name);
    // Moves a root object into another loaded scene.
    static void moveGameObjectToScene(GameObject* object, Scene* scene);
};

} // namespace roadlet::engine
