// The platform's pause path, which a window losing focus and a hidden browser tab both take, and
// the frame loop of a desktop: the pause hooks run once per change and the store is saved.

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;
using roadlet::testing::Recorder;
using roadlet::testing::TempDir;

namespace {

using Hooks = std::vector<std::string>;

class PlatformPause : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KeyValueStore::setShared(KeyValueStore::open(dir / "roadlet.db"));
        PlatformConfig config;
        config.headless = true;
        config.audio = false;
        platform = std::make_unique<Platform>(config);
        ASSERT_TRUE(platform->start());
    }
    void TearDown() override {
        platform.reset();
        KeyValueStore::resetToStartup();
        EngineFixture::TearDown();
    }
    TempDir dir;
    std::unique_ptr<Platform> platform;
};

TEST_F(PlatformPause, ThePauseHooksRunOncePerChangeAndThePauseSaves) {
    GameObject::create("on")->addComponent<Recorder>(&log);
    log.clear();
    KeyValueStore::shared().setInt("gold", 5);
    const std::uint64_t writes = KeyValueStore::shared().fileWrites();
    platform->setPaused(true);
    EXPECT_EQ(KeyValueStore::shared().pendingCount(), 0u) << "going to the background saves";
    EXPECT_GT(KeyValueStore::shared().fileWrites(), writes);
    platform->setPaused(true); // hidden again, or focus lost while minimised
    platform->setPaused(false);
    platform->setPaused(false);
    EXPECT_EQ(log, (Hooks{"on.Pause", "on.Resume"}));
}

// A desktop's loop makes frames back to back until the frame function says stop, then finishes,
// before it returns.
TEST_F(PlatformPause, TheDesktopLoopRunsFramesUntilToldAndFinishesBeforeItReturns) {
    if (Platform::loopOutlivesCaller()) {
        GTEST_SKIP() << "the browser's loop runs after runLoop returns";
    }
    int frames = 0;
    bool finished = false;
    platform->runLoop(
        [&] {
            if (frames == 3) {
                return false;
            }
            platform->frame();
            ++frames;
            return true;
        },
        [&] {
            EXPECT_EQ(frames, 3);
            finished = true;
        });
    EXPECT_TRUE(finished);
    EXPECT_EQ(frames, 3);
}

} // namespace
