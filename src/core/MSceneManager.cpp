#include "core/MSceneManager.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace roadlet {

void MSceneManager::Load(const std::string& sceneName, engine::LoadSceneMode mode, bool isAsync) {
    if (m_IsLoading) {
        Trace::LogWarning("正在加载场景，不能加载新的场景");
        return;
    }
    m_LoadSceneName = sceneName;
    m_LoadMode = mode;
    m_IsLoading = true;
    if (!isAsync) {
        engine::SceneManager::loadScene(sceneName, mode);
        // The switch happens at the end of this frame; nothing is left to wait for, so the loader
        // is free again (otherwise no later Load could ever run).
        m_IsLoading = false;
        return;
    }
    StartCoroutine(startAsync());
}

engine::Routine MSceneManager::startAsync() {
    co_await engine::NextFrame{};
    m_Async = engine::SceneManager::loadSceneAsync(m_LoadSceneName, m_LoadMode);
    if (m_Async) {
        m_Async->setAllowSceneActivation(false);
    }
    m_LowFPSRate = 1.0f / static_cast<float>(m_LowFPS > 0 ? m_LowFPS : 30);
    m_TimingTag = "LowFPSCoroutine";
    engine::Routines::start(reportProgress(), this, m_TimingTag);
}

engine::Routine MSceneManager::reportProgress() {
    while (m_Async) {
        onProgressChanged.invoke(*m_Async);
        co_await engine::WaitForSecondsRealtime{m_LowFPSRate};
    }
    // No operation (the scene could not be loaded): stop and free the loader.
    m_IsLoading = false;
}

void MSceneManager::RemoveLowFPSCoroutine() {
    engine::Routines::stopTag(m_TimingTag);
    m_IsLoading = false;
}

void MSceneManager::Awake() {
    MSingletonComponent<MSceneManager>::Awake();
    if (gameObject()->transform().parent() == nullptr) {
        engine::GameObject::dontDestroyOnLoad(gameObject());
    }
}

void MSceneManager::OnDestroy() {
    engine::Routines::stopTag(m_TimingTag);
    MSingletonComponent<MSceneManager>::OnDestroy();
}

} // namespace roadlet
