#pragma once
// The scene loader. Load() switches scenes at once or asynchronously; an asynchronous load holds
// the new scene back at 90 % (until someone, normally the loading screen MSceneLoad, allows it to
// activate) and reports its progress through onProgressChanged every 1/30 s meanwhile. The loader
// survives scene loads: the scene it replaces must not take a load in progress with it.

#include "core/Event.h"
#include "core/MSingleton.h"
#include "engine/Scene.h"

#include <memory>
#include <string>

namespace roadlet {

class MSceneManager : public MSingletonComponent<MSceneManager> {
public:
    int m_LowFPS = 30;
    Event<engine::AsyncOperation&> onProgressChanged;
    std::shared_ptr<engine::AsyncOperation> m_Async;
    std::string m_LoadSceneName;
    engine::LoadSceneMode m_LoadMode = engine::LoadSceneMode::Single;
    float m_LowFPSRate = 1.0f / 30.0f;
    bool m_IsLoading = false;
    std::string m_TimingTag = "LowFPSCoroutine";

    static int sceneCount() { return engine::SceneManager::sceneCount(); }
    static int sceneCountInBuildSettings() { return engine::SceneManager::sceneCountInBuildSettings(); }

    void Load(const std::string& sceneName, engine::LoadSceneMode mode, bool isAsync);
    // Ends the progress reports and frees the loader for the next load.
    void RemoveLowFPSCoroutine();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine startAsync();
    engine::Routine reportProgress();
};

} // namespace roadlet
