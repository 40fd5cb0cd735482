// A full garage board paying out allocates nothing on the heap once it is steady: payout texts,
// their tweens and the stored gold are reused, frame after frame. The advertising root, its
// dispatcher and the desktop host run beside it, as in the game.

#include "CountingNew.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "bridge/desktop/DesktopBridges.h"
#include "bridge/desktop/DesktopHost.h"
#include "core/ProcessReset.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "garage/BoardScreen.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "support/TempDir.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace roadlet;

TEST(SteadyBoard, AFullBoardPayingOutAllocatesNothing) {
    resetProcessState();
    roadlet::testing::TempDir dir;
    auto clock =
        std::make_shared<engine::ManualCalendarClock>(*engine::parseLocalDateTime("2026-12-22 10:00:00"));
    engine::CalendarClock::setCurrent(clock);
    engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db"));
    engine::Resources::setRoot(engine::resolveAssetFolder());
    engine::Screen::setSize(720, 1280);
    ASSERT_TRUE(DictManger::loadFromFolder(engine::resolveAssetFolder()));
    G::resetToStartup();
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setInt("save-id-playerExp", DictManger::m_PlayerDict.data[7].exp); // 12 cells
    std::string record;
    for (int i = 0; i < 12; ++i) {
        record += (i > 0 ? "|" : "") + std::to_string(i / 4) + "," + std::to_string(i % 4) + "," +
                  std::to_string(1 + i % 6);
    }
    store.setString(G::KEY_COMPOSE_ELEMENT_DATA, record);
    ASSERT_NE(buildBoardScreen(*UICanvas::CreateUI()), nullptr);
    DesktopSettings ads;
    ads.loadDelaySeconds = 0.0f;
    DesktopHost::shared().configure(ads);
    BridgeImplementations::use(DesktopBridges::family(DesktopHost::shared(), dir.path()));
    Loom::Current();
    MobileManager::RegisterTemplates();
    engine::GameObject::create("TarvoAds")->addComponent<TarvoAds>();
    engine::Engine& engine = engine::Engine::current();
    engine.setCommitStoreEachFrame(true);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock->advanceSeconds(1.0 / 45.0);
            engine.step(1.0f / 45.0f);
        }
    };
    // Warm up: every car has paid a few times, every pool and buffer has its size.
    frames(45 * 30);
    BigInteger before = G::player.gold();
    roadlet::testing::startCountingAllocations();
    frames(45 * 20);
    long allocations = roadlet::testing::stopCountingAllocations();
    EXPECT_GT(G::player.gold(), before) << "the cars were paying meanwhile";
    EXPECT_EQ(allocations, 0);
    resetProcessState();
    BridgeImplementations::use(BridgeImplementations::defaults());
    Loom::resetToStartup();
    DesktopHost::resetToStartup();
}

} // namespace
