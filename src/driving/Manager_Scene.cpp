/*
 * Moves the program between the garage and the driving mode. Going in starts a coroutine that
 * loads the driving scene; when that is done, it hides the garage layer and either runs the
 * caller's callback or calls StartGame. Going back is handled inside ChangeScene itself, which
 * shows the garage, pauses the level, requests the unload and resets the time scale.
 * m_SwitchingToGame covers the loading and isGameScene the time from StartGame on, so one of them
 * guards the entry at each stage.
 */
#include "driving/Manager_Scene.h"

#include "core/Trace.h"
#include "driving/BlackBg.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Merge_Layer.h"
#include "driving/SkyCamera.h"
#include "driving/UIStartDeliver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "garage/Menu.h"

#include <memory>

namespace roadlet {

Manager_Scene* Manager_Scene::live() {
    return Companion::GetSingleton(false, true, false);
}

// A callback replaces the call to StartGame, so it has to call StartGame itself, as the one in
// EnterGameFromGarage does. Otherwise isGameScene stays false and the driving scene is not made
// the active one.
void Manager_Scene::ChangeScene(SceneType type, std::function<void()> callback) {
    if (type == SceneType::game) {
        // A second tap of the play button while the driving mode loads or plays changes nothing: one
        // driving scene at a time.
        if (m_SwitchingToGame || isGameScene) {
            engine::logWarning("already on the way into the driving mode");
            return;
        }
        m_SwitchingToGame = true;
        StartCoroutine(loadingRoutine([this, callback = std::move(callback)] {
                           m_SwitchingToGame = false;
                           if (Merge_Layer* garage = Merge_Layer::Instance()) {
                               garage->setActive(false);
                           }
                           if (callback) {
                               callback();
                           } else {
                               StartGame();
                           }
                       }),
                       "loading");
        return;
    }
    isGameScene = false;
    if (Manager_Camera* camera = Manager_Camera::live()) {
        camera->FadeExit();
    }
    if (Merge_Layer* garage = Merge_Layer::Instance()) {
        garage->setActive(true);
    }
    if (Manager_Level* level = Manager_Level::live()) {
        level->setPause(true);
    }
    engine::SceneManager::unloadSceneAsync(m_GameSceneName);
    engine::SceneManager::setActiveScene(engine::SceneManager::getSceneByName(kMergeSceneName));
    // The option panel's home button leads here while the game is still paused; without this the
    // garage would inherit that time scale.
    engine::Time::setTimeScale(1.0f);
    // Back in the garage: the time away is paid and the automatic merge goes on where it left off.
    if (Menu* garage = Menu::instance) {
        garage->OpenOffLineGoldincome();
        garage->CheckAuto();
    }
}

void Manager_Scene::EnterGameFromGarage() {
    Manager_Scene* scenes = live();
    if (scenes == nullptr) {
        engine::GameObject* holder = engine::GameObject::create("Manager_Scene");
        // It lives with the garage: the start-up scene that may still be the active one goes away.
        if (Menu* garage = Menu::instance) {
            if (engine::Scene* scene = garage->gameObject()->scene()) {
                engine::SceneManager::moveGameObjectToScene(holder, scene);
            }
        }
        scenes = holder->addComponent<Manager_Scene>();
    }
    scenes->ChangeScene(SceneType::game, [scenes] {
        if (BlackBg* cover = BlackBg::Instance) {
            engine::GameObject::destroy(cover->gameObject());
            Trace::Log("移除背景图");
        }
        Trace::Log("执行完毕");
        scenes->StartGame();
        // The sky view hangs under the driving scene's camera, which exists from here on.
        SkyCamera::GetInstance();
        if (UIStartDeliver* cartoon = UIStartDeliver::Companion::GetSingleton(false, true, false)) {
            cartoon->Hide();
        }
    });
}

// Checks the load once per frame and calls done once it has finished. If the load cannot be
// started, just the flag is cleared: done is not called, the garage stays visible and a later tap
// can try again.
engine::Routine Manager_Scene::loadingRoutine(std::function<void()> done) {
    std::shared_ptr<engine::AsyncOperation> loading =
        engine::SceneManager::loadSceneAsync(m_GameSceneName, engine::LoadSceneMode::Additive);
    if (!loading) {
        m_SwitchingToGame = false;
        co_return;
    }
    loading->setAllowSceneActivation(false);
    while (true) {
        if (loading->isDone()) {
            done();
            co_return;
        }
        // Activation is held back until the load reaches 0.9: at 0.5 the routine just waits
        // another frame, at 0.9 it lets the scene activate, and a later pass finds isDone true.
        if (loading->progress() >= 0.9f) {
            loading->setAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
}

void Manager_Scene::StartGame() {
    // The driving scene becomes active before the game starts, so that it is the current one when
    // OnStartGame runs.
    engine::SceneManager::setActiveScene(engine::SceneManager::getSceneByName(m_GameSceneName));
    isGameScene = true;
    if (Manager_Camera* camera = Manager_Camera::Instance()) {
        camera->FadeIn();
    }
    if (Manager_Game* game = Manager_Game::Instance()) {
        game->OnStartGame();
    }
}

} // namespace roadlet
