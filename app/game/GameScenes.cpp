#include "GameScenes.h"

#include "SceneContext.h"
#include "engine/Scene.h"

namespace roadlet::app {

void addGameScene(GameApp& app, const std::string& name, SceneBuilder builder, float loadSeconds) {
    engine::SceneManager::registerScene(
        name,
        [&app, builder = std::move(builder)](engine::Scene& scene) {
            SceneContext context(scene, app);
            builder(context);
        },
        loadSeconds);
}

void registerGameScenes(GameApp& app) {
    addGameScene(app, kStartScene, buildStartScene);
    // The garage builds its board, pools and templates: a moment of loading to show on the bar.
    addGameScene(app, kMenuScene, buildMenuScene, 0.5f);
    addGameScene(app, kDemoScene, buildDemoScene);
    // The level's path and scenery are loaded when the attempt is prepared, not with the scene.
    addGameScene(app, kRoadletScene, buildRoadletScene, 0.3f);
}

} // namespace roadlet::app
