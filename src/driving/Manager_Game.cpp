/*
 * Runs the life of the driving mode. OnStartGame serves both the first start and a replay: it
 * pauses, has the level and the camera prepare the attempt, and lets startRoutine resume after the
 * frame ends. Pausing goes through setPause, which passes the change on to Manager_Level, where
 * the time scale is kept.
 */
#include "driving/Manager_Game.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoInterstitialAd.h"
#include "core/Trace.h"
#include "driving/Gloable.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Level.h"
#include "driving/Manager_Scene.h"
#include "driving/Manager_Touch.h"
#include "driving/SkyCamera.h"
#include "state/G.h"

namespace roadlet {

Manager_Game* Manager_Game::live() {
    return Companion::GetSingleton(false, true, false);
}

const Value& Manager_Game::currentValue() {
    // A static record, so the returned reference stays valid when no game is live.
    static const Value defaults;
    Manager_Game* game = live();
    return game != nullptr ? game->m_Value : defaults;
}

void Manager_Game::Awake() {
    MSingletonComponent<Manager_Game>::Awake();
    m_LevelManager = Manager_Level::Instance();
    m_CameraManager = Manager_Camera::Instance();
    m_TouchManager = Manager_Touch::Instance();
    prepareToStart = false;
}

void Manager_Game::OnStartGame() {
    if (TarvoInterstitialAd* interstitial = TarvoAds::interstitialAd()) {
        interstitial->Prepare(false);
    }
    prepareToStart = true;
    // On a replay this freezes time while the level is rebuilt. On the first start m_Pause is
    // already true, so the call returns at once.
    setPause(true);
    if (Manager_Level* level = Manager_Level::Instance()) {
        level->OnInit();
    }
    if (Manager_Camera* camera = Manager_Camera::Instance()) {
        camera->OnInit();
    }
    Gloable::reviveTime = 0.0f;
    Gloable::hasRevived = false;
    StartCoroutine(startRoutine(), "start");
}

engine::Routine Manager_Game::startRoutine() {
    Trace::Log("---- Game start ----");
    co_await engine::EndOfFrame{};
    setPause(false);
    if (G::fristEnterGame()) {
        G::setFristEnterGame(false);
    }
}

void Manager_Game::setPause(bool value) {
    // A repeated pause must not reach the level: it would record the time scale of 0 as the one to
    // return to.
    if (value == m_Pause) {
        return;
    }
    m_Pause = value;
    if (Manager_Level* level = Manager_Level::live()) {
        level->setPause(value);
    }
}

void Manager_Game::OnQuitGame() {
    SkyCamera::Unload();
    // Uses live() and not Instance(), so that quitting does not create a manager just to destroy
    // it.
    if (Manager_Level* level = Manager_Level::live()) {
        engine::GameObject::destroy(level->gameObject());
    }
    if (Manager_Touch* touch = Manager_Touch::live()) {
        engine::GameObject::destroy(touch->gameObject());
    }
    engine::GameObject::destroy(gameObject());
    if (Manager_Scene* scenes = Manager_Scene::Instance()) {
        scenes->ChangeScene(SceneType::merge);
    }
}

} // namespace roadlet
