#include "core/MLoginTime.h"
#include "core/MNetTime.h"
#include "core/ServiceSettings.h"
#include "engine/CalendarClock.h"
#include "engine/KeyValueStore.h"
#include "engine/ObscuredStore.h"
#include "support/ProcessFixture.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace roadlet {
namespace {

using namespace std::chrono;
using testing::ScopedTimeZone;
using DateTime = TimeExtension::DateTime;

DateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// The device clock, set in local wall time of the zone in force.
class LoginDays : public testing::ProcessFixture {
protected:
    void SetUp() override {
        ProcessFixture::SetUp();
        engine::CalendarClock::setCurrent(clock);
    }
    void setLocal(DateTime local) {
        std::optional<std::int64_t> utc = engine::parseLocalDateTime(TimeExtension::ToText(local));
        ASSERT_TRUE(utc.has_value());
        clock->setUtcSeconds(*utc);
    }
    // A new run: a fresh tracker over the saved values, evaluated by the device clock.
    MLoginTime& startRun() {
        MLoginTime::resetToStartup();
        MLoginTime& login = MLoginTime::GetInstance();
        login.onLogin.add([this](int days, int total) { heard.emplace_back(days, total); });
        login.InitData(TimeType::localTime, nullptr);
        return login;
    }
    // Plays on that local day and saves, as a screen using the tracker would.
    MLoginTime& playOn(DateTime local) {
        setLocal(local);
        MLoginTime& login = startRun();
        login.Save();
        return login;
    }

    std::shared_ptr<engine::ManualCalendarClock> clock = std::make_shared<engine::ManualCalendarClock>();
    std::vector<std::pair<int, int>> heard;
};

TEST_F(LoginDays, TheFirstEvaluationEverCountsDayOne) {
    ScopedTimeZone zone("UTC0");
    MLoginTime& login = playOn(at(2026, 12, 24, 9));
    EXPECT_EQ(login.totalDays, 1);
    EXPECT_EQ(login.days, 1);
    EXPECT_FALSE(login.isGotReward);
    EXPECT_EQ(login.currentDate, at(2026, 12, 24));
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(LoginDays, CountOneDayPerCalendarDayAroundTheSevenDayCycle) {
    ScopedTimeZone zone("UTC0");
    std::vector<int> cycle;
    std::vector<bool> taken;
    for (unsigned d = 20; d <= 28; ++d) {
        // Each run is a fresh tracker: keep what the morning's said before the evening's starts.
        MLoginTime& morning = playOn(at(2026, 12, d, 8));
        cycle.push_back(morning.days);
        taken.push_back(morning.isGotReward);
        MLoginTime& evening = playOn(at(2026, 12, d, 22));
        EXPECT_TRUE(evening.isGotReward) << "the same day again, day " << d;
        EXPECT_EQ(evening.days, cycle.back());
    }
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1, 2}));
    // A new day's reward is open, except where the cycle wraps to 0: that is not past the day whose
    // reward was handed out last (6).
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, false, false, false, true, false, false}));
    EXPECT_EQ(MLoginTime::GetInstance().totalDays, 9);
}

TEST_F(LoginDays, AWeekAwayCountsOneDayAndUnsavedEvaluationsOneEach) {
    ScopedTimeZone zone("UTC0");
    playOn(at(2026, 12, 1, 12));
    MLoginTime& away = playOn(at(2026, 12, 20, 12));
    EXPECT_EQ(away.totalDays, 2) << "never more than one day at a time";
    setLocal(at(2026, 12, 21, 12));
    away.UpdateData();
    setLocal(at(2026, 12, 22, 12));
    away.UpdateData();
    EXPECT_EQ(away.totalDays, 4) << "the stored day only moves on Save()";
}

TEST_F(LoginDays, AClockSetBackThreeDaysAcrossAMonthGivesDayOneThreeTimes) {
    ScopedTimeZone zone("UTC0");
    playOn(at(2027, 3, 1, 10));
    playOn(at(2027, 3, 2, 10)); // day 2 of the cycle
    std::vector<int> days;
    std::vector<int> cheat;
    for (int run = 0; run < 4; ++run) {
        MLoginTime& login = playOn(at(2027, 2, 27, 10 + run)); // three days back, in February
        days.push_back(login.days);
        cheat.push_back(login.cheatDays());
    }
    EXPECT_EQ(days, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(cheat, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(MLoginTime::GetInstance().totalDays, 2) << "going back counts no day";
    MLoginTime& forward = playOn(at(2027, 2, 28, 10));
    EXPECT_EQ(forward.totalDays, 3);
    EXPECT_EQ(forward.days, 3);
}

// Midnight by the player's own clock, wherever they are.
struct MidnightCase {
    const char* zone;
};

class LoginDaysInZone : public LoginDays, public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(LoginDaysInZone, ANewDayStartsAtLocalMidnight) {
    ScopedTimeZone zone(GetParam().zone);
    playOn(at(2026, 3, 28, 0, 0, 1));
    MLoginTime& late = playOn(at(2026, 3, 28, 23, 59, 59));
    EXPECT_EQ(late.totalDays, 1);
    EXPECT_TRUE(late.isGotReward);
    MLoginTime& next = playOn(at(2026, 3, 29, 0, 0, 1));
    EXPECT_EQ(next.totalDays, 2);
    EXPECT_FALSE(next.isGotReward);
    EXPECT_EQ(next.currentDate, at(2026, 3, 29));
}

INSTANTIATE_TEST_SUITE_P(Zones, LoginDaysInZone,
                         ::testing::Values(MidnightCase{"UTC0"}, MidnightCase{"IST-5:30"},
                                           MidnightCase{"CET-1CEST,M3.5.0,M10.5.0/3"},
                                           MidnightCase{"PST8PDT,M3.2.0,M11.1.0"},
                                           MidnightCase{"NZST-12NZDT"}));

TEST_F(LoginDays, ByNetworkTimeItWaitsForTheNetworkClock) {
    ScopedTimeZone zone("UTC0");
    ServiceSettings::use({}); // nothing to ask: the clock says so at once
    setLocal(at(2030, 1, 1)); // the device clock plays no part
    MLoginTime& login = MLoginTime::GetInstance();
    login.InitData(TimeType::onlyWebTime, nullptr);
    EXPECT_FALSE(login.currentDate.has_value());
    EXPECT_EQ(login.totalDays, 0);
    MNetTime::setWebTime(at(2026, 12, 24, 18, 30));
    MNetTime::onGetNetTime.invoke(true);
    EXPECT_EQ(login.currentDate, at(2026, 12, 24));
    EXPECT_EQ(login.totalDays, 1);
    MNetTime::onGetNetTime.invoke(true);
    EXPECT_EQ(login.totalDays, 1) << "only the first answer evaluates";
    login.OnDestroy();
    MNetTime::onGetNetTime.invoke(true);
    EXPECT_EQ(login.totalDays, 1);
}

TEST_F(LoginDays, EditingTheSavedFileCannotMoveTheLoginDays) {
    ScopedTimeZone zone("UTC0");
    testing::TempDir dir;
    const auto file = dir / "roadlet.db";
    engine::KeyValueStore::setShared(engine::KeyValueStore::open(file));
    for (unsigned d = 1; d <= 3; ++d) {
        playOn(at(2026, 12, d, 12));
    }
    ASSERT_EQ(MLoginTime::GetInstance().totalDays, 3);
    engine::KeyValueStore::shared().save();
    engine::KeyValueStore::setShared(engine::KeyValueStore::openInMemory());

    // The player's edits: a bigger day count written in the clear, the sealed set-back days copied
    // over the day count, the saved day moved back a week.
    {
        auto raw = engine::KeyValueStore::open(file);
        std::string sealedCheat = raw->getString(MLoginTime::kCheatDaysID);
        ASSERT_FALSE(sealedCheat.empty());
        raw->setString(MLoginTime::kDaysID, sealedCheat);
        raw->setString(MLoginTime::kSaveID, "2026-11-26 00:00:00");
        raw->setInt(MLoginTime::kGetRewardDaysID, 6);
        raw->save();
    }
    engine::KeyValueStore::setShared(engine::KeyValueStore::open(file));
    MLoginTime& login = playOn(at(2026, 12, 4, 12));
    EXPECT_NE(login.totalDays, 4) << "the edited count was not believed";
    EXPECT_LE(login.totalDays, 1) << "an unopenable count reads as none";

    // With the count in the clear instead: the same.
    engine::KeyValueStore::shared().setInt(MLoginTime::kDaysID, 100);
    MLoginTime& again = startRun();
    EXPECT_LE(again.totalDays, 1);
}

} // namespace
} // namespace roadlet
