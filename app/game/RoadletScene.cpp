// "RoadletScene": the driving mode, loaded on top of the garage. The playtest dump gains its
// "driving" section.

#include "GameApp.h"
#include "GameScenes.h"
#include "LevelBot.h"
#include "PlaytestRunner.h"
#include "SceneContext.h"
#include "driving/DrivingHud.h"
#include "driving/DrivingScene.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Manager_Scene.h"
#include "driving/Manager_Touch.h"
#include "driving/Player.h"
#include "driving/SkyCamera.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "state/G.h"
#include "ui/UICanvas.h"

#include <limits>

namespace roadlet::app {
namespace {

// The bot of the driving scene now loaded, with its records of the attempts it played.
LevelBot& bot() {
    // Outlives the scene, so the command and the dump section reach it through this function and
    // hold no reference of their own.
    static LevelBot b;
    return b;
}

// The bot's finger: low on the screen, on the road and clear of every button.
constexpr const char* kBotPoint = "@360,400";
constexpr double kBotDefaultSeconds = 300.0;

// These strings go into the dump as they are, so a script's reader that compares them depends on
// the spelling.
const char* stateName(LevelState state) {
    switch (state) {
    case LevelState::pause:
        return "pause";
    case LevelState::run:
        return "run";
    case LevelState::nil:
        return "nil";
    }
    // Reached just for a value outside the enum; the switch has no default, which lets a compiler
    // warn when a new state is left out.
    return "nil";
}

const char* outcomeName(LevelFinishState state) {
    switch (state) {
    case LevelFinishState::unFinish:
        return "unFinish";
    case LevelFinishState::win:
        return "win";
    case LevelFinishState::fail:
        return "fail";
    }
    return "unFinish";
}

const char* speedStateName(SpeedState state) {
    switch (state) {
    case SpeedState::add:
        return "add";
    case SpeedState::sub:
        return "sub";
    case SpeedState::stay:
        return "stay";
    }
    return "stay";
}

// Gives JSON null unless both Manager_Level and Manager_Game are live. The other objects may each
// be missing, and their fields then fall back: without a Player, speed is 0 and speedState is
// "stay".
nlohmann::json drivingSection() {
    Manager_Level* level = Manager_Level::live();
    Manager_Game* game = Manager_Game::live();
    if (level == nullptr || game == nullptr) {
        return nullptr;
    }
    Player* player = Player::Instance.get();
    Manager_Camera* camera = Manager_Camera::live();
    Manager_Touch* touch = Manager_Touch::live();
    Manager_Scene* scenes = Manager_Scene::live();
    const DrivingHud::Shown& hud = DrivingHud::shown();
    nlohmann::json timeLeft = nullptr;
    // A count at the float maximum is dumped as null, so a reader sees no time left to compare
    // instead of a number near 3.4e38.
    if (level->m_CountTime < std::numeric_limits<float>::max()) {
        timeLeft = level->m_CountTime;
    }
    // nlohmann makes an object of a braced list only if each item is a pair that starts with a
    // string. An entry of another shape would turn the whole section into an array.
    return nlohmann::json{
        {"level", level->level()},
        {"savedLevel", G::roadlet.level()},
        {"tableIndex", level->m_TempLevel},
        {"title", level->levelData().title},
        {"state", stateName(level->m_State)},
        {"outcome", outcomeName(level->m_LevelFinishState)},
        {"prepareToStart", game->prepareToStart},
        {"paused", game->pause()},
        {"raceStarted", level->m_StartRace},
        {"canRace", level->canRace()},
        {"countingDown", level->m_StartCountTime},
        {"timeLeft", timeLeft},
        {"revivesLeft", level->m_RiviveTimes},
        {"timeScale", engine::Time::timeScale()},
        {"speed", player != nullptr ? player->m_Speed : 0.0f},
        {"speedState", player != nullptr ? speedStateName(player->m_SpeedState) : "stay"},
        {"topSpeed", player != nullptr ? player->fastSpeed() : 0.0f},
        {"distance", player != nullptr ? player->m_DistanceTravelled : 0.0f},
        {"carWaits", player != nullptr && player->wait()},
        {"cameraFollowing", camera != nullptr && camera->isFollow},
        {"touchDown", touch != nullptr && touch->down()},
        {"gameScene", scenes != nullptr && scenes->isGameScene},
        {"hud",
         {{"touchTutorial", hud.touchTutorialVisible},
          {"menuButtons", hud.menuBtnLayerVisible},
          {"gauge", hud.gasVisible},
          {"levelTip", hud.levelTipVisible ? nlohmann::json(hud.levelTipLevel) : nlohmann::json(nullptr)},
          {"countTime", hud.countTimeVisible},
          {"countTimeSeconds", hud.countTimeSeconds},
          {"countTimeRed", hud.countTimeRed},
          {"storage", hud.storageProgress},
          {"storageNum", hud.storageNum}}},
        {"bot", bot().toJson()},
    };
}

} // namespace

// Builds the driving objects on the scene's own canvas, then registers the hooks through the
// context, which ties them to the scene's lifetime.
void buildRoadletScene(SceneContext& context) {
    DrivingScene::build(context.ui().canvas);
    context.addDumpSection("driving", drivingSection);
    // Assigns into the same static object, so records from an earlier driving scene do not show up
    // in this one's dump.
    bot() = LevelBot{};
    // The lambda captures nothing, so it can run long after context is gone; the runner arrives as
    // an argument.
    context.addCommand("bot", "bot [SECONDS]", [](PlaytestRunner& r, const ScriptHooks::Args& a) {
        if (a.size() > 1) {
            r.fail("bot: wrong number of arguments (usage: bot [SECONDS])");
        }
        double seconds = a.empty() ? kBotDefaultSeconds : r.number(a[0], "the time");
        // Both ends are allowed. NaN would pass these comparisons, but number() has already
        // refused it.
        if (seconds < 0 || seconds > PlaytestRunner::kMaxWaitSeconds) {
            r.fail("bot: the time must be from 0 to a day");
        }
        // Resolved once, before play starts, so the bot gets a fixed screen point in pixels,
        // already scaled from canvas units.
        const engine::Vector2 point = r.targetPoint(kBotPoint);
        // The bot advances the game through this callback, one frame a call. Going through
        // runFrames keeps the signal check, whose Stop is thrown from inside play() and ends the
        // line. A false result fails the line with status 2.
        if (!bot().play([&r] { r.runFrames(1); }, r.app().frameTime(), seconds, point)) {
            r.fail("bot: no level is being driven");
        }
    });
}

void enterDriving() {
    Manager_Scene::EnterGameFromGarage();
}

bool startDriving() {
    // The garage switches to the driving mode itself as it is created.
    return engine::SceneManager::loadSceneNow(kMenuScene);
}

} // namespace roadlet::app
