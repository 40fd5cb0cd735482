#pragma once
// The game's scenes, each registered with the engine by name and built by a builder that is given
// its SceneContext:
//   "StartScene"  the start-up scene: the loading screen, which leads into "MenuScene"
//   "MenuScene"   the garage (its merge board, for now)
//   "DemoScene"   a sample of the UI framework at work
//   "RoadletScene" the driving mode, loaded on top of the garage (`--screen RoadletScene` starts the
//                 garage and switches to it at once)
// `--screen NAME` picks the first one.

#include <functional>
#include <string>

namespace roadlet::app {

class GameApp;
class SceneContext;

inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kMenuScene = "MenuScene";
inline constexpr const char* kDemoScene = "DemoScene";
inline constexpr const char* kRoadletScene = "RoadletScene";

using SceneBuilder = std::function<void(SceneContext&)>;

// Registers one scene; `loadSeconds` is how long loading it in the background takes to show.
void addGameScene(GameApp& app, const std::string& name, SceneBuilder builder, float loadSeconds = 0.25f);
// Registers every scene of the game (the engine forgets them when it is torn down, so each start
// of the game registers them again).
void registerGameScenes(GameApp& app);

void buildStartScene(SceneContext& context);
void buildMenuScene(SceneContext& context);
void buildDemoScene(SceneContext& context);
void buildRoadletScene(SceneContext& context);
// Starts on the garage and switches to the driving mode, as the game's start-up does.
bool startDriving();
// From the garage into the driving mode, as the garage's play button does.
void enterDriving();

} // namespace roadlet::app
