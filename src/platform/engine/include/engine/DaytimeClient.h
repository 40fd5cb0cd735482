#pragma once
// Asks DAYTIME servers (TCP, one line of text per connection) for their reply: name resolution,
// one IPv4 TCP connection, the reply read until the server closes. The only place the game opens a
// socket; a platform without sockets answers every fetch with nothing.
//
// Blocking: run it on a worker thread. It touches nothing of the engine, so any thread may call it.
// Every wait is bounded: connecting and each receive by the time-out, the whole reply by twice the
// time-out and by `maxReplyBytes`.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace roadlet::engine {

struct DaytimeQuery {
    // Host names or IPv4 addresses, asked in order until one connects.
    std::vector<std::string> servers;
    std::uint16_t port = 13;
    std::chrono::milliseconds timeout{3000};
    // A real reply is one short line; anything longer is not a DAYTIME server.
    std::size_t maxReplyBytes = 4096;
};

struct DaytimeReply {
    std::string text;
    // The server that answered.
    std::string server;
    // From the start of the attempt that answered to the end of the reply.
    std::chrono::steady_clock::duration roundTrip{};
};

class DaytimeClient {
public:
    // The reply of the first server that connects, or nothing when none connects, the one that
    // connects sends nothing or too much, or does not finish within the limits. A server that
    // connects ends the fetch either way: the next one is not asked.
    static std::optional<DaytimeReply> fetch(const DaytimeQuery& query);
};

} // namespace roadlet::engine
