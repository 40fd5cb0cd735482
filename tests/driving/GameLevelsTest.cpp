// The game's own levels, built with the driving mode's templates: every scenery entry is taken, every
// level has its road and its delivery point, and the traffic finds its paths.

#include "core/ProcessReset.h"
#include "driving/DrivingLayers.h"
#include "driving/DrivingTemplates.h"
#include "driving/Enermy.h"
#include "driving/EnermyTrain.h"
#include "driving/TotalLevelData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scenery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet {
namespace {

TEST(GameLevels, EveryLevelOfTheTableBuildsWithAllItsEntries) {
    resetProcessState();
    engine::Resources::setRoot(engine::resolveAssetFolder());
    DrivingTemplates::registerAll();
    TotalLevelData table = TotalLevelData::Load();
    ASSERT_FALSE(table.totalLevelDetails.empty());
    EXPECT_GE(table.carSpeedList.size(), 28u);
    for (const TotalLevelDetail& level : table.totalLevelDetails) {
        engine::LogCapture log;
        ASSERT_NE(engine::Resources::loadPath("Path/" + level.path), nullptr) << level.path;
        auto scenery = engine::Resources::loadScenery("Map/" + level.map);
        ASSERT_NE(scenery, nullptr) << level.map;
        engine::GameObject* root = engine::Scenery::instantiate(*scenery, nullptr, level.map);
        for (const engine::LogCapture::Line& line : log.lines()) {
            // The models come with the art; everything else must load.
            bool model = line.text.find("missing model") != std::string::npos;
            EXPECT_TRUE(line.level < engine::LogLevel::Warning || model) << level.map << ": " << line.text;
        }
        std::vector<Enermy*> cars;
        root->getComponentsInChildren(cars);
        std::vector<EnermyTrain*> trains;
        root->getComponentsInChildren(trains);
        for (Enermy* car : cars) {
            EXPECT_NE(car->m_Path, nullptr) << level.map;
            EXPECT_GT(car->m_EnermySpeed, 0.0f) << level.map;
        }
        for (EnermyTrain* train : trains) {
            EXPECT_NE(train->m_Path, nullptr) << level.map;
        }
        EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("Warehouse").size(), 1u) << level.map;
        engine::GameObject::destroy(root);
        engine::Engine::current().step(0.02f);
    }
    resetProcessState();
}

} // namespace
} // namespace roadlet
