/*
 * Drives a held-back scene load from a progress bar. Start leads to StartLoad, after a second's
 * wait in debug, and the loader's reports then set m_SliderTarget while Update eases the bar after
 * it. Once the bar is nearly full, Update allows activation, which leads to LoadDone, where the
 * scenes change places.
 */
#include "core/MSceneLoad.h"

#include "core/MApp.h"
#include "core/MSceneManager.h"
#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace roadlet {

void MSceneLoad::Awake() {
    MComponent::Awake();
    m_StartLoading = false;
    if (engine::Scene* scene = engine::SceneManager::activeScene()) {
        // Taken while the start-up scene is still the active one; LoadDone unloads by this name
        // after the active scene has changed.
        m_FlashSceneName = scene->name();
    }
    if (m_Version != nullptr) {
        m_Version->text.clear();
    }
}

void MSceneLoad::Start() {
    if (m_Bar != nullptr) {
        m_Bar->setValue(0.0f);
    }
    m_Async = nullptr;
    m_SliderTarget = 0.0f;
    bool debug = MApp::debug();
    if (m_Version != nullptr) {
        m_Version->text = engine::Application::version() + (debug ? "[DEBUG]" : "");
    }
    if (debug) {
        Invoke("StartLoad", 1.0f, [this] { StartLoad(); });
    } else {
        StartLoad();
    }
}

void MSceneLoad::StartLoad() {
    MSceneManager* loader = MSceneManager::Instance();
    // Removing first keeps a repeated StartLoad from listening twice. Adding after Load misses
    // nothing, as the asynchronous load waits a frame before it reports.
    loader->onProgressChanged.remove(this);
    loader->Load(m_GameSceneName, engine::LoadSceneMode::Additive, true);
    loader->onProgressChanged.add([this](engine::AsyncOperation& async) { OnProgressChanged(async); }, this);
}

void MSceneLoad::OnProgressChanged(engine::AsyncOperation& async) {
    m_StartLoading = true;
    m_SliderTarget = async.progress();
    if (async.progress() >= 0.9f) {
        // Loaded, waiting to be let in: fill up, then activate.
        m_Async = MSceneManager::Instance()->m_Async;
        m_SliderTarget = 1.0f;
        if (m_Async) {
            m_Async->onCompleted([this](engine::AsyncOperation& done) { LoadDone(done); });
        }
        // Ends the reports; a further one at 0.9 or above would register LoadDone again.
        MSceneManager::Instance()->RemoveLowFPSCoroutine();
    }
}

void MSceneLoad::Update() {
    if (!m_StartLoading || m_Bar == nullptr) {
        return;
    }
    // Covers a share of the remaining gap: at 0.5 with target 1, a frame of 0.1 s gives 0.55. The
    // moves keep shrinking, hence the cut-off at 0.98, which targets below 0.9 cannot reach.
    m_Bar->setValue(engine::Mathf::lerp(m_Bar->value(), m_SliderTarget, engine::Time::unscaledDeltaTime()));
    if (m_Bar->value() >= 0.98f) {
        m_Bar->setValue(1.0f);
        m_StartLoading = false;
        if (m_Async) {
            m_Async->setAllowSceneActivation(true);
        }
    }
}

void MSceneLoad::LoadDone(engine::AsyncOperation& /*async*/) {
    engine::Scene* scene = engine::SceneManager::getSceneByName(m_GameSceneName);
    if (scene == nullptr) {
        Trace::LogError("the loaded scene " + m_GameSceneName + " is missing");
        m_Async = nullptr;
        return;
    }
    for (auto it = m_PassToNextSceneGOs.rbegin(); it != m_PassToNextSceneGOs.rend(); ++it) {
        engine::SceneManager::moveGameObjectToScene(*it, scene);
    }
    OnProgressDone(*scene);
    engine::SceneManager::setActiveScene(scene);
    // An equal name would unload the scene that was just loaded.
    if (!m_FlashSceneName.empty() && m_FlashSceneName != m_GameSceneName) {
        engine::SceneManager::unloadSceneAsync(m_FlashSceneName);
    }
    m_Async = nullptr;
}

void MSceneLoad::OnDestroy() {
    // Without making a loader just to say goodbye to it.
    if (MSceneManager* loader = MSingleton<MSceneManager>::GetSingleton(false, true, false)) {
        loader->onProgressChanged.remove(this);
    }
    MComponent::OnDestroy();
}

} // namespace roadlet
