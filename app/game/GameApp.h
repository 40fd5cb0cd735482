#pragma once
// The game executable: options, start-up (data folder, save store, log file, clock, random seed,
// window or headless drawing, audio, the design tables), the first scene, and the frame loop. The
// playtest runner drives the same object.

#include "engine/CalendarClock.h"
#include "engine/EngineSettings.h"
#include "engine/Platform.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roadlet::app {

struct GameOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    bool headless = false;
    int windowWidth = 450;
    int windowHeight = 800;
    // Seconds a frame advances the game; 0: real time (the default in a window; headless runs
    // default to 1/45 s).
    float frameTime = -1.0f;
    std::optional<std::uint32_t> seed;
    // The local date and time the calendar starts at ("yyyy-MM-dd HH:mm:ss").
    std::optional<std::string> clock;
    std::optional<std::filesystem::path> script;
    // The first scene (see GameScenes.h).
    std::string screen = "StartScene";
    bool audio = true;
    // The desktop ad host's QA settings: a file of key=value lines, then single values on top.
    std::optional<std::filesystem::path> adsSettings;
    std::vector<std::string> adsValues;
    // Play a script in a real window.
    bool windowed = false;
    // Headless without a script: how many seconds to run before stopping.
    float runSeconds = 0.0f;
    bool help = false;
};

// Parses the command line; on a bad argument returns nothing and writes the reason to `error`.
std::optional<GameOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();

class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens everything and loads the first scene. False (logged) when the game cannot start.
    bool start();
    // Runs until the window closes, the headless time is up or a SIGINT/SIGTERM arrives, then quits.
    // The exit status: 0, or 128 + the signal. Where the machine's loop runs the frames after the
    // call (the browser: engine::Platform::loopOutlivesCaller) it returns 0 at once, and the game
    // must outlive its caller.
    int run();
    void frame();
    // What a player's quit does: every quit hook runs (they save) and the store is saved.
    void quit();
    // Quits and starts again on the same save: the store is saved and reopened, every object and
    // static goes, and the first scene is loaded anew.
    bool restart();
    // The SIGINT or SIGTERM that asked the game to stop, or 0.
    int interruptSignal() const;
    // From now on SIGINT and SIGTERM end the game like a quit (saved) between two frames. The
    // executable asks for it before SDL starts (SDL then leaves these signals to us); tests do not.
    static void listenForStopSignals();
    // Moves the calendar by seconds, or sets it to a local date and time.
    void moveClock(double seconds);
    bool setClock(const std::string& localDateTime);

    engine::Platform& platform() { return *m_Platform; }
    const GameOptions& options() const { return m_Options; }
    const std::filesystem::path& dataFolder() const { return m_DataFolder; }
    // Seconds a frame advances the game (a real-time window counts its nominal frame time).
    float frameTime() const {
        float fixed = m_Platform->config().fixedFrameTime;
        return fixed > 0.0f ? fixed : 1.0f / static_cast<float>(engine::EngineSettings::current().frameRate);
    }

private:
    bool boot();
    bool loadTables();
    void installClock();
    GameOptions m_Options;
    std::filesystem::path m_DataFolder;
    std::unique_ptr<engine::Platform> m_Platform;
    std::shared_ptr<engine::ManualCalendarClock> m_ManualClock;
    std::shared_ptr<engine::OffsetCalendarClock> m_OffsetClock;
};

} // namespace roadlet::app
