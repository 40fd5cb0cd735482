// The game started on the driving mode (`--screen RoadletScene`): the garage first, then straight into
// a level of the test's own, driven by a playtest script from the first touch to the delivery.

#include "GameSession.h"

#include "engine/DataFolder.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Builds a private asset folder holding one short level, then plays that level through a script.
// SetUp writes the folder before the game starts, since the game is pointed at it, and makes the
// runner last because it works on the started game. The inherited TearDown drops the runner before
// the game it refers to.
class DrivingSession : public roadlet::testing::GameSession {
protected:
    void SetUp() override {
        // The game's own data files, with a level table, a road and its scenery of the test's.
        fs::path assets = dir / "assets";
        fs::create_directories(assets / "Path");
        fs::create_directories(assets / "Map");
        for (const fs::directory_entry& entry :
             fs::directory_iterator(roadlet::engine::resolveAssetFolder())) {
            std::string name = entry.path().filename().string();
            // These three are not linked: opening a linked level table for writing below would
            // overwrite the real one.
            if (name != "Path" && name != "Map" && name != "TotalLevelData.json") {
                fs::create_directory_symlink(entry.path(), assets / name);
            }
        }
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game starts. Both "road" values match the road.json files written next.
        std::ofstream(assets / "TotalLevelData.json") << R"({"totalLevelDetails": [
            {"title": "First delivery", "path": "road", "map": "road", "countTime": 30, "storageNum": 1}],
            "carSpeedList": [{}]})";
        std::ofstream(assets / "Path" / "road.json") << R"({"anchors": [[0,0,0],[0,0,400]]})";
        std::ofstream(assets / "Map" / "road.json") << R"({"objects": [
            {"template": "Scenery/Ground", "position": [0,0,150], "settings": {"size": [200, 400]}},
            {"template": "Road/Street", "settings": {"path": "road"}},
            {"template": "Trigger/Delivery", "position": [0,0,120]}]})";
        // Same steps as startGame, which has no parameter for the asset folder.
        roadlet::resetProcessState();
        roadlet::app::GameOptions options;
        options.headless = true;
        options.dataDir = dir.path();
        options.assets = assets;
        options.seed = 5;
        options.clock = "2026-12-22 10:00:00";
        options.screen = "RoadletScene";
        game = std::make_unique<roadlet::app::GameApp>(options);
        // A failed start leaves runner null; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(game->start());
        runner = std::make_unique<roadlet::app::PlaytestRunner>(*game, dir / "out");
    }
};

TEST_F(DrivingSession, TheGarageHandsOverToALevelThatIsDrivenToItsDelivery) {
    // Levels count from 0, so level 0 reads "LEVEL 1" and winning it saves 1. Distance must still
    // be 0 after three untouched seconds; timeLeft is checked against the table's countTime of 30.
    EXPECT_EQ(runner->runText(R"(
        wait 1
        expect scenes.active == RoadletScene
        expect scenes.loaded.0 == MenuScene
        expect scenes.loaded.1 == RoadletScene
        expect driving.level == 0
        expect driving.title == "First delivery"
        expect driving.prepareToStart == true
        expect driving.hud.touchTutorial == true
        expect driving.cameraFollowing == false
        wait 2
        expect driving.distance == 0
        hold @360,400 4
        expect driving.raceStarted == true
        expect driving.hud.levelTip == "LEVEL 1"
        expect driving.cameraFollowing == true
        expect driving.touchDown == false
        expect driving.distance > 10
        expect driving.timeLeft < 30
        hold @360,400 6
        wait 3
        expect driving.outcome == win
        expect driving.savedLevel == 1
        expect driving.hud.storage == 1
    )"),
              0)
        << runner->lastMessage();
}

} // namespace
