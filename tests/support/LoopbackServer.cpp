#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

namespace roadlet::testing {
namespace {

// Returns a bound descriptor that the caller must close, or -1; `port` is written only on success.
int boundLoopbackSocket(std::uint16_t& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Success shows only that something listens on the port; nothing is read from it.
bool canConnect(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

} // namespace

LoopbackServer::LoopbackServer(Behaviour behaviour) : m_Behaviour(std::move(behaviour)) {
    m_Listener = boundLoopbackSocket(m_Port);
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns and waits in the backlog until serve() accepts it.
    if (m_Listener < 0 || ::listen(m_Listener, 8) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback test server");
    }
    m_Thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // A running behaviour sees this flag too; join waits until it returns. The listener is closed
    // after the join, so the thread never polls a closed descriptor.
    m_Stopping = true;
    ::shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    ::close(m_Listener);
}

void LoopbackServer::serve() {
    while (!m_Stopping) {
        pollfd p{m_Listener, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle loop goes without checking m_Stopping.
        if (::poll(&p, 1, 20) <= 0) {
            continue;
        }
        int connection = ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            continue;
        }
        // Counted before the behaviour runs, so a test sees the connection while it is still being
        // served.
        m_Connections += 1;
        m_Behaviour(connection, m_Stopping);
        ::close(connection);
    }
}

bool LoopbackServer::sendAll(int connection, std::string_view text) {
    while (!text.empty()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished peer
        // into an error return instead of a SIGPIPE that would end the test process.
        ssize_t sent = ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void LoopbackServer::pause(int millis, const std::atomic<bool>& stopping) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    while (!stopping && std::chrono::steady_clock::now() < until) {
        // Short slices let a long pause end soon after the stop flag rises.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::uint16_t freeLoopbackPort() {
    std::uint16_t port = 0;
    int fd = boundLoopbackSocket(port);
    ::close(fd);
    return port;
}

DaytimeDaemon::DaytimeDaemon() {
    const std::filesystem::path xinetd = "/usr/sbin/xinetd";
    if (!std::filesystem::exists(xinetd)) {
        m_Unavailable = "xinetd is not installed (scripts/setup-deps.sh test installs it)";
        return;
    }
    std::random_device random;
    m_Folder = std::filesystem::temp_directory_path() / ("roadlet-daytime-" + std::to_string(random()));
    std::filesystem::create_directories(m_Folder);
    m_Port = freeLoopbackPort();
    {
        // The enclosing block closes the stream, so the file is flushed before xinetd reads it.
        std::ofstream conf(m_Folder / "xinetd.conf");
        conf << "defaults\n{\n}\n"
             << "service daytime\n{\n"
             << "    type        = INTERNAL UNLISTED\n"
             << "    id          = daytime-stream\n"
             << "    socket_type = stream\n"
             << "    protocol    = tcp\n"
             << "    wait        = no\n"
             << "    bind        = 127.0.0.1\n"
             << "    port        = " << m_Port << "\n";
        // As root xinetd wants to know whom to serve as; as anyone else it serves as itself.
        if (::geteuid() == 0) {
            conf << "    user        = nobody\n";
        }
        conf << "}\n";
    }
    // These strings are built before the fork, so the child allocates nothing before exec.
    const std::string conf = (m_Folder / "xinetd.conf").string();
    const std::string log = (m_Folder / "xinetd.log").string();
    const std::string pidFile = (m_Folder / "xinetd.pid").string();
    // With -dontfork xinetd stays this very child, so m_Pid is the process to signal and reap.
    m_Pid = ::fork();
    if (m_Pid == 0) {
        ::execl(xinetd.c_str(), "xinetd", "-dontfork", "-filelog", log.c_str(), "-f", conf.c_str(),
                "-pidfile", pidFile.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_Pid < 0) {
        m_Unavailable = "cannot start xinetd";
        return;
    }
    // 250 tries 20 ms apart make the 5 s named in the message below.
    for (int i = 0; i < 250; ++i) {
        if (canConnect(m_Port)) {
            return;
        }
        int status = 0;
        if (::waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
            // The child is already reaped, so its id must not be signalled later by the
            // destructor.
            m_Pid = -1;
            std::ifstream in(log);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            m_Unavailable = "xinetd ended at start: " + text;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_Unavailable = "xinetd did not open its DAYTIME port within 5 s";
}

DaytimeDaemon::~DaytimeDaemon() {
    // The check matters because kill and waitpid give -1 a wider meaning than one process. Waiting
    // for the child comes before removing the folder that holds its log.
    if (m_Pid > 0) {
        ::kill(m_Pid, SIGTERM);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
    }
    if (!m_Folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
}

} // namespace roadlet::testing
