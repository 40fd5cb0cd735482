#pragma once
// Switches between the garage ("MenuScene") and the driving mode ("RoadletScene"), which is loaded
// on top of the garage and unloaded again on the way back.

#include "core/MSingleton.h"
#include "driving/SceneType.h"
#include "engine/Routine.h"

#include <functional>

namespace roadlet {

class Manager_Scene : public MSingletonComponent<Manager_Scene> {
public:
    static constexpr const char* m_GameSceneName = "RoadletScene";
    static constexpr const char* kMergeSceneName = "MenuScene";

    bool isGameScene = false;

    static Manager_Scene* live();

    void ChangeScene(SceneType type, std::function<void()> callback = {});
    void StartGame();
    // The garage's way into the driving mode (Menu::startGame): loads the driving scene and, once it
    // is there, removes the start-up cover, starts the level under the sky view and hides the start
    // cartoon. Makes the scene switcher when there is none yet.
    static void EnterGameFromGarage();

private:
    engine::Routine loadingRoutine(std::function<void()> done);
    // From the call into the driving mode until its scene is loaded.
    bool m_SwitchingToGame = false;
};

} // namespace roadlet
