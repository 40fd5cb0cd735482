/*
 * Checks how a DAYTIME reply is parsed, how a query copes with servers that misbehave, and how a
 * fetch publishes its result. The parsing cases need no network, the query cases block on a
 * loopback server with scripted behaviour, and the fetch cases run on a worker while the test
 * steps the engine. A query returns local time, so tests that compare times set the zone first.
 * The known time and the onGetNetTime listeners are static, shared by the fetches of a process.
 */
#include "core/MNetTime.h"
#include "core/ServiceSettings.h"
#include "engine/Component.h"
#include "engine/DaytimeClient.h"
#include "engine/GameObject.h"
#include "support/LoopbackServer.h"
#include "support/ProcessFixture.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace roadlet {
namespace {

using namespace std::chrono;
using testing::DaytimeDaemon;
using testing::LoopbackServer;
using testing::ScopedTimeZone;
using DateTime = TimeExtension::DateTime;

// Builds a UTC time in whole seconds, at midnight unless hours are given. The fields are not
// validated, so pass a date that exists.
DateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// Short enough to keep the failing cases quick, yet far below the 5000 ms for which the slow
// server stays silent.
constexpr int kTimeoutMs = 300;
// Repeats come on top of the first attempt, so a query makes at most three connections.
constexpr int kRepeats = 2;

engine::DaytimeQuery loopback(std::uint16_t port) {
    engine::DaytimeQuery query;
    query.servers = {"127.0.0.1"};
    query.port = port;
    query.timeout = milliseconds{kTimeoutMs};
    return query;
}

TEST(DaytimeReply, TheDateAndTimeFieldsOrADateFoundInTheLine) {
    struct Case {
        const char* reply;
        std::optional<DateTime> utc;
    };
    // The leading "x" fills the field before the date: without it "26-12-24 05:26:13" has only two
    // fields and is refused. Two-digit years mean 20xx, so 26 reads as 2026. The last second of
    // 2019 and the first of 2100 are both refused, as are dates and hours that do not exist, such
    // as 30 February or 25:00.
    const Case cases[] = {
        {"\n61398 26-12-24 05:26:13 00 0 0 812.3 UTC(NIST) * \n", at(2026, 12, 24, 5, 26, 13)},
        {"24 DEC 2026 05:26:13 UTC\r\n", at(2026, 12, 24, 5, 26, 13)},
        {"Thursday, December 24, 2026 05:26:13-UTC\r\n", at(2026, 12, 24, 5, 26, 13)},
        {"x 26-12-24 05:26:13", at(2026, 12, 24, 5, 26, 13)},
        // too few fields, nothing that reads as a date, or a date nobody should believe
        {"26-12-24 05:26:13", std::nullopt},
        {"", std::nullopt},
        {"hello there world", std::nullopt},
        {"x 4026-12-24 05:26:13", std::nullopt},
        {"x 1970-01-01 00:00:00", std::nullopt},
        {"x 2019-12-31 23:59:59", std::nullopt},
        {"x 2100-01-01 00:00:00", std::nullopt},
        {"x 26-02-30 05:00:00", std::nullopt},
        {"x 26-12-24 25:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MNetTime::ParseDaytimeReply(c.reply), c.utc) << c.reply;
    }
}

// A server of ours, and what the query makes of it.
struct HostileCase {
    const char* name;
    // Run for a connection with its socket and a stop flag, which a long-running behaviour has to
    // watch.
    LoopbackServer::Behaviour behaviour;
    std::optional<DateTime> local; // in the test's zone (IST-5:30: 5 whole hours)
    int connections;               // the query repeats after a line of fewer than three fields
};

class NetworkClockAgainst : public ::testing::TestWithParam<HostileCase> {};

// The text is captured by value because the behaviour is stored in the test parameters and runs
// long after this call has returned.
auto says(std::string text) {
    return [text](int c, const std::atomic<bool>&) { LoopbackServer::sendAll(c, text); };
}

TEST_P(NetworkClockAgainst, EndsInAFailureOrASaneTimeNeverAHang) {
    // In a POSIX zone the sign counts westwards, so this is 5:30 ahead of UTC. Only the whole
    // hours are applied: 05:26:13 becomes 10:26:13, not 10:56:13.
    ScopedTimeZone zone("IST-5:30");
    LoopbackServer server(GetParam().behaviour);
    auto start = steady_clock::now();
    std::optional<DateTime> local = MNetTime::GetInternetTime(loopback(server.port()), kRepeats);
    // The limit comes to 3 * 2 * 300 ms + 3 s = 4.8 s, which is less than the slow server's 5 s,
    // so a client that simply waited for that server to finish would fail.
    auto took = steady_clock::now() - start;
    // Each attempt is bounded by twice the time-out; the rest is room for a busy machine.
    EXPECT_LT(took, (kRepeats + 1) * 2 * milliseconds{kTimeoutMs} + 3s);
    if (GetParam().local) {
        ASSERT_TRUE(local.has_value());
        // The reply's time plus the round trip (whole seconds), plus the zone's whole hours.
        EXPECT_GE(*local, *GetParam().local);
        EXPECT_LE(*local, *GetParam().local + seconds{2});
    } else {
        // The message is evaluated only when the expectation fails, that is when local holds a
        // value, so an empty optional is never dereferenced here.
        EXPECT_FALSE(local.has_value()) << TimeExtension::ToText(*local);
    }
    // Shows whether the query tried again. Two fields and a close ("61398 26-12") cost three
    // connections, while a full line with an unbelievable date is final after one, and so is a
    // reply with nothing in it.
    EXPECT_EQ(server.connections(), GetParam().connections);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Other bytes
// might split into fewer than three fields and so change the expected number of connections.
std::string garbage() {
    std::mt19937 random(11);
    std::string text;
    for (int i = 0; i < 700; ++i) {
        text += static_cast<char>(random() % 256);
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    LoopbackServers, NetworkClockAgainst,
    ::testing::Values(
        HostileCase{"Honest", says("\n61398 26-12-24 05:26:13 00 0 0 812.3 UTC(NIST) * \n"),
                    at(2026, 12, 24, 10, 26, 13), 1},
        HostileCase{"Slow", [](int, const std::atomic<bool>& stop) { LoopbackServer::pause(5000, stop); },
                    std::nullopt, 1},
        HostileCase{"Endless",
                    [](int c, const std::atomic<bool>& stop) {
                        // No newline is ever sent, so the client cannot wait for the end of the
                        // line. The loop ends when sending fails, as when the client has hung up,
                        // or when the server is told to stop; without both checks its thread could
                        // run on.
                        while (!stop && LoopbackServer::sendAll(c, "61398 26-12-24 ")) {
                            LoopbackServer::pause(30, stop);
                        }
                    },
                    std::nullopt, 1},
        HostileCase{"Huge", says(std::string(300000, '9')), std::nullopt, 1},
        HostileCase{"Garbage", says(garbage()), std::nullopt, 1},
        HostileCase{"GarbageWithSpaces", says("%% ## !! ?? ~~ "), std::nullopt, 1},
        HostileCase{"Empty", [](int, const std::atomic<bool>&) {}, std::nullopt, 1},
        HostileCase{"ClosesEarly", says("61398 26-12"), std::nullopt, kRepeats + 1},
        HostileCase{"FarFuture", says("61398 9999-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *"), std::nullopt, 1},
        HostileCase{"FarPast", says("61398 0001-01-01 00:00:00 00 0 0 0.0 UTC(NIST) *"), std::nullopt, 1},
        HostileCase{"NegativeNumbers", says("x -26--12--24 -5:-26:-13 y"), std::nullopt, 1}),
    [](const ::testing::TestParamInfo<HostileCase>& p) { return std::string(p.param.name); });

TEST(NetworkClock, RealDaytimeServerGivesTheMachinesTimeInLocalTime) {
    DaytimeDaemon daemon;
    if (!daemon.unavailable().empty()) {
        GTEST_SKIP() << "no DAYTIME server to test against: " << daemon.unavailable();
    }
    // A zone with daylight saving, from the second Sunday in March to the first in November. The
    // expected time is therefore worked out for the present moment instead of with a fixed offset.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    std::optional<DateTime> local = MNetTime::GetInternetTime(loopback(daemon.port()), kRepeats);
    ASSERT_TRUE(local.has_value());
    DateTime utcNow = floor<seconds>(system_clock::now());
    DateTime expected = TimeExtension::GetLocalTimeZone(utcNow);
    // The three seconds cover replies in whole seconds, the round trip, and the clock being read
    // only after the query has returned.
    EXPECT_LE(abs((*local - expected).count()), 3)
        << TimeExtension::ToText(*local) << " against " << TimeExtension::ToText(expected);
}

class NetworkClockFetch : public testing::ProcessFixture {
protected:
    // Replaces the settings as a whole, so call it before the fetch starts.
    void useServer(std::uint16_t port) {
        ServiceSettings settings;
        settings.daytimeServers = {"127.0.0.1"};
        settings.daytimePort = port;
        settings.daytimeTimeoutMs = kTimeoutMs;
        ServiceSettings::use(settings);
    }
    // Steps the engine until the fetch has told its end (or a generous while has passed).
    void stepUntil(const bool& done) {
        for (int i = 0; i < 2000 && !done; ++i) {
            step(0.02f);
            // Engine time advances by the step's argument, but the worker waits on a real socket,
            // so the loop has to let real time pass too.
            std::this_thread::sleep_for(milliseconds{1});
        }
    }
};

// Does nothing itself; a fetch needs a component to belong to, and ends with it.
struct Owner : engine::Component {};

TEST_F(NetworkClockFetch, PublishesTheTimeAndTellsTheMainThread) {
    ScopedTimeZone zone("UTC0");
    LoopbackServer server(says("61398 26-12-24 05:26:13 00 0 0 0.0 UTC(NIST) *"));
    useServer(server.port());
    const std::thread::id mainThread = std::this_thread::get_id();
    bool done = false;
    bool told = false;
    std::thread::id toldOn;
    MNetTime::onGetNetTime.add([&](bool success) {
        done = true;
        told = success;
        toldOn = std::this_thread::get_id();
    });
    Owner* owner = engine::GameObject::create("owner")->addComponent<Owner>();
    MNetTime::OnInitData(owner);
    // Holds even if the worker is very quick, because the result is told on the main thread during
    // a step and none has been made yet.
    EXPECT_FALSE(done) << "the query runs on the worker";
    stepUntil(done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(told);
    EXPECT_EQ(toldOn, mainThread);
    EXPECT_GE(MNetTime::webTime(), at(2026, 12, 24, 5, 26, 13));
    EXPECT_LE(MNetTime::webTime(), at(2026, 12, 24, 5, 26, 15));

    done = false;
    MNetTime::OnInitData(owner); // known already: nothing
    // With false a time that is already known is kept. With true it would be forgotten and asked
    // for again, and the server would count a second connection.
    MNetTime::UpdateWebTime(false);
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_FALSE(done);
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(NetworkClockFetch, AFetchEndsWithItsOwnerWithoutATime) {
    LoopbackServer server([](int c, const std::atomic<bool>& stop) {
        LoopbackServer::pause(150, stop);
        LoopbackServer::sendAll(c, "61398 26-12-24 05:26:13 00 0 0 0.0 UTC(NIST) *");
    });
    useServer(server.port());
    bool told = false;
    MNetTime::onGetNetTime.add([&](bool) { told = true; });
    engine::GameObject* object = engine::GameObject::create("owner");
    MNetTime::OnInitData(object->addComponent<Owner>());
    // The server holds its answer for 150 ms, so the owner goes while the query is still under
    // way.
    engine::GameObject::destroy(object);
    // 400 steps with a sleep of at least 1 ms each last beyond both the server's delay and the 300
    // ms time-out, so a late call to the listener would be noticed.
    for (int i = 0; i < 400; ++i) {
        step(0.02f);
        std::this_thread::sleep_for(milliseconds{1});
    }
    EXPECT_FALSE(told) << "nobody is told when the owner has gone";
}

TEST_F(NetworkClockFetch, WithNoServerToAskItFailsAtOnce) {
    ServiceSettings::use({});
    std::vector<bool> told;
    MNetTime::onGetNetTime.add([&](bool success) { told.push_back(success); });
    // No step follows: with no servers configured the listener is told within this call, and
    // exactly once.
    MNetTime::UpdateWebTime(true);
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(NetworkClockFetch, ReasksEveryThirtySecondsUntilATimeIsKnown) {
    // Without servers each attempt fails at once, so asked counts the attempts themselves.
    ServiceSettings::use({});
    int asked = 0;
    MNetTime::onGetNetTime.add([&](bool) { asked += 1; });
    for (int second = 1; second <= 90; ++second) {
        MNetTime::UpdateCheckWebTime(1.0f);
        // Integer division gives the expected count: 0 up to second 29, 1 from second 30, and 3 at
        // second 90.
        EXPECT_EQ(asked, second / 30) << "after " << second << " s";
    }
    MNetTime::setWebTime(at(2026, 12, 24));
    for (int second = 0; second < 60; ++second) {
        MNetTime::UpdateCheckWebTime(1.0f);
    }
    EXPECT_EQ(asked, 3) << "a known time is not asked again";
}

TEST_F(NetworkClockFetch, AFailedFetchLeavesNoTime) {
    LoopbackServer server(says("nonsense"));
    useServer(server.port());
    // An old time has to be there first, or the check that it is forgotten would prove nothing.
    // For the same reason told starts as true.
    MNetTime::setWebTime(at(2026, 1, 1));
    bool done = false;
    bool told = true;
    MNetTime::onGetNetTime.add([&](bool success) {
        done = true;
        told = success;
    });
    MNetTime::UpdateWebTime(true);
    stepUntil(done);
    ASSERT_TRUE(done);
    EXPECT_FALSE(told);
    EXPECT_FALSE(MNetTime::hasWebTime()) << "every fetch starts by forgetting the old time";
}

TEST(ServiceSettingsFile, EntriesOverTheDefaultsAndBadTextKeepsThem) {
    // Entries that are present replace the defaults, including an explicit 0 repeats, and the
    // time-out that is not mentioned keeps its 3000.
    ServiceSettings read = ServiceSettings::fromJson(
        R"({"daytimeServers": ["a", "b"], "daytimePort": 1313, "daytimeQueryRepeats": 0})");
    EXPECT_EQ(read.daytimeServers, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(read.daytimePort, 1313);
    EXPECT_EQ(read.daytimeQueryRepeats, 0);
    EXPECT_EQ(read.daytimeTimeoutMs, 3000);
    // An array at the root, broken JSON, a port above 65535 and a string where a list belongs.
    // Each gives the default settings: no servers and port 13.
    for (const char* bad : {"[]", "{", R"({"daytimePort": 70000})", R"({"daytimeServers": "a"})"}) {
        EXPECT_TRUE(ServiceSettings::fromJson(bad).daytimeServers.empty()) << bad;
        EXPECT_EQ(ServiceSettings::fromJson(bad).daytimePort, 13) << bad;
    }
}

} // namespace
} // namespace roadlet
