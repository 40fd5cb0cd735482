#include "core/ProcessReset.h"
#include "core/GameIdentity.h"
#include "engine/CanvasScaler.h"
#include "engine/DataFolder.h"
#include "engine/EngineSettings.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

using namespace roadlet;

namespace {

// Whatever a test left behind, a reset puts the game's identity back in force: its canvas, its
// frame rate and its folder names.
TEST(ProcessReset, PutsTheGamesIdentityBackInForce) {
    engine::EngineSettings other;
    other.referenceWidth = 100;
    other.referenceHeight = 200;
    engine::EngineSettings::use(other);
    engine::Screen::setSize(50, 60);

    resetProcessState();
    const engine::EngineSettings& settings = engine::EngineSettings::current();
    EXPECT_EQ(settings.name, gameIdentity().name);
    EXPECT_EQ(settings.environmentPrefix, "ROADLET");
    EXPECT_EQ(settings.frameRate, 45);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_EQ(engine::CanvasScaler{}.referenceResolution, engine::Vector2(720, 1280));
    engine::PlatformConfig config;
    EXPECT_EQ(config.title, "Roadlet");
    EXPECT_EQ(config.logicalWidth, 720);
    EXPECT_EQ(config.targetFrameRate, 45);
}

} // namespace
