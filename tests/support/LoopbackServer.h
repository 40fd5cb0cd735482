#pragma once
// Servers on loopback for the network clock's tests.
//
// LoopbackServer: a TCP server of the test's own on 127.0.0.1 (a free port), which answers each
// connection, one after another, with the test's behaviour: a DAYTIME line, silence, an endless
// trickle, garbage. The behaviour gets the connection and a flag that turns true when the server
// is being stopped; the server closes the connection after the behaviour returns.
//
// DaytimeDaemon: xinetd's built-in DAYTIME service started on a free loopback port as a child
// process of the test, ended by its process id. `unavailable()` says why it could not start (the
// test then skips with that message).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace roadlet::testing {

class LoopbackServer {
public:
    using Behaviour = std::function<void(int connection, const std::atomic<bool>& stopping)>;

    explicit LoopbackServer(Behaviour behaviour);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return m_Port; }
    int connections() const { return m_Connections.load(); }

    // Sends all of `text` unless the peer goes away; false when it did.
    static bool sendAll(int connection, std::string_view text);
    // Sleeps up to `millis`, less when the server is being stopped.
    static void pause(int millis, const std::atomic<bool>& stopping);

private:
    void serve();

    Behaviour m_Behaviour;
    int m_Listener = -1;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::atomic<int> m_Connections{0};
    std::thread m_Thread;
};

// A loopback port that nothing listens on (bound, then released).
std::uint16_t freeLoopbackPort();

class DaytimeDaemon {
public:
    DaytimeDaemon();
    ~DaytimeDaemon();
    DaytimeDaemon(const DaytimeDaemon&) = delete;
    DaytimeDaemon& operator=(const DaytimeDaemon&) = delete;

    const std::string& unavailable() const { return m_Unavailable; }
    std::uint16_t port() const { return m_Port; }

private:
    std::filesystem::path m_Folder;
    std::string m_Unavailable;
    std::uint16_t m_Port = 0;
    int m_Pid = -1;
};

} // namespace roadlet::testing
