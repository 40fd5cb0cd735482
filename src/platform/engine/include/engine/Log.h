#pragma once
// The engine log: every line the game writes goes through here, to stderr and, once a log file is
// set, to that file as well. Safe to call from any thread.
//
// Debug lines are for the log file only: the terminal shows Info and above (routine events such as
// analytics or a gift that comes by every minute would drown what a developer needs to see there).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* logLevelName(LogLevel level);

// Writes one line at the given level. Lines below the minimum level are dropped.
void logWrite(LogLevel level, std::string_view message);

inline void logDebug(std::string_view message) {
    logWrite(LogLevel::Debug, message);
}
inline void logInfo(std::string_view message) {
    logWrite(LogLevel::Info, message);
}
inline void logWarning(std::string_view message) {
    logWrite(LogLevel::Warning, message);
}
inline void logError(std::string_view message) {
    logWrite(LogLevel::Error, message);
}

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Switches the whole log on or off (the application's show-log setting).
    static void setEnabled(bool enabled);
    static bool enabled();
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    // Lines go to stderr unless this is switched off (the headless tests switch it off).
    static void setStderrEnabled(bool enabled);
    // The lowest level stderr shows (Info unless changed); the file and the sink see every level
    // from the minimum up.
    static void setStderrLevel(LogLevel level);
    // Appends to this file from now on; an empty path closes it. Returns false (and logs to stderr)
    // when the file cannot be opened.
    static bool setFile(const std::filesystem::path& path);
    // An extra sink that sees every line written; tests use it to check what was logged.
    static void setSink(Sink sink);
    // Back to the start-up state: stderr on from Info, no file, no sink, minimum level Debug.
    static void resetToStartup();
};

// Collects every line logged while it lives; tests read `lines()` or ask `contains`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return m_Lines; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    void clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    bool m_WasStderr = true;
};

} // namespace roadlet::engine
