#pragma once
// The game executable: options, start-up (data folder, save store, log file, clock, random seed,
// window or headless drawing, audio), the screen to show, and the frame loop. The playtest runner
// drives the same object.

#include "engine/CalendarClock.h"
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
    std::string screen = "board";
    bool audio = true;
    // Play a script in a real window.
    bool windowed = false;
    // Headless without a script: how many seconds to run before stopping.
    float runSeconds = 0.0f;
    bool help = false;
};

// Parses the command line; on a bad argument returns nothing and writes the reason to `error`.
std::optional<GameOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();

// The screens the game can start on, by name; each builds its scene objects.
class Screens {
public:
    using Builder = std::function<void()>;
    static void add(const std::string& name, Builder builder);
    static bool has(const std::string& name);
    static std::vector<std::string> names();
    static bool build(const std::string& name);
};

// Registers every screen of the game (the executable and the tests call it once).
void registerGameScreens();

class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens everything and builds the first screen. False (logged) when the game cannot start.
    bool start();
    // Runs until the window closes (or the headless time is up).
    int run();
    void frame();
    // Quits and starts again on the same save: the store is saved and reopened, every object and
    // static goes, and the first screen is built anew.
    bool restart();
    // Moves the calendar by seconds, or sets it to a local date and time.
    void moveClock(double seconds);
    bool setClock(const std::string& localDateTime);

    engine::Platform& platform() { return *m_Platform; }
    const GameOptions& options() const { return m_Options; }
    const std::filesystem::path& dataFolder() const { return m_DataFolder; }
    // Seconds a frame advances the game (a real-time window counts its nominal 1/45 s).
    float frameTime() const {
        float fixed = m_Platform->config().fixedFrameTime;
        return fixed > 0.0f ? fixed : 1.0f / 45.0f;
    }

private:
    bool boot();
    void installClock();
    GameOptions m_Options;
    std::filesystem::path m_DataFolder;
    std::unique_ptr<engine::Platform> m_Platform;
    std::shared_ptr<engine::ManualCalendarClock> m_ManualClock;
    std::shared_ptr<engine::OffsetCalendarClock> m_OffsetClock;
};

} // namespace roadlet::app
