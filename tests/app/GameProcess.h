#pragma once
// The game executable run as a player (or CI) runs it: a child process with its own arguments and
// environment, its stderr kept in a file, stopped by a signal when asked.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace roadlet::testing {

class GameProcess {
public:
    // Starts ROADLET_GAME_EXE with `args`; `environment` entries "NAME=value" are set, "NAME=" ones
    // removed. Its stderr goes to `stderrFile`.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                const std::vector<std::string>& environment = {})
        : m_Stderr(stderrFile) {
        // Everything the child needs is made before the fork: after it, only system calls.
        std::vector<std::string> argvText{ROADLET_GAME_EXE};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<std::string> envText;
        for (char** e = environ; *e != nullptr; ++e) {
            std::string entry = *e;
            std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const std::string& change : environment) {
                replaced = replaced || change.substr(0, change.find('=')) == name;
            }
            if (!replaced) {
                envText.push_back(entry);
            }
        }
        for (const std::string& change : environment) {
            if (change.back() != '=') {
                envText.push_back(change);
            }
        }
        std::vector<char*> argv;
        for (std::string& a : argvText) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : envText) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        std::string errPath = stderrFile.string();
        m_Pid = fork();
        if (m_Pid == 0) {
            int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int nothing = open("/dev/null", O_WRONLY);
            dup2(err, STDERR_FILENO);
            dup2(nothing, STDOUT_FILENO);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    ~GameProcess() {
        if (m_Pid > 0 && !m_Done) {
            kill(m_Pid, SIGKILL);
            wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit status (128 + the signal when a signal ended it), waiting for the end.
    int wait() {
        if (!m_Done) {
            int status = 0;
            waitpid(m_Pid, &status, 0);
            m_Done = true;
            m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return m_Status;
    }
    void signal(int sig) { kill(m_Pid, sig); }

    // Waits (up to `seconds`) until `file` holds `text`.
    static bool waitForText(const std::filesystem::path& file, const std::string& text, double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (read(file).find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    std::string stderrText() const { return read(m_Stderr); }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_Stderr;
    pid_t m_Pid = -1;
    bool m_Done = false;
    int m_Status = -1;
};

// How often `fragment` stands in `text`.
inline int occurrences(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++n;
    }
    return n;
}

} // namespace roadlet::testing
