/*
 * Filters log messages and writes them to stderr, a file and a callback, with one mutex guarding
 * all the shared settings. LogCapture uses that callback to collect messages in memory for as long
 * as it lives, keeping them off stderr meanwhile.
 */
#include "engine/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace roadlet::engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Debug;
    LogLevel stderrMinimum = LogLevel::Info;
    bool enabled = true;
    bool toStderr = true;
    std::ofstream file;
    Log::Sink sink;
};

LogState& state() {
    // Created on first use, so logging already works from static initialisers in other source
    // files.
    static LogState s;
    return s;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills our own buffer, whereas localtime shares one static result between
    // threads.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void logWrite(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // This minimum gates every output, while the stderr minimum gates stderr alone, so a message
    // held back there can still reach the file and the sink.
    if (!s.enabled || level < s.minimum) {
        return;
    }
    if (s.toStderr && level >= s.stderrMinimum) {
        std::cerr << '[' << logLevelName(level) << "] " << message << '\n';
    }
    if (s.file.is_open()) {
        s.file << timestamp() << " [" << logLevelName(level) << "] " << message << '\n';
        // Flushed after each line, so the last messages are not left in the stream's buffer if the
        // process crashes.
        s.file.flush();
    }
    if (s.sink) {
        // Runs with the mutex held: a sink must not log or call the Log functions, since locking
        // the same mutex again would deadlock.
        s.sink(level, message);
    }
}

void Log::setEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().enabled = enabled;
}

bool Log::enabled() {
    std::lock_guard lock(state().mutex);
    return state().enabled;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

LogLevel Log::minimumLevel() {
    std::lock_guard lock(state().mutex);
    return state().minimum;
}

void Log::setStderrEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().toStderr = enabled;
}

void Log::setStderrLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().stderrMinimum = level;
}

bool Log::setFile(const std::filesystem::path& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file.close();
    }
    // An empty path means no file logging, which counts as success.
    if (path.empty()) {
        return true;
    }
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        // Written straight to stderr because logWrite() would try to take the mutex held here.
        std::cerr << "[error] cannot open the log file " << path.string() << '\n';
        return false;
    }
    return true;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void Log::resetToStartup() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // These repeat the initial values in LogState and must change along with them.
    s.minimum = LogLevel::Debug;
    s.stderrMinimum = LogLevel::Info;
    s.enabled = true;
    s.toStderr = true;
    if (s.file.is_open()) {
        s.file.close();
    }
    s.sink = nullptr;
}

LogCapture::LogCapture() {
    {
        // The inner scope releases the mutex before the setters below take it themselves.
        std::lock_guard lock(state().mutex);
        m_WasStderr = state().toStderr;
    }
    Log::setStderrEnabled(false);
    // The sink holds this object's address, so the capture must stay in place until its destructor
    // removes the sink. The text is copied because a string_view does not own its characters.
    Log::setSink([this](LogLevel level, std::string_view text) {
        m_Lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::setSink(nullptr);
    Log::setStderrEnabled(m_WasStderr);
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const Line& line : m_Lines) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    for (const Line& line : m_Lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace roadlet::engine
