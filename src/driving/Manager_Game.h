#pragma once
// The root of the driving scene: starts, pauses, restarts and quits the driving mode, and holds the
// tuning record.

#include "core/MSingleton.h"
#include "driving/Value.h"
#include "engine/Canvas.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace roadlet {

class Manager_Level;
class Manager_Camera;
class Manager_Touch;

class Manager_Game : public MSingletonComponent<Manager_Game> {
public:
    // The driving UI's canvas: touches are tested against what it shows.
    engine::Canvas* m_GraphicRaycaster = nullptr;
    Value m_Value;
    // Parent of the loaded path and scenery.
    engine::Transform* m_SceneLayer = nullptr;
    bool prepareToStart = false;
    Manager_Level* m_LevelManager = nullptr;
    Manager_Camera* m_CameraManager = nullptr;
    Manager_Touch* m_TouchManager = nullptr;

    // The live one, without making one (null while the driving scene is not there).
    static Manager_Game* live();
    // The tuning in force: the live game's, else the record's defaults.
    static const Value& currentValue();

    void Awake() override;

    void OnStartGame();
    void OnQuitGame();

    bool pause() const { return m_Pause; }
    void setPause(bool value);
    Value& valueManager() { return m_Value; }
    engine::Transform* layer() const { return m_SceneLayer; }
    engine::Canvas* graphicRaycaster() const { return m_GraphicRaycaster; }

private:
    engine::Routine startRoutine();
    bool m_Pause = true;
};

} // namespace roadlet
