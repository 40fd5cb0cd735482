#pragma once
// The loading screen of the start-up scene: loads the game scene in the background, fills its bar
// towards the load progress, lets the scene wake once the bar shows 98 %, carries chosen objects
// over into the new scene and unloads the start-up scene.

#include "core/MComponent.h"
#include "engine/Scene.h"
#include "engine/UI.h"

#include <memory>
#include <string>
#include <vector>

namespace roadlet {

class MSceneLoad : public MComponent {
public:
    std::string m_GameSceneName = "Game";
    engine::FillBar* m_Bar = nullptr;
    engine::Text* m_Version = nullptr;
    std::vector<engine::GameObject*> m_PassToNextSceneGOs;
    std::shared_ptr<engine::AsyncOperation> m_Async;
    std::string m_FlashSceneName;
    bool m_StartLoading = false;
    float m_SliderTarget = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnProgressChanged(engine::AsyncOperation& async);

protected:
    // Runs once the new scene is in place, before it becomes the active scene.
    virtual void OnProgressDone(engine::Scene& /*scene*/) {}

private:
    void StartLoad();
    void LoadDone(engine::AsyncOperation& async);
};

} // namespace roadlet
