/*
 * Runs the MTime keeper against a daytime server on the loopback address, so the network time is
 * under the test's control. Fixture settings send MNetTime to that server; the test then steps the
 * engine until onGetNetTime reports that a fetch ended. From there it checks what the keeper
 * saved, how long the player was away, and how pausing, focus and a missing server change its run.
 */
#include "core/MNetTime.h"
#include "core/MTime.h"
#include "core/ServiceSettings.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/ObscuredStore.h"
#include "engine/Time.h"
#include "support/LoopbackServer.h"
#include "support/ProcessFixture.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <thread>

namespace roadlet {
namespace {

using namespace std::chrono;
using testing::LoopbackServer;
using testing::ScopedTimeZone;
using DateTime = TimeExtension::DateTime;

DateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

class TimeKeeper : public testing::ProcessFixture {
protected:
    void SetUp() override {
        ProcessFixture::SetUp();
        ServiceSettings settings;
        settings.daytimeServers = {"127.0.0.1"};
        settings.daytimePort = server.port();
        settings.daytimeTimeoutMs = 300;
        ServiceSettings::use(settings);
    }
    // Steps until the main thread has heard the end of one more fetch.
    void stepUntilTold() {
        // The listener is added on the first call only; a second one would count each fetch twice.
        if (!listening) {
            listening = true;
            MNetTime::onGetNetTime.add([this](bool) { told += 1; });
        }
        const int before = told;
        // The loop gives up after 2000 steps without failing, so the checks after a call have to
        // notice a fetch that didn't end. The short sleep leaves real time for the socket
        // exchange.
        for (int i = 0; i < 2000 && told == before; ++i) {
            step(0.02f);
            std::this_thread::sleep_for(milliseconds{1});
        }
    }

    bool listening = false;
    int told = 0;

    ScopedTimeZone zone{"UTC0"};
    // Atomic because the test body changes it while the server's handler may be reading it. It
    // stands before server, so it is built first and destroyed last.
    std::atomic<int> day{24};
    LoopbackServer server{[this](int c, const std::atomic<bool>&) {
        LoopbackServer::sendAll(c, "61398 26-12-" + std::to_string(day.load()) +
                                       " 05:26:13 00 0 0 0.0 UTC(NIST) *");
    }};
};

TEST_F(TimeKeeper, SavesTheNetworkTimeSealedAndMeasuresTheTimeAwayByIt) {
    engine::ObscuredStore& sealed = ServiceSettings::obscuredStore();
    // The old save must be in place before the first GetInstance, which loads it into
    // m_LastSaveTime.
    sealed.setString(MTime::m_SaveID, "2026-12-22 05:26:13");
    MTime* keeper = MTime::GetInstance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->gameObject()->name(), "MTime");
    EXPECT_EQ(MTime::GetInstance(), keeper) << "one keeper";
    EXPECT_EQ(MTime::m_LastSaveTime, at(2026, 12, 22, 5, 26, 13));
    stepUntilTold();
    ASSERT_TRUE(MNetTime::hasWebTime());
    // From the 22nd to the 24th at the same time of day is exactly 48 hours; the two seconds of
    // slack allow for the web time running on.
    EXPECT_GE(MTime::m_OfflineTime, hours{48});
    EXPECT_LE(MTime::m_OfflineTime, hours{48} + seconds{2});
    std::optional<DateTime> saved = TimeExtension::FromText(sealed.getString(MTime::m_SaveID));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, MNetTime::webTime());
    EXPECT_EQ(engine::KeyValueStore::shared().getString(MTime::m_SaveID).find("2026"), std::string::npos)
        << "kept sealed";
}

TEST_F(TimeKeeper, ItsRunReasksTheNetworkAndGoingToTheBackgroundSaves) {
    MTime* keeper = MTime::GetInstance();
    step();
    EXPECT_TRUE(keeper->run);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4.0f) << "the keeper's run speeds the game's clock";
    stepUntilTold();
    // Counted after the first fetch has ended, so the later difference covers the return from the
    // background alone.
    const int asked = server.connections();

    // Back from the background a day later: the network is asked again and the new time saved.
    keeper->OnApplicationPause(true);
    day = 25;
    keeper->OnApplicationPause(true); // only a change counts
    keeper->OnApplicationPause(false);
    stepUntilTold();
    EXPECT_EQ(server.connections(), asked + 1);
    // The last save is the time stored before the pause, still the 24th, while the web time has
    // already moved to the 25th.
    EXPECT_EQ(MTime::m_LastSaveTime, at(2026, 12, 24, 5, 26, 13)) << "read again on the way back";
    EXPECT_GE(MNetTime::webTime(), at(2026, 12, 25, 5, 26, 13));

    keeper->StartRun(true);
    keeper->OnApplicationFocus(false);
    EXPECT_FALSE(keeper->run);
    keeper->OnApplicationFocus(true);
    EXPECT_TRUE(keeper->run);
}

TEST_F(TimeKeeper, WhileNoTimeIsKnownItsRunAsksEveryThirtySeconds) {
    // Empty settings replace the server chosen in SetUp, so no fetch can succeed.
    ServiceSettings::use({});
    int asked = 0;
    MTime::GetInstance();
    MNetTime::onGetNetTime.add([&](bool) { asked += 1; });
    step();
    // 650 steps of 0.1 s make 65 s, enough for two waits of thirty seconds and short of a third.
    for (int i = 0; i < 65 * 10; ++i) {
        step(0.1f); // unscaled seconds drive the slow ticks
    }
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace roadlet
