/*
 * Turns the command line into GameOptions, brings the engine up in a fixed order and runs the game
 * frame by frame until something asks it to stop. start() does the work needed once, from the data
 * folder to the platform, then hands over to boot(), which restart() calls again after the engine
 * has been torn down. The options, the platform and the two calendar clocks are members of
 * GameApp, so they outlive a restart. A stop signal only sets a flag that run() checks before each
 * frame, which keeps the quit hooks and the save out of the signal handler.
 */
#include "GameApp.h"

#include "GameScenes.h"
#include "PlatformServices.h"
#include "core/GameIdentity.h"
#include "core/ProcessReset.h"
#include "core/Trace.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "state/DictManger.h"

#include <charconv>
#include <csignal>

namespace roadlet::app {
namespace {

// The signal that asked the game to stop. Set by the handler, read between frames.
volatile std::sig_atomic_t g_Signal = 0;

// Storing into a volatile sig_atomic_t is about all a handler may portably do; logging, allocating
// or saving here could deadlock or corrupt state. A later signal overwrites the number of an
// earlier one.
extern "C" void onStopSignal(int signal) {
    g_Signal = signal;
}

} // namespace

void GameApp::listenForStopSignals() {
    // Zeroed flags mean no SA_RESETHAND, so the handler stays in place and a second Ctrl-C still
    // asks for an orderly stop, and no SA_RESTART, so a blocking system call may return early with
    // EINTR.
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

namespace {

// The whole text has to be used up: "0.5" passes, while "0.5s" stops at the "s" and fails.
// from_chars also ignores the locale, so the decimal sign is a point everywhere.
bool parseNumber(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// The type of `out` sets the range. With std::uint32_t, "-1" and "4294967296" are both refused;
// with int, "-1" parses and the caller has to check the limits.
template <class I>
bool parseWhole(const std::string& text, I& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

} // namespace

// The defaults in this text are typed by hand. Keep 450x800 in step with GameOptions and the 5
// seconds in step with the fallback in run().
const char* usageText() {
    return R"(usage: roadlet [OPTIONS]

  --data-dir DIR      where the save and the log are kept (default: $ROADLET_DATA_DIR, else the
                      XDG data folder, ~/.local/share/roadlet)
  --assets DIR        the game's data files (default: installed, or $ROADLET_ASSETS)
  --window WxH        window size in pixels (default 450x800; the game is letterboxed into it)
  --headless          no window: draw off screen, no sound
  --frame-time S      seconds each frame advances the game (headless default 1/45)
  --seed N            seed of the random generator
  --clock "yyyy-MM-dd HH:mm:ss"   start the calendar at this local date and time
  --screen NAME       the scene to start on: StartScene (the loading screen, the default), then
                      MenuScene (the garage, which switches to the driving level reached at
                      once; RoadletScene is another name for it) or DemoScene (the UI sample)
  --script FILE       play a test script headless (see the README for its commands)
  --run-seconds S     run this long, then stop (headless default 5; a window runs until closed)
  --windowed          with --script: play it in a real window instead of headless
  --no-audio          no sound
  --ads-settings FILE how the desktop ad host answers (key=value lines; see the README)
  --ads KEY=VALUE     one such setting (after the file; may be repeated), e.g. --ads video=nofill
  --help              this text
)";
}

std::optional<GameOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves `i` onto it, so the loop does not read it as
        // an option. It must therefore be called once per option; on the last word it sets `error`
        // instead.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--windowed") {
            o.windowed = true;
        } else if (a == "--no-audio") {
            o.audio = false;
        } else if (a == "--ads-settings") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            o.adsSettings = *v;
        } else if (a == "--ads") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            o.adsValues.push_back(*v);
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--assets") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            o.assets = *v;
        } else if (a == "--window") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            std::size_t x = v->find('x');
            // "450x800" splits at index 3 into "450" and "800". "x800" fails on its empty width,
            // and "450x800x2" on the second "x", which is left over after the height.
            if (x == std::string::npos || !parseWhole(v->substr(0, x), o.windowWidth) ||
                !parseWhole(v->substr(x + 1), o.windowHeight) || o.windowWidth < 64 || o.windowHeight < 64) {
                error = "--window wants WIDTHxHEIGHT of at least 64x64, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--frame-time") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (!parseNumber(*v, o.frameTime) || o.frameTime <= 0.0f || o.frameTime > 1.0f) {
                error = "--frame-time wants seconds between 0 and 1, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            auto v = value();
            std::uint32_t seed = 0;
            if (!v) {
                return std::nullopt;
            }
            if (!parseWhole(*v, seed)) {
                error = "--seed wants a whole number, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--clock") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            // Only the text is kept. installClock() parses it again and dereferences the result
            // without a check, so a malformed date has to be turned away here.
            if (!engine::parseLocalDateTime(*v)) {
                error = "--clock wants \"yyyy-MM-dd HH:mm:ss\", not \"" + *v + "\"";
                return std::nullopt;
            }
            o.clock = *v;
        } else if (a == "--script") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            o.script = *v;
            // A script implies headless unless --windowed came earlier; a --windowed that comes
            // later is settled after the loop.
            o.headless = !o.windowed;
        } else if (a == "--screen") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            o.screen = *v;
        } else if (a == "--run-seconds") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (!parseNumber(*v, o.runSeconds) || o.runSeconds < 0.0f) {
                error = "--run-seconds wants a number of seconds, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Done after the loop so that the order of the words does not matter: --windowed wins over
    // --headless and over the headless default of --script.
    if (o.windowed) {
        o.headless = false;
    }
    return o;
}

// ---------------------------------------------------------------- the game

GameApp::GameApp(GameOptions options) : m_Options(std::move(options)) {}

GameApp::~GameApp() {
    // Without a platform boot() has not run, so this object has opened no store that would need
    // saving.
    if (m_Platform) {
        engine::KeyValueStore::shared().save();
    }
    // The platform goes before the log file is let go, so that messages from its shutdown can
    // still reach the file.
    m_Platform.reset();
    engine::Log::setFile({});
}

bool GameApp::start() {
    engine::EngineSettings::use(gameIdentity());
    std::optional<std::filesystem::path> folder = engine::resolveDataFolder(m_Options.dataDir);
    if (!folder) {
        return false;
    }
    m_DataFolder = *folder;
    // The log file is set as soon as the folder is known, so the failures reported further down
    // are written to it as well.
    engine::Log::setFile(m_DataFolder / "roadlet.log");
    engine::Resources::setRoot(engine::resolveAssetFolder(m_Options.assets));
    engine::logDebug("reading the game's data files from " + engine::Resources::root().string());
    if (!m_Options.headless) {
        // The window draws at once: its first frame and the first merge find the atlas ready.
        engine::Resources::decodeAtlasAhead();
    }
    registerGameScenes(*this);
    // Checked before the platform is created, so a mistyped --screen ends with a list of the valid
    // names and no window opens.
    if (!engine::SceneManager::hasScene(m_Options.screen)) {
        std::string known;
        for (const std::string& n : engine::SceneManager::sceneNamesInBuildSettings()) {
            known += (known.empty() ? "" : ", ") + n;
        }
        engine::logError("there is no scene \"" + m_Options.screen + "\" (scenes: " + known + ")");
        return false;
    }
    // boot() loads the tables again, but this first pass lets a wrong --assets folder fail before
    // any window appears.
    if (!loadTables()) {
        return false;
    }
    engine::PlatformConfig config;
    config.headless = m_Options.headless;
    config.windowWidth = m_Options.windowWidth;
    config.windowHeight = m_Options.windowHeight;
    const auto frameRate = static_cast<float>(engine::EngineSettings::current().frameRate);
    // A positive --frame-time wins in both modes. Otherwise headless uses one nominal frame, 1/45
    // s at a frame rate of 45, and a window gets 0, which stands for real time.
    config.fixedFrameTime =
        m_Options.frameTime > 0.0f ? m_Options.frameTime : (m_Options.headless ? 1.0f / frameRate : 0.0f);
    config.audio = m_Options.audio && !m_Options.headless;
    m_Platform = std::make_unique<engine::Platform>(config);
    if (!m_Platform->start()) {
        return false;
    }
    return boot();
}

bool GameApp::loadTables() {
    std::filesystem::path root = engine::Resources::root();
    if (!DictManger::loadFromFolder(root)) {
        engine::logError("the game's design tables cannot be read from " + (root / "tables").string() +
                         " (is --assets the game's assets folder?)");
        return false;
    }
    return true;
}

// Runs on every boot and creates each clock at most once. After a restart the same clock object is
// installed again, so time added by moveClock() is kept and --clock is not applied twice.
void GameApp::installClock() {
    if (m_Options.headless) {
        // Headless runs are repeatable: the calendar moves with the game's frames.
        if (!m_ManualClock) {
            std::int64_t start = engine::SystemCalendarClock{}.utcSeconds();
            if (m_Options.clock) {
                start = *engine::parseLocalDateTime(*m_Options.clock);
            }
            m_ManualClock = std::make_shared<engine::ManualCalendarClock>(start);
        }
        engine::CalendarClock::setCurrent(m_ManualClock);
        return;
    }
    // The second condition covers a restart after moveClock() created the clock without --clock;
    // the inner block is then skipped, so the empty option is never dereferenced.
    if (m_Options.clock || m_OffsetClock) {
        if (!m_OffsetClock) {
            m_OffsetClock = std::make_shared<engine::OffsetCalendarClock>();
            // The shift is the wanted time minus the real time: a --clock two hours ahead gives
            // 7200 seconds, and the calendar then runs on from there.
            double shift = static_cast<double>(*engine::parseLocalDateTime(*m_Options.clock) -
                                               engine::SystemCalendarClock{}.utcSeconds());
            m_OffsetClock->advanceSeconds(shift);
        }
        engine::CalendarClock::setCurrent(m_OffsetClock);
    }
}

bool GameApp::boot() {
    installClock();
    // Without --seed the low 32 bits of the real clock's microseconds are used, even when --clock
    // is set, so a repeatable run needs --seed. An explicit seed also starts its sequence again
    // after restart().
    engine::Random::shared().initState(m_Options.seed.value_or(
        static_cast<std::uint32_t>(engine::SystemCalendarClock{}.utcMicros() & 0xffffffffu)));
    engine::Time::setTargetFrameRate(engine::EngineSettings::current().frameRate);
    // On a restart this reopens the file that quit() has just saved, so the save must come before
    // boot().
    engine::KeyValueStore::setShared(engine::KeyValueStore::open(m_DataFolder / "roadlet.db"));
    m_Platform->attachToEngine();
    PlatformServices::start(m_Options, m_DataFolder);
    // A restart tore the engine down with its scenes and statics: register and read them again.
    registerGameScenes(*this);
    if (!loadTables()) {
        return false;
    }
    Trace::Log("Roadlet starting on the scene " + m_Options.screen);
    // The driving scene sits on top of the garage, so it cannot be loaded alone like the others;
    // startDriving() goes through the garage first.
    if (m_Options.screen == kRoadletScene) {
        return startDriving();
    }
    return engine::SceneManager::loadSceneNow(m_Options.screen);
}

void GameApp::frame() {
    // Moved before the frame runs, so code inside the frame already sees the new calendar time.
    // The manual clock is created only in headless mode.
    if (m_ManualClock) {
        m_ManualClock->advanceSeconds(frameTime());
    }
    PlatformServices::beforeFrame();
    m_Platform->frame();
}

int GameApp::run() {
    // Headless: a number of frames; in a window: until it closes (or the time is up).
    long long frames = -1;
    if (m_Options.headless) {
        // Zero, the default, means 5 seconds. The division is cut to whole frames: 5 s at 0.5 s a
        // frame makes 10 frames, and 1 s at 0.75 makes 1.
        float seconds = m_Options.runSeconds > 0.0f ? m_Options.runSeconds : 5.0f;
        frames = static_cast<long long>(seconds / frameTime());
    }
    // -1 means no time limit, as it does for `frames`. The window's limit is measured in real
    // time, not in game time.
    double limit = !m_Options.headless && m_Options.runSeconds > 0.0f ? m_Options.runSeconds : -1.0;
    double started = engine::Time::realtimeSinceStartup();
    long long made = 0;
    // The counters are captured by value because the loop may outlive this call, and references to
    // locals would then dangle. `this` is still captured as a pointer.
    m_Platform->runLoop(
        [this, frames, limit, started, made]() mutable {
            if ((frames >= 0 && made >= frames) || m_Platform->quitRequested() || interruptSignal() != 0 ||
                (limit >= 0 && engine::Time::realtimeSinceStartup() - started >= limit)) {
                return false;
            }
            ++made;
            frame();
            return true;
        },
        [this] { quit(); });
    // The shell convention for a process ended by a signal: SIGINT (2) gives 130 and SIGTERM (15)
    // gives 143.
    return interruptSignal() != 0 ? 128 + interruptSignal() : 0;
}

void GameApp::quit() {
    // The hooks run before the save because they may still write to the store; in the other order
    // those writes would miss this save.
    engine::Engine::current().applicationQuit();
    engine::KeyValueStore::shared().save();
    if (m_Platform) {
        m_Platform->keepDataFiles();
    }
}

int GameApp::interruptSignal() const {
    return static_cast<int>(g_Signal);
}

bool GameApp::restart() {
    // As a player quitting and coming back: the quit hooks save, then everything starts afresh.
    quit();
    // The ad objects go with the engine (asking the host to drop theirs), then the host itself.
    resetProcessState();
    PlatformServices::reset();
    // The existing platform is used again and not started a second time; boot() only attaches it
    // to the new engine.
    return boot();
}

void GameApp::moveClock(double seconds) {
    if (m_ManualClock) {
        m_ManualClock->advanceSeconds(seconds);
        return;
    }
    // In a window the offset clock is created on first use, and the system calendar applies until
    // then. Later calls add to the shift already there.
    if (!m_OffsetClock) {
        m_OffsetClock = std::make_shared<engine::OffsetCalendarClock>();
        engine::CalendarClock::setCurrent(m_OffsetClock);
    }
    m_OffsetClock->advanceSeconds(seconds);
}

bool GameApp::setClock(const std::string& localDateTime) {
    std::optional<std::int64_t> utc = engine::parseLocalDateTime(localDateTime);
    if (!utc) {
        return false;
    }
    // Works as a move relative to the current calendar: at 10:00:00, asking for 09:30:00 the same
    // day passes -1800. Both kinds of clock are thus handled by moveClock().
    moveClock(static_cast<double>(*utc - engine::CalendarClock::current().utcSeconds()));
    return true;
}

} // namespace roadlet::app
