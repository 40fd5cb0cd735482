/*
 * Runs DaytimeClient::fetch against loopback servers that answer, stall, trickle or flood, and
 * checks that it yields the whole reply or nothing within a bounded time. Each ServerCase pairs a
 * server behaviour with the expected reply; the parameterised test starts a LoopbackServer with
 * it, points a query at its port and compares the outcome. Separate tests cover raw bytes, the
 * order in which servers are tried, and a real DAYTIME server where one can be had.
 */
#include "engine/DaytimeClient.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>

using roadlet::engine::DaytimeClient;
using roadlet::engine::DaytimeQuery;
using roadlet::engine::DaytimeReply;
using roadlet::testing::DaytimeDaemon;
using roadlet::testing::freeLoopbackPort;
using roadlet::testing::LoopbackServer;
using namespace std::chrono_literals;

namespace {

constexpr auto kTimeout = 300ms;
// However a server behaves, the fetch is over by then: connecting and each wait are bounded by the
// time-out, the whole reply by twice it. The rest is room for a busy machine.
constexpr auto kNoHangBound = 2 * kTimeout + 3s;

DaytimeQuery loopbackQuery(std::uint16_t port) {
    DaytimeQuery query;
    query.servers = {"127.0.0.1"};
    query.port = port;
    query.timeout = kTimeout;
    // The cap lies between the two kinds of reply used here: far above the 51 bytes of kNistLine,
    // far below the 1048576 bytes of the flood, which therefore ends as nothing.
    query.maxReplyBytes = 4096;
    return query;
}

struct ServerCase {
    const char* name;
    LoopbackServer::Behaviour behaviour;
    // The reply the fetch hands on, or nothing.
    std::optional<std::string> reply;
};

class DaytimeClientAgainst : public ::testing::TestWithParam<ServerCase> {};

TEST_P(DaytimeClientAgainst, EndsWithTheWholeReplyOrNothingAndNeverHangs) {
    LoopbackServer server(GetParam().behaviour);
    auto start = std::chrono::steady_clock::now();
    std::optional<DaytimeReply> reply = DaytimeClient::fetch(loopbackQuery(server.port()));
    auto took = std::chrono::steady_clock::now() - start;
    // The bound is 2 * 300 ms + 3 s = 3.6 s, below the 5000 ms for which the stalling servers hold
    // the connection, so a fetch that simply waited for them would miss it.
    EXPECT_LT(took, kNoHangBound);
    // Stops the test on a mismatch, because the checks below dereference both optionals.
    ASSERT_EQ(reply.has_value(), GetParam().reply.has_value())
        << (reply ? reply->text : std::string("nothing"));
    if (reply) {
        EXPECT_EQ(reply->text, *GetParam().reply);
        EXPECT_EQ(reply->server, "127.0.0.1");
        EXPECT_LE(reply->roundTrip, took);
    }
    EXPECT_EQ(server.connections(), 1) << "one connection per fetch";
}

// The newlines at both ends belong to the reply, so comparing with this text also shows that
// nothing is trimmed.
const std::string kNistLine = "\n61398 26-12-24 05:26:13 00 0 0 812.3 UTC(NIST) * \n";

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LoopbackServers, DaytimeClientAgainst,
    ::testing::Values(
        ServerCase{"AnswersAndCloses",
                   [](int c, const std::atomic<bool>&) { LoopbackServer::sendAll(c, kNistLine); }, kNistLine},
        ServerCase{"AnswersInSmallPieces",
                   [](int c, const std::atomic<bool>& stop) {
                       // The client has to join 51 separate pieces; the pauses add up to only
                       // about 0.1 s.
                       for (char ch : kNistLine) {
                           LoopbackServer::sendAll(c, std::string(1, ch));
                           LoopbackServer::pause(2, stop);
                       }
                   },
                   kNistLine},
        ServerCase{"ClosesAtOnce", [](int, const std::atomic<bool>&) {}, std::nullopt},
        ServerCase{"SaysNothingPastTheTimeOut",
                   [](int, const std::atomic<bool>& stop) { LoopbackServer::pause(5000, stop); },
                   std::nullopt},
        ServerCase{"AnswersButNeverCloses",
                   [](int c, const std::atomic<bool>& stop) {
                       LoopbackServer::sendAll(c, kNistLine);
                       // The full line has arrived, but only the server's close marks the end of a
                       // reply, so text on a connection still open at the time-out counts as
                       // nothing.
                       LoopbackServer::pause(5000, stop);
                   },
                   std::nullopt},
        ServerCase{"TricklesForever",
                   [](int c, const std::atomic<bool>& stop) {
                       // Each gap is shorter than the 300 ms time-out, so no single wait runs out
                       // and the bound on the whole reply has to end the fetch. A dozen or so
                       // bytes arrive by then, nowhere near the size cap.
                       while (!stop && LoopbackServer::sendAll(c, "7")) {
                           LoopbackServer::pause(50, stop);
                       }
                   },
                   std::nullopt},
        ServerCase{
            "SendsAFlood",
            [](int c, const std::atomic<bool>&) { LoopbackServer::sendAll(c, std::string(1 << 20, 'x')); },
            std::nullopt}),
    [](const ::testing::TestParamInfo<ServerCase>& p) { return std::string(p.param.name); });

TEST(DaytimeClient, GarbageIsHandedOnAsItCameForTheReaderToRefuse) {
    // The fixed seed gives the same 900 bytes on each run, which also stay under the 4096-byte
    // cap.
    std::mt19937 random(7);
    std::string garbage;
    for (int i = 0; i < 900; ++i) {
        garbage += static_cast<char>(random() % 256);
    }
    LoopbackServer server([&](int c, const std::atomic<bool>&) { LoopbackServer::sendAll(c, garbage); });
    std::optional<DaytimeReply> reply = DaytimeClient::fetch(loopbackQuery(server.port()));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->text, garbage) << "bytes kept as they are, zero bytes included";
}

TEST(DaytimeClient, MovesOnPastServersThatDoNotConnectAndStopsAtTheFirstThatDoes) {
    LoopbackServer first([](int c, const std::atomic<bool>&) { LoopbackServer::sendAll(c, "first"); });
    DaytimeQuery query = loopbackQuery(first.port());
    // An address no test listens on refuses at once; a name that resolves to loopback is asked next.
    query.servers = {"127.0.0.2", "localhost", "127.0.0.1"};
    std::optional<DaytimeReply> reply = DaytimeClient::fetch(query);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->text, "first");
    EXPECT_EQ(reply->server, "localhost");
    EXPECT_EQ(first.connections(), 1) << "the third server is not asked";
}

TEST(DaytimeClient, NothingWhenNoServerConnectsOrNoneIsListed) {
    // The three fetches fail at different points: no listener on the port, no server to try, and a
    // name that does not resolve.
    DaytimeQuery query = loopbackQuery(freeLoopbackPort());
    EXPECT_FALSE(DaytimeClient::fetch(query).has_value());
    query.servers.clear();
    EXPECT_FALSE(DaytimeClient::fetch(query).has_value());
    query.servers = {"not an address or a name"};
    EXPECT_FALSE(DaytimeClient::fetch(query).has_value());
}

TEST(DaytimeClient, ReadsTheDaytimeLineOfARealDaytimeServer) {
    DaytimeDaemon daemon;
    if (!daemon.unavailable().empty()) {
        GTEST_SKIP() << "no DAYTIME server to test against: " << daemon.unavailable();
    }
    std::optional<DaytimeReply> reply = DaytimeClient::fetch(loopbackQuery(daemon.port()));
    ASSERT_TRUE(reply.has_value());
    EXPECT_GT(reply->text.size(), 10u);
    // The layout of the line is up to the server, so a colon, as in a time of day, is all that is
    // asked of it.
    EXPECT_NE(reply->text.find(':'), std::string::npos) << reply->text;
    EXPECT_EQ(reply->text.back(), '\n') << "a whole line, read until the server closed";
}

} // namespace
