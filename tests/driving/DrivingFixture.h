#pragma once
// The driving scene on a fresh save, over a small world of the test's own: its level table, paths
// and scenery are written into a temporary asset folder. Sounds go to the silent backend (whose log
// the tests read), time moves in 1/50 s frames (one physics step each), the screen is 720 x 1280.

#include "core/ProcessReset.h"
#include "driving/DrivingScene.h"
#include "driving/Manager_Camera.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Manager_Scene.h"
#include "driving/Manager_Touch.h"
#include "driving/Player.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "state/G.h"
#include "support/TempDir.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace roadlet::testing {

class DrivingTest : public ::testing::Test {
public:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        resetProcessState();
        engine::Engine::current().setCommitStoreEachFrame(false);
        engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db"));
        std::filesystem::create_directories(dir / "assets" / "Path");
        std::filesystem::create_directories(dir / "assets" / "Map");
        engine::Resources::setRoot(dir / "assets");
        engine::Screen::setSize(720, 1280);
        engine::Audio::useSilent();
        // A straight road north with a delivery point 100 m on, and a street crossing it at 50 m.
        writeFile("Path/road.json", R"({"anchors": [[0,0,0],[0,0,200]]})");
        writeFile("Path/cross.json", R"({"anchors": [[-40,0,50],[40,0,50]]})");
        writeFile("Map/plain.json",
                  R"({"objects": [{"template": "Road/Street", "settings": {"path": "road"}}]})");
        writeFile("Map/delivery.json", R"({"objects": [
            {"template": "Road/Street", "settings": {"path": "road"}},
            {"template": "Trigger/Delivery", "position": [0,0,100]}]})");
        writeTable(R"([{"title": "One", "path": "road", "map": "plain", "countTime": 20, "storageNum": 2}])");
    }
    void TearDown() override { resetProcessState(); }

    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / "assets" / name) << text;
    }
    // The level table with these entries and one speed record of the defaults.
    void writeTable(const std::string& levels) {
        writeFile("TotalLevelData.json", R"({"totalLevelDetails": )" + levels + R"(, "carSpeedList": [{}]})");
    }

    // The driving scene as the game builds it, shown as the active mode.
    Manager_Game* build() {
        UICanvas* ui = UICanvas::CreateUI();
        game = DrivingScene::build(ui->canvas);
        engine::GameObject::create("Manager_Scene")->addComponent<Manager_Scene>()->isGameScene = true;
        return game;
    }
    // Builds the scene and prepares the level the save has reached, up to the first touch.
    void startLevel() {
        if (game == nullptr) {
            build();
        }
        game->OnStartGame();
        frames(5);
    }
    // The first touch, held: the race starts and the loading wait runs.
    void pressRoad() {
        engine::Input::pressAt({360.0f, 300.0f});
        frames(1);
    }
    void releaseRoad() {
        engine::Input::releaseAt({360.0f, 300.0f});
        frames(1);
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::current().step(kFrame);
        }
    }
    static void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    static Manager_Level& level() { return *Manager_Level::live(); }
    static Player& player() { return *Player::Instance.get(); }
    // How many times a sound was asked for since the start.
    static long soundCount(const std::string& name) {
        const auto& played = engine::Audio::silentLog();
        return std::count(played.begin(), played.end(), "sound " + name);
    }

    TempDir dir;
    Manager_Game* game = nullptr;
};

} // namespace roadlet::testing
