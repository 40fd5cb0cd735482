// Where log lines go: the terminal shows what a developer must see, the log file keeps everything.

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace roadlet::engine {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends what the process writes to stderr into a file while it lives.
class StderrToFile {
public:
    // The real stderr is duplicated before dup2 replaces it, or there would be nothing to restore.
    // The opened descriptor can be closed because descriptor 2 now refers to the same file.
    explicit StderrToFile(const std::filesystem::path& file) {
        std::cerr.flush();
        m_Saved = dup(STDERR_FILENO);
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    // Flushes first, so that buffered text still lands in the file and not on the restored
    // terminal.
    ~StderrToFile() {
        std::cerr.flush();
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }
    // A copy would restore and close the saved descriptor a second time.
    StderrToFile(const StderrToFile&) = delete;
    StderrToFile& operator=(const StderrToFile&) = delete;

private:
    int m_Saved = -1;
};

TEST(Log, DebugLinesGoToTheFileButNotToTheTerminal) {
    roadlet::testing::TempDir dir;
    // The log's settings are shared by the whole process, so the test sets them back both before
    // and after itself.
    Log::resetToStartup();
    ASSERT_TRUE(Log::setFile(dir / "game.log"));
    {
        // Lives in a block of its own so that stderr is restored before its file is read and
        // before any expectation prints a failure.
        StderrToFile redirect(dir / "stderr.txt");
        logDebug("analytics: level_car_x");
        logInfo("starting on the board");
        logWarning("no sound device");
    }
    Log::setFile({});
    std::string terminal = readAll(dir / "stderr.txt");
    std::string file = readAll(dir / "game.log");
    EXPECT_EQ(terminal.find("analytics"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("[info] starting on the board"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("[warning] no sound device"), std::string::npos) << terminal;
    EXPECT_NE(file.find("[debug] analytics: level_car_x"), std::string::npos) << file;
    EXPECT_NE(file.find("[info] starting on the board"), std::string::npos) << file;

    // A developer can ask the terminal for everything.
    Log::setStderrLevel(LogLevel::Debug);
    {
        StderrToFile redirect(dir / "stderr2.txt");
        logDebug("analytics: again");
    }
    EXPECT_NE(readAll(dir / "stderr2.txt").find("[debug] analytics: again"), std::string::npos);
    Log::resetToStartup();
}

} // namespace
} // namespace roadlet::engine
