/*
 * Asks DAYTIME servers for the time over TCP and returns the raw reply, the server's name and the
 * time taken. fetch() tries the servers in order: one that cannot be resolved or connected to is
 * passed over, but the first that connects ends the search, whether its reply is usable or not.
 * The socket does not block, and waitFor() limits connecting and reading; the name lookup lies
 * outside that limit. In the browser build there is no reply at all.
 */
#include "engine/DaytimeClient.h"

#include "engine/Log.h"

#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#endif

namespace roadlet::engine {

#ifdef __EMSCRIPTEN__

// The browser gives no sockets: the network clock never knows a time there.
std::optional<DaytimeReply> DaytimeClient::fetch(const DaytimeQuery&) {
    return std::nullopt;
}

#else

namespace {

using Clock = std::chrono::steady_clock;

// Closes the socket however the attempt ends.
class Socket {
public:
    // Non-blocking mode lets connect return at once, so poll can limit the wait. If no socket can
    // be made, m_Fd is -1, which connectTo() checks.
    Socket() : m_Fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP)) {}
    ~Socket() {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
    }
    // A copy would close the same descriptor a second time.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_Fd; }

private:
    int m_Fd;
};

int millisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // poll takes a negative time as "wait forever", so a passed deadline must become 0.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on the socket until the deadline; false on a time-out or an error.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int ready = ::poll(&p, 1, millisLeft(deadline));
        // A hang-up or socket error also wakes poll, so true means that the next call will have
        // something to report, not that it will succeed.
        if (ready > 0) {
            return true;
        }
        // After a signal the wait starts again with the time left worked out anew, so signals do
        // not stretch the deadline.
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// The first IPv4 address of the name, in network order.
std::optional<in_addr> resolve(const std::string& host) {
    addrinfo hints{};
    // Asking for IPv4 alone is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    // Copied out before the list that holds it is freed.
    in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return address;
}

bool connectTo(const Socket& socket, in_addr address, std::uint16_t port, std::chrono::milliseconds timeout) {
    if (socket.fd() < 0) {
        return false;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr = address;
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
        return true;
    }
    // EINPROGRESS is the normal answer of a non-blocking connect; other errors are final.
    if (errno != EINPROGRESS) {
        return false;
    }
    if (!waitFor(socket.fd(), POLLOUT, Clock::now() + timeout)) {
        return false;
    }
    // Becoming writable says that the attempt has ended, not how; SO_ERROR holds the outcome.
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// How reading came to an end. Closed alone counts as a complete reply, since the server marks the
// end by closing.
enum class ReadEnd { Closed, TimedOut, TooLong, Failed };

// Reads until the server closes, in chunks of up to 1024 bytes.
ReadEnd readReply(const Socket& socket, const DaytimeQuery& query, std::string& reply) {
    // One wait may take one timeout, the whole reply two: at 3 seconds, a server sending a byte
    // now and then is cut off after 6.
    const Clock::time_point whole = Clock::now() + 2 * query.timeout;
    char chunk[1024];
    for (;;) {
        Clock::time_point deadline = std::min(whole, Clock::now() + query.timeout);
        if (!waitFor(socket.fd(), POLLIN, deadline)) {
            return ReadEnd::TimedOut;
        }
        ssize_t got = ::recv(socket.fd(), chunk, sizeof chunk, 0);
        if (got == 0) {
            return ReadEnd::Closed;
        }
        if (got < 0) {
            // Nothing was lost in these cases, so it waits again, still bound by whole.
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            return ReadEnd::Failed;
        }
        // Tested before appending, so reply does not grow past the limit.
        if (reply.size() + static_cast<std::size_t>(got) > query.maxReplyBytes) {
            return ReadEnd::TooLong;
        }
        reply.append(chunk, static_cast<std::size_t>(got));
    }
}

// The words complete a log line that begins with the server's name.
const char* describe(ReadEnd end) {
    switch (end) {
    case ReadEnd::Closed:
        return "closed";
    case ReadEnd::TimedOut:
        return "did not finish its reply in time";
    case ReadEnd::TooLong:
        return "sent more than a DAYTIME reply";
    case ReadEnd::Failed:
        break;
    }
    return "broke the connection";
}

} // namespace

std::optional<DaytimeReply> DaytimeClient::fetch(const DaytimeQuery& query) {
    for (const std::string& server : query.servers) {
        // Taken before the lookup, so roundTrip covers resolving, connecting and reading.
        const Clock::time_point start = Clock::now();
        std::optional<in_addr> address = resolve(server);
        if (!address) {
            logDebug("network clock: cannot resolve " + server);
            continue;
        }
        // A new socket for each server; the destructor closes it on continue and on return alike.
        Socket socket;
        if (!connectTo(socket, *address, query.port, query.timeout)) {
            logDebug("network clock: cannot connect to " + server + ": " + std::strerror(errno));
            continue;
        }
        DaytimeReply reply;
        ReadEnd end = readReply(socket, query, reply.text);
        if (end != ReadEnd::Closed) {
            logInfo("network clock: " + server + " " + describe(end));
            return std::nullopt;
        }
        if (reply.text.empty()) {
            logInfo("network clock: " + server + " closed without a reply");
            return std::nullopt;
        }
        reply.server = server;
        reply.roundTrip = Clock::now() - start;
        return reply;
    }
    return std::nullopt;
}

#endif

} // namespace roadlet::engine
