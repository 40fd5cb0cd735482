/*
 * Checks how the engine picks its data and asset folders and how it reads a text file. A test
 * names the application through ScopedEngineSettings, plants environment variables through
 * EnvScope, and compares the resolved path with the source expected to win. Both helpers clean up
 * in their destructors, so process-wide settings and variables do not leak from one test into the
 * next.
 */
#include "EngineFixture.h"

#include "engine/DataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

using namespace roadlet::engine;
using roadlet::testing::TempDir;

namespace {

// Sets environment variables for one test, restoring them afterwards.
class EnvScope {
public:
    void set(const char* name, const char* value) {
        // Only the first set of a name saves the old value. KART_DATA_DIR is set twice in one
        // test, and saving again would record the test's own value as the one to restore.
        if (!m_Saved.count(name)) {
            const char* old = std::getenv(name);
            // nullopt means the variable was absent, which differs from being set to an empty
            // text. The value is copied because the setenv below may invalidate the pointer from
            // getenv.
            m_Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvScope() {
        for (auto& [name, value] : m_Saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_Saved;
};

// The folders are named after the application's settings, whatever they are.
roadlet::engine::EngineSettings kart() {
    EngineSettings s;
    s.name = "kart";
    s.environmentPrefix = "KART";
    return s;
}

TEST(DataFolder, OptionBeatsEnvironmentBeatsXdgBeatsHome) {
    roadlet::testing::ScopedEngineSettings settings(kart());
    TempDir dir;
    EnvScope env;
    env.set("KART_DATA_DIR", (dir / "from-env").c_str());
    env.set("XDG_DATA_HOME", (dir / "xdg").c_str());
    env.set("HOME", (dir / "home").c_str());

    // All sources are present at first and are then knocked out from the strongest down, so each
    // expectation shows which one is next in line.
    EXPECT_EQ(resolveDataFolder(dir / "from-option"), dir / "from-option");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "from-option"));
    EXPECT_EQ(resolveDataFolder(std::nullopt), dir / "from-env");
    env.set("KART_DATA_DIR", nullptr);
    EXPECT_EQ(resolveDataFolder(std::nullopt), dir / "xdg" / "kart");
    env.set("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(resolveDataFolder(std::nullopt), dir / "home" / ".local" / "share" / "kart");
    env.set("HOME", nullptr);
    EXPECT_EQ(resolveDataFolder(std::nullopt), std::nullopt);
}

TEST(DataFolder, AFolderThatCannotBeMadeGivesNothing) {
    TempDir dir;
    { std::ofstream(dir / "file") << "x"; }
    // "file" is a regular file, so no folder can be created below it.
    EXPECT_EQ(resolveDataFolder(dir / "file" / "below"), std::nullopt);
}

TEST(DataFolder, AssetsComeFromTheOptionOrTheEnvironment) {
    roadlet::testing::ScopedEngineSettings settings(kart());
    EnvScope env;
    env.set("KART_ASSETS", "/some/assets");
    EXPECT_EQ(resolveAssetFolder(std::filesystem::path("/opt/x")), "/opt/x");
    EXPECT_EQ(resolveAssetFolder(), "/some/assets");
    env.set("KART_ASSETS", nullptr);
    // The source tree's folder holds the tables.
    EXPECT_TRUE(std::filesystem::is_directory(resolveAssetFolder() / "tables"));
}

TEST(DataFolder, ReadTextFileReadsOrLogs) {
    TempDir dir;
    { std::ofstream(dir / "t.json", std::ios::binary) << "{\"data\":[]}\n"; }
    EXPECT_EQ(readTextFile(dir / "t.json"), "{\"data\":[]}\n");
    EXPECT_EQ(readTextFile(dir / "missing.json"), std::nullopt);
}

} // namespace
