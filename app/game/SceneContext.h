#pragma once
// What a scene's builder is given: the scene being built, the scene's own UI root (made on first
// use, in that scene), and the playtest hooks that belong to the scene: its commands, targets and
// dump sections are there while the scene is loaded and go when it is unloaded (or the game
// restarts).

#include "ScriptHooks.h"

#include <string>

namespace roadlet {
class UICanvas;
namespace engine {
class Scene;
}
} // namespace roadlet

namespace roadlet::app {

class GameApp;

class SceneContext {
public:
    SceneContext(engine::Scene& scene, GameApp& app);
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    engine::Scene& scene() const { return m_Scene; }
    GameApp& app() const { return m_App; }
    // The scene's UI root (canvas, scaler, camera, ui layer).
    UICanvas& ui();

    void addCommand(const std::string& name, std::string usage, ScriptHooks::Command command);
    void addTargetForm(const std::string& prefix, ScriptHooks::TargetForm resolve);
    void addDumpSection(const std::string& name, ScriptHooks::Section section);

private:
    ScriptHooks::Owner hooksOwner();
    engine::Scene& m_Scene;
    GameApp& m_App;
    UICanvas* m_Ui = nullptr;
    ScriptHooks::Owner m_Owner = ScriptHooks::kRunner;
};

} // namespace roadlet::app
