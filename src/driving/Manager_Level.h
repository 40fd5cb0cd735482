#pragma once
// Runs one attempt at a level: chooses the level, loads its path and scenery, starts the race on the
// first touch, counts down the loading wait and the time limit, decides the win and the failure,
// opens the result panels, revives and replays.

#include "core/MSingleton.h"
#include "driving/LevelState.h"
#include "driving/TotalLevelData.h"
#include "engine/BezierPath.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roadlet {

class Enermy;
class EnermyTrain;

class Manager_Level : public MSingletonComponent<Manager_Level> {
public:
    static constexpr const char* kGoodsResource = "SendItem1";
    // Where the goods stand beside the car when they are handed over.
    static constexpr engine::Vector3 kGoodsOffset{13.0f, 0.0f, 0.0f};

    LevelState m_State = LevelState::nil;
    LevelFinishState m_LevelFinishState = LevelFinishState::unFinish;
    // The table: set by the scene or loaded on first need, then kept.
    std::optional<TotalLevelData> m_LevelDatas;
    std::optional<std::vector<TotalLevelDetail>> m_RandomLevelDatas;
    int m_TempLevel = 0;
    int m_RiviveTimes = 1;
    engine::Handle<engine::GameObject> m_Map;
    bool m_StartRace = false;
    float m_WaitTime = 0.0f;
    float m_CountTime = std::numeric_limits<float>::max();
    bool m_StartCountTime = false;
    std::vector<engine::Handle<Enermy>> m_Enermies;
    std::vector<engine::Handle<EnermyTrain>> m_EnermyTrains;
    bool m_HaveTraffic = false;
    // Time left as a fraction of the limit.
    float time = 1.0f;
    float m_LastTimeScale = 0.0f;

    static Manager_Level* live();

    int level() const { return m_Level; }
    bool isRunning() const { return m_IsRunning; }
    const std::shared_ptr<engine::BezierPath>& path() const { return m_Path; }
    const TotalLevelDetail& levelData() const { return m_LevelData; }
    const TotalLevelData& totalLevelData() const { return *m_LevelDatas; }
    bool canRace() const { return m_StartRace && m_WaitTime <= 0.0f; }
    bool finish() const { return isFinished(m_LevelFinishState); }

    void Start() override;
    void FixedUpdate() override;

    void OnInit();
    void ShowLevelTip();
    void StartRace();
    void OnGameFail(const std::string& tag);
    void OnGameWin();
    void OnRevive();
    void OnReviveInitTime();
    void OnReviveOnHit();
    void OnReplay();
    void SetStartCountTime() { m_StartCountTime = false; }
    void setPause(bool value);
    void Clear();

    // The pool of repeatable levels: the entries flagged for it, last first, each with its id set to
    // its index (written back into the table).
    static std::vector<TotalLevelDetail> buildPool(TotalLevelData& table);
    // The table index to play for the player's level (-1: nothing can be played).
    static int chooseIndex(int level, const TotalLevelData& table, const std::vector<TotalLevelDetail>& pool);

private:
    void ChooseLevel();
    // Loads path and scenery of the entry; false when either cannot be had.
    bool LoadLevel(const TotalLevelDetail& entry);
    engine::Routine trafficRoutine();
    engine::Routine loadingRoutine(engine::Handle<engine::GameObject> goods);
    // Ends what the previous attempt left running: its loading and traffic routines and its
    // delayed result panels.
    void endPreviousAttempt();
    void OutPanel();
    void NoOilPanel();
    void NoTime();
    void openResultPanel(const char* withRevive);
    void stopDrivingSounds();

    int m_Level = 0;
    bool m_IsRunning = false;
    std::shared_ptr<engine::BezierPath> m_Path;
    TotalLevelDetail m_LevelData;
    engine::RoutineHandle m_Loading;
    engine::RoutineHandle m_Traffic;
    engine::Handle<engine::GameObject> m_Goods;
};

} // namespace roadlet
