/*
 * Carries one driving attempt from preparation to its outcome. OnInit clears the last attempt,
 * chooses and loads a level and resets the HUD; StartRace then begins the loading sequence, after
 * which FixedUpdate runs the count-down. OnGameFail and OnGameWin end the attempt, and from a
 * failure OnRevive can resume it or OnReplay start over. m_Level is the saved progress, counted
 * from 0, while m_TempLevel is the table entry actually played; they differ once the table is
 * exhausted or a level fails to load.
 */
#include "driving/Manager_Level.h"

#include "ads/MobileManager.h"
#include "core/Trace.h"
#include "driving/DrivingHud.h"
#include "driving/Enermy.h"
#include "driving/EnermyTrain.h"
#include "driving/Gloable.h"
#include "driving/Manager_Game.h"
#include "driving/Player.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenery.h"
#include "engine/Time.h"
#include "garage/SoundManager.h"
#include "state/G.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelManager.h"

#include <cmath>

namespace roadlet {

Manager_Level* Manager_Level::live() {
    return Companion::GetSingleton(false, true, false);
}

void Manager_Level::Start() {
    DrivingHud::initLevelTip();
}

// ---- choosing the level

std::vector<TotalLevelDetail> Manager_Level::buildPool(TotalLevelData& table) {
    std::vector<TotalLevelDetail> pool;
    for (int i = static_cast<int>(table.totalLevelDetails.size()) - 1; i >= 0; --i) {
        TotalLevelDetail& entry = table.totalLevelDetails[static_cast<std::size_t>(i)];
        // Written into the table itself, also for entries outside the pool, and before the copy is
        // taken, so each pooled copy knows its place in the table. chooseIndex relies on that id.
        entry.id = i;
        if (entry.isInPool) {
            pool.push_back(entry);
        }
    }
    return pool;
}

int Manager_Level::chooseIndex(int level, const TotalLevelData& table,
                               const std::vector<TotalLevelDetail>& pool) {
    // With 40 authored levels, level 39 plays entry 39, while level 40 and beyond draw from the
    // pool.
    if (level >= 0 && level < static_cast<int>(table.totalLevelDetails.size())) {
        return level;
    }
    if (pool.empty()) {
        // Nothing to draw from: the last authored level is played again.
        return static_cast<int>(table.totalLevelDetails.size()) - 1;
    }
    int drawn = engine::Random::shared().range(0, static_cast<int>(pool.size()));
    return pool[static_cast<std::size_t>(drawn)].id;
}

void Manager_Level::ChooseLevel() {
    m_Level = G::roadlet.level();
    m_TempLevel = m_Level;
    // The table and the pool are made on the first attempt and reused by later ones.
    if (!m_LevelDatas) {
        m_LevelDatas = TotalLevelData::Load();
    }
    if (!m_RandomLevelDatas) {
        m_RandomLevelDatas = buildPool(*m_LevelDatas);
    }
    // Tested before the next line replaces m_TempLevel with an index inside the table.
    bool beyond = m_TempLevel >= static_cast<int>(m_LevelDatas->totalLevelDetails.size());
    m_TempLevel = chooseIndex(m_Level, *m_LevelDatas, *m_RandomLevelDatas);
    if (beyond) {
        Trace::Log("随机关卡", m_TempLevel);
    }
}

bool Manager_Level::LoadLevel(const TotalLevelDetail& entry) {
    engine::Transform* layer = nullptr;
    if (Manager_Game* game = Manager_Game::live()) {
        layer = game->layer();
    }
    // The path comes first and the scenery second. If the scenery is missing the path is dropped
    // again, so a false result leaves no half-loaded level, and nothing is instantiated until both
    // are there.
    m_Path = engine::Resources::loadPath("Path/" + entry.path);
    if (!m_Path) {
        Trace::LogError("路径无法加载: Path/" + entry.path);
        return false;
    }
    std::shared_ptr<const engine::SceneryFile> scenery = engine::Resources::loadScenery("Map/" + entry.map);
    if (!scenery) {
        Trace::LogError("场景无法加载: Map/" + entry.map);
        m_Path.reset();
        return false;
    }
    m_Map = engine::Scenery::instantiate(*scenery, layer, entry.map);
    return true;
}

// ---- preparing an attempt

void Manager_Level::endPreviousAttempt() {
    // Work left from the last attempt must not reach into the new one: the loading routine would
    // start the count-down, and a delayed Invoke from OnGameFail would open a result panel over
    // the fresh level.
    StopCoroutine(m_Loading);
    StopCoroutine(m_Traffic);
    CancelInvoke();
    engine::GameObject::destroy(m_Goods.get());
    m_Goods = nullptr;
}

void Manager_Level::OnInit() {
    // The order matters: Clear resets m_Path and m_Map, which LoadLevel fills below, and
    // ChooseLevel sets the table and the index that the loop starts from.
    endPreviousAttempt();
    Clear();
    ChooseLevel();
    const std::vector<TotalLevelDetail>& levels = m_LevelDatas->totalLevelDetails;
    // A level whose path or scenery is missing is passed over for the next one that loads, so a
    // broken file never leaves the player on an empty road.
    int count = static_cast<int>(levels.size());
    bool loaded = false;
    // Wraps round the table and tries each entry at most once. With 5 levels and a start at 3 the
    // order is 3, 4, 0, 1, 2.
    for (int tried = 0; tried < count && !loaded; ++tried) {
        int index = (m_TempLevel + tried) % count;
        if (LoadLevel(levels[static_cast<std::size_t>(index)])) {
            if (tried > 0) {
                Trace::LogWarning("关卡无法加载, 改玩关卡", index);
            }
            m_TempLevel = index;
            loaded = true;
        }
    }
    // A copy of the entry that was loaded, which may not be the one first chosen. An empty table
    // gives a default record, so the code below still has values to work with.
    m_LevelData = count > 0 ? levels[static_cast<std::size_t>(std::max(0, m_TempLevel))] : TotalLevelDetail{};
    if (!loaded) {
        Trace::LogError("没有可以玩的关卡");
    }
    m_IsRunning = false;
    m_State = LevelState::nil;
    m_LevelFinishState = LevelFinishState::unFinish;
    if (Player* player = Player::Instance.get()) {
        player->OnInit();
    }
    // The lists and the flag are reset together; FixedUpdate skips its traffic part until
    // trafficRoutine has filled the lists again.
    m_Enermies.clear();
    m_EnermyTrains.clear();
    m_HaveTraffic = false;
    m_Traffic = StartCoroutine(trafficRoutine(), "traffic");
    // A time of zero or less means no limit. The HUD receives the authored figure first, then the
    // counter becomes the largest float, so big that taking off a step does not change it and it
    // never runs out by itself.
    m_CountTime = m_LevelData.countTime;
    DrivingHud::initCountTime(m_CountTime);
    if (m_CountTime <= 0.0f) {
        m_CountTime = std::numeric_limits<float>::max();
    }
    m_StartCountTime = false;
    DrivingHud::setGasProgress(0.0f);
    DrivingHud::setGasVisible(false);
    DrivingHud::setStorageNum(m_LevelData.storageNum);
    DrivingHud::setStorageProgress(0);
    DrivingHud::setOptionButtonVisible(false);
    DrivingHud::setCountTimeVisible(false);
    DrivingHud::setTouchTutorialVisible(true);
    DrivingHud::setMenuBtnLayerVisible(true);
    DrivingHud::showTip("", -1.0f);
    m_StartRace = false;
    // Allows one offer to revive per attempt; openResultPanel uses it up.
    m_RiviveTimes = 1;
    m_WaitTime = Manager_Game::currentValue().sendGoodsTime;
}

engine::Routine Manager_Level::trafficRoutine() {
    co_await engine::EndOfFrame{};
    Manager_Game* game = Manager_Game::live();
    // Searches the whole driving root, or the children of this object when no game is live.
    engine::GameObject* root = game != nullptr ? game->gameObject() : gameObject();
    std::vector<Enermy*> cars;
    root->getComponentsInChildren(cars);
    // Kept as handles, so a car destroyed later reads as null and the loops over the list pass it
    // by.
    m_Enermies.assign(cars.begin(), cars.end());
    for (auto it = cars.rbegin(); it != cars.rend(); ++it) {
        (*it)->OnInit();
    }
    std::vector<EnermyTrain*> trains;
    root->getComponentsInChildren(trains);
    m_EnermyTrains.assign(trains.begin(), trains.end());
    for (auto it = trains.rbegin(); it != trains.rend(); ++it) {
        (*it)->OnInit();
    }
    m_HaveTraffic = true;
}

// ---- the first touch

void Manager_Level::ShowLevelTip() {
    // The HUD gets the level counted from 0, while the reports below count from 1.
    DrivingHud::showLevelTip(m_Level, m_LevelData.title, "");
    DrivingHud::setOptionButtonVisible(false);
    DrivingHud::setCountTimeVisible(true);
    MobileManager::StartLevel(std::to_string(m_Level + 1));
    MobileManager::LevelStart(m_Level + 1);
}

void Manager_Level::StartRace() {
    // Later calls in the same attempt do nothing; OnInit clears the flag for the next one.
    if (m_StartRace) {
        return;
    }
    m_StartRace = true;
    m_WaitTime = Manager_Game::currentValue().sendGoodsTime;
    engine::Handle<engine::GameObject> goods;
    if (Player* player = Player::Instance.get()) {
        // The player waits until FixedUpdate has counted m_WaitTime down to zero.
        player->setWait(true);
        if (const engine::Prefab* prefab = engine::Resources::loadPrefab(kGoodsResource)) {
            engine::Transform* parent = player->transform()->parent();
            // Made inactive so that its place and rotation are set before it wakes. It shares the
            // player's parent, so it does not move along with the car.
            engine::GameObject* item = prefab->instantiateInactive(parent);
            item->transform().setPosition(player->transform()->position() + kGoodsOffset);
            item->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
            item->setActive(prefab->active);
            goods = item;
        }
    }
    // Kept so that endPreviousAttempt can remove the goods if a replay cuts the routine short.
    m_Goods = goods;
    m_Loading = StartCoroutine(loadingRoutine(goods), "loading");
}

engine::Routine Manager_Level::loadingRoutine(engine::Handle<engine::GameObject> goods) {
    co_await engine::EndOfFrame{};
    DrivingHud::activeStart(goods.get());
    // The sequence has two equal halves. With a sendGoodsTime of 2 the box and the start sound
    // come after 1 second, and the goods go and the count-down begins after 2.
    float half = Manager_Game::currentValue().sendGoodsTime * 0.5f;
    co_await engine::WaitForSeconds{half};
    if (Player* player = Player::Instance.get()) {
        player->ShowBox();
    }
    SoundManager::PlaySound("CarStart");
    co_await engine::WaitForSeconds{half};
    engine::GameObject::destroy(goods.get());
    Trace::Log("开始倒计时");
    m_StartCountTime = true;
}

// ---- each physics step

void Manager_Level::FixedUpdate() {
    float step = engine::Time::fixedDeltaTime();
    if (m_StartCountTime) {
        m_CountTime -= step;
        // Rounded down and held at zero, so 9.7 seconds left shows as 9.
        DrivingHud::setCountTimeSeconds(static_cast<int>(std::floor(std::max(0.0f, m_CountTime))));
        // After a revive the ratio is taken against 10 seconds, not the level's time. A 60 second
        // level turns red at 30 seconds left, a revived attempt at 5. With no limit the ratio
        // stays at 1, so neither the warning nor the red appears.
        float limit = Gloable::hasRevived ? 10.0f : m_LevelData.countTime;
        time = limit > 0.0f ? m_CountTime / limit : 1.0f;
        // A narrow band just below half time: with a limit of 60 seconds it runs from 30 down to
        // 29.4.
        if (time >= 0.49f && time <= 0.5f) {
            SoundManager::PlaySound("Warn");
        }
        if (time <= 0.5f) {
            DrivingHud::setCountTimeRed(true);
        }
        if (m_CountTime <= 0.0f) {
            DrivingHud::setCountTimeVisible(false);
            OnGameFail("CountTimeZero");
        }
    }
    // Runs apart from the count-down and starts earlier, with StartRace. Once m_WaitTime has
    // passed zero the outer test fails, so the player is released a single time.
    if (m_StartRace && m_WaitTime > 0.0f) {
        m_WaitTime -= step;
        if (m_WaitTime <= 0.0f) {
            if (Player* player = Player::Instance.get()) {
                player->setWait(false);
            }
        }
    }
    if (!m_HaveTraffic) {
        return;
    }
    // OnRevive stops the traffic by setting its speeds to 0 and starts this timer. On the step
    // that brings the timer to zero or below, each remaining car and train gets its own
    // m_EnermySpeed back.
    if (Gloable::reviveTime > 0.0f) {
        Gloable::reviveTime -= step;
        if (Gloable::reviveTime <= 0.0f) {
            for (auto& car : m_Enermies) {
                if (Enermy* e = car.get()) {
                    e->m_Speed = e->m_EnermySpeed;
                }
            }
            for (auto& train : m_EnermyTrains) {
                if (EnermyTrain* t = train.get()) {
                    t->m_Speed = t->m_EnermySpeed;
                }
            }
        }
    }
}

// ---- outcomes

void Manager_Level::stopDrivingSounds() {
    if (Player* player = Player::Instance.get()) {
        player->stopEngineSound();
    }
}

void Manager_Level::OnGameFail(const std::string& tag) {
    // Once finish() reports true, a further outcome neither sends reports nor opens a panel.
    if (finish()) {
        return;
    }
    Trace::Log("---- Game fail ----");
    MobileManager::FailLevel(std::to_string(m_Level + 1));
    MobileManager::LevelFail(m_Level + 1, m_Level + 1);
    Gloable::reviveTime = 0.0f;
    Gloable::hasGetItemWin = true;
    SetStartCountTime();
    stopDrivingSounds();
    m_State = LevelState::pause;
    m_LevelFinishState = LevelFinishState::fail;
    // The tag picks the panel, which opens one second later. Another tag still ends the attempt
    // but opens no panel. Since OnInit cancels pending invokes, a restart within that second keeps
    // the panel from appearing.
    if (tag == "Hit") {
        Invoke("OutPanel", 1.0f, [this] { OutPanel(); });
    } else if (tag == "NoOil") {
        Invoke("NoOilPanel", 1.0f, [this] { NoOilPanel(); });
    } else if (tag == "CountTimeZero") {
        Invoke("NoTime", 1.0f, [this] {
            Trace::Log("倒计时到了，失败");
            NoTime();
        });
    }
}

void Manager_Level::openResultPanel(const char* withRevive) {
    // The counter is read before it is lowered. It starts at 1, so the first failure opens the
    // panel that offers a revive and brings it to 0, and the next failure opens FinishPanel.
    const char* name = m_RiviveTimes <= 0 ? "FinishPanel" : withRevive;
    UIPanelManager::Show<UIPanel>(name);
    m_RiviveTimes -= 1;
}

void Manager_Level::OutPanel() {
    openResultPanel("RevivePanel");
}
void Manager_Level::NoTime() {
    openResultPanel("NoTimePanel");
}
void Manager_Level::NoOilPanel() {
    openResultPanel("NoOilPanel");
}

void Manager_Level::OnGameWin() {
    if (finish()) {
        return;
    }
    Trace::Log("---- Game win ----");
    Gloable::reviveTime = 0.0f;
    stopDrivingSounds();
    m_State = LevelState::pause;
    m_LevelFinishState = LevelFinishState::win;
    // Moves the saved progress on but leaves m_Level at the level just won, which the reports
    // below need. With m_Level at 4 the save becomes 5 and the reports name level 5, counted from
    // 1.
    G::roadlet.setLevel(G::roadlet.level() + 1);
    UIPanelManager::Show<UIPanel>("WinPanel");
    MobileManager::FinishLevel(std::to_string(m_Level + 1));
    MobileManager::LevelComplete(m_Level + 1, m_Level + 1);
    MobileManager::HighestLevel(m_Level + 1);
    MobileManager::TarvoRankReport(static_cast<std::int64_t>(m_Level + 1));
}

void Manager_Level::OnRevive() {
    Trace::Log("---- Game revive ----");
    // The traffic stands still for these 2 seconds; FixedUpdate counts them down.
    Gloable::reviveTime = 2.0f;
    for (auto& car : m_Enermies) {
        if (Enermy* e = car.get()) {
            e->OnInit();
            // Set after OnInit, so that no speed given there outlasts the standstill.
            e->m_Speed = 0.0f;
        }
    }
    for (auto& train : m_EnermyTrains) {
        if (EnermyTrain* t = train.get()) {
            t->OnInit();
            t->m_Speed = 0.0f;
        }
    }
    if (Player* player = Player::Instance.get()) {
        player->OnRevive();
    }
    m_State = LevelState::run;
    m_LevelFinishState = LevelFinishState::unFinish;
}

void Manager_Level::OnReviveOnHit() {
    // Adds to what is left, so 12 seconds become 22, whereas OnReviveInitTime sets a flat 15. Both
    // set hasRevived, which changes the limit used for the warning.
    m_CountTime += 10.0f;
    Gloable::hasRevived = true;
    m_StartCountTime = true;
}

void Manager_Level::OnReviveInitTime() {
    m_CountTime = 15.0f;
    Gloable::hasRevived = true;
    m_StartCountTime = true;
}

void Manager_Level::OnReplay() {
    Trace::Log("---- Game replay ----");
    Gloable::reviveTime = 0.0f;
    // The restart goes through Manager_Game so that pausing, the camera and the revive flags are
    // reset too; it calls back into OnInit here. The saved level is read again, so after a win the
    // next level is played.
    if (Manager_Game* game = Manager_Game::live()) {
        game->OnStartGame();
    }
}

void Manager_Level::setPause(bool value) {
    if (value) {
        m_State = LevelState::pause;
        // The scale has to be read before it is set to 0, as resuming returns to it.
        m_LastTimeScale = engine::Time::timeScale();
        engine::Time::setTimeScale(0.0f);
        return;
    }
    // A stored scale of 0 cannot be resumed to, since time would stay frozen, so the tuning's
    // timescale is used instead.
    engine::Time::setTimeScale(m_LastTimeScale != 0.0f ? m_LastTimeScale
                                                       : Manager_Game::currentValue().timescale);
    m_LastTimeScale = engine::Time::timeScale();
    m_State = m_IsRunning ? LevelState::run : LevelState::nil;
}

void Manager_Level::Clear() {
    m_Path.reset();
    if (Manager_Game* game = Manager_Game::live(); game != nullptr && game->layer() != nullptr) {
        engine::Transform* layer = game->layer();
        // Walks from the last child to the first, so the indices still to come stay valid if a
        // destroyed child leaves the list at once. Everything under the layer goes, not just
        // m_Map; the map is destroyed by itself when there is no layer.
        for (int i = layer->childCount() - 1; i >= 0; --i) {
            engine::GameObject::destroy(layer->child(i)->gameObject());
        }
    } else if (engine::GameObject* map = m_Map.get()) {
        engine::GameObject::destroy(map);
    }
    m_Map = nullptr;
}

} // namespace roadlet
