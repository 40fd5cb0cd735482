#include "SceneContext.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/UICanvas.h"

namespace roadlet::app {
namespace {

// Lives in the scene and takes the scene's playtest hooks along when the scene goes.
class SceneScriptHooks final : public engine::Component {
public:
    explicit SceneScriptHooks(ScriptHooks::Owner owner) : m_Owner(owner) {}
    ~SceneScriptHooks() override { ScriptHooks::removeOwner(m_Owner); }

private:
    ScriptHooks::Owner m_Owner;
};

} // namespace

SceneContext::SceneContext(engine::Scene& scene, GameApp& app) : m_Scene(scene), m_App(app) {}

UICanvas& SceneContext::ui() {
    if (m_Ui == nullptr) {
        m_Ui = UICanvas::CreateUI();
    }
    return *m_Ui;
}

ScriptHooks::Owner SceneContext::hooksOwner() {
    if (m_Owner == ScriptHooks::kRunner) {
        m_Owner = ScriptHooks::newOwner();
        // The destructor, not OnDestroy: an object of a scene that never woke up goes without hooks.
        engine::GameObject::create("PlaytestHooks")->addComponent<SceneScriptHooks>(m_Owner);
    }
    return m_Owner;
}

void SceneContext::addCommand(const std::string& name, std::string usage, ScriptHooks::Command command) {
    ScriptHooks::addCommand(hooksOwner(), name, std::move(usage), std::move(command));
}

void SceneContext::addTargetForm(const std::string& prefix, ScriptHooks::TargetForm resolve) {
    ScriptHooks::addTargetForm(hooksOwner(), prefix, std::move(resolve));
}

void SceneContext::addDumpSection(const std::string& name, ScriptHooks::Section section) {
    ScriptHooks::addDumpSection(hooksOwner(), name, std::move(section));
}

} // namespace roadlet::app
