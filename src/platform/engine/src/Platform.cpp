/*
 * Connects the engine to SDL: it opens the window and renderer, turns SDL's events into Input
 * calls and paces the frames. start() must succeed before frames are run, since it makes the
 * renderer and hangs draw() into the engine as its render hook. A frame then polls events, steps
 * the engine, which draws through that hook, hands written data files to the host and sleeps off
 * what is left of its time. Headless mode has no window and no render hook, and draws only when a
 * screenshot is asked for.
 */
#include "engine/Platform.h"

#include "HostLoop.h"
#include "SdlRenderer.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <SDL.h>

#include <cstdint>
#include <thread>

namespace roadlet::engine {

struct Platform::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    bool sdlStarted = false;
    bool quit = false;
    bool paused = false;
    // The store's write count when the host was last told, so that keepDataFiles() can tell
    // whether anything is new.
    std::uint64_t keptWrites = 0;
    Uint64 lastFrame = 0;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    // A window's picture is only readable before it is presented.
    std::filesystem::path pendingShot;
    bool pendingShotDone = false;

    // Undone in reverse: the renderer draws into the window and the window needs the video system.
    // The checks let this also clean up after a start() that failed halfway.
    ~Impl() {
        renderer.reset();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (sdlStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
};

Platform::Platform(PlatformConfig config) : m_Config(std::move(config)), m_Impl(std::make_unique<Impl>()) {}

Platform::~Platform() {
    // The render hook holds this object's pointer, so it must be gone before the object is.
    Engine::current().setRenderHook(nullptr);
    Engine::current().setInputHook(nullptr);
    Audio::useSilent();
}

// Returns false as soon as a part fails; what was already opened is closed by Impl's destructor.
bool Platform::start() {
    Impl& p = *m_Impl;
    Uint32 systems = m_Config.headless ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(systems) != 0) {
        logError(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    p.sdlStarted = true;
    if (m_Config.headless) {
        p.renderer = std::make_unique<SdlRenderer>(m_Config.logicalWidth, m_Config.logicalHeight);
    } else {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers are read as fingers
        // Asks for linear filtering. SDL reads this hint when a texture is created, so it is set
        // before the renderer exists.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        p.window = SDL_CreateWindow(m_Config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_Config.windowWidth, m_Config.windowHeight,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (p.window == nullptr) {
            logError(std::string("cannot open the window: ") + SDL_GetError());
            return false;
        }
        p.renderer = std::make_unique<SdlRenderer>(p.window, m_Config.logicalWidth, m_Config.logicalHeight,
                                                   m_Config.vsync);
    }
    if (!p.renderer || !p.renderer->ok()) {
        return false;
    }
    Screen::setSize(m_Config.logicalWidth, m_Config.logicalHeight);
    if (m_Config.audio) {
        Audio::useMixer();
    } else {
        Audio::useSilent();
    }
    attachToEngine();
    // A frame rate the game has already chosen wins over the configured one.
    if (Time::targetFrameRate() <= 0 && m_Config.targetFrameRate > 0) {
        Time::setTargetFrameRate(m_Config.targetFrameRate);
    }
    logInfo(std::string("drawing with the ") + p.renderer->backendName() + " renderer at " +
            std::to_string(m_Config.logicalWidth) + "x" + std::to_string(m_Config.logicalHeight));
    return true;
}

void Platform::attachToEngine() {
    Screen::setSize(m_Config.logicalWidth, m_Config.logicalHeight);
    if (m_Config.headless) {
        Engine::current().setRenderHook(nullptr);
    } else {
        Engine::current().setRenderHook([this] { draw(); });
    }
}

void paintFrame(Renderer& renderer) {
    renderer.beginFrame(Color::hex(0x101820));
    renderWorld(renderer);
    renderUI(renderer);
}

void Platform::draw() {
    Renderer& r = *m_Impl->renderer;
    paintFrame(r);
    // The picture is read between painting and endFrame(), and the path is cleared so that one
    // request gives one picture.
    if (!m_Impl->pendingShot.empty()) {
        m_Impl->pendingShotDone = r.screenshot(m_Impl->pendingShot);
        m_Impl->pendingShot.clear();
    }
    r.endFrame();
}

void Platform::frame() {
    Impl& p = *m_Impl;
    const float height = static_cast<float>(m_Config.logicalHeight);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            p.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped here, as the finger events
            // below already report them.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                // SDL counts y downwards from the top, Input upwards from the bottom: at a height
                // of 720, y 100 becomes 620.
                Input::pressAt({static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                Input::releaseAt({static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key sends repeats; only the first press counts.
            if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_ESCAPE) {
                Input::pressKey(Input::Key::Escape);
            } else if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_AC_BACK) {
                Input::pressKey(Input::Key::Back);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Input::moveTo({static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger drives the pointer.
            if (e.type == SDL_FINGERDOWN && !p.fingerDown) {
                p.fingerDown = true;
                p.finger = e.tfinger.fingerId;
            } else if (!p.fingerDown || e.tfinger.fingerId != p.finger) {
                break;
            }
            int ww = 0;
            int wh = 0;
            // SDL gives finger positions as fractions of the window. In a 1280 by 720 window (0.5,
            // 0.25) is pixel (640, 180); SDL then maps it to logical coordinates, undoing scaling
            // and borders.
            SDL_GetWindowSize(p.window, &ww, &wh);
            float lx = 0;
            float ly = 0;
            SDL_Renderer* sdl = SDL_GetRenderer(p.window);
            SDL_RenderWindowToLogical(sdl, static_cast<int>(e.tfinger.x * static_cast<float>(ww)),
                                      static_cast<int>(e.tfinger.y * static_cast<float>(wh)), &lx, &ly);
            Vector2 point{lx, height - ly};
            if (e.type == SDL_FINGERDOWN) {
                Input::pressAt(point);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::moveTo(point);
            } else {
                Input::releaseAt(point);
                p.fingerDown = false;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Losing focus and being minimized can both arrive for one switch away; setPaused()
            // ignores the second.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                setPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                setPaused(false);
            }
            break;
        default:
            break;
        }
    }
    // A fixed frame time advances the game by the same amount each frame, whatever the clock says.
    if (m_Config.fixedFrameTime > 0.0f) {
        Engine::current().step(m_Config.fixedFrameTime);
    } else {
        Engine::current().runFrame();
    }
    keepDataFiles();
    // Keep the frame rate the game asks for: vsync does most of it, sleeping the rest (unless the
    // machine's own loop paces the frames).
    int fps = Time::targetFrameRate();
    // A headless run with a fixed frame time is not held back, so it goes as fast as the machine
    // allows.
    if (fps > 0 && !host::pacesFrames() && !(m_Config.headless && m_Config.fixedFrameTime > 0.0f)) {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 budget = frequency / static_cast<Uint64>(fps);
        Uint64 now = SDL_GetPerformanceCounter();
        // With 1,000,000 ticks per second and 60 frames the budget is 16,666 ticks; if 10,000 have
        // passed, it sleeps 6,666 microseconds. The first frame has nothing to measure from and
        // does not wait.
        if (p.lastFrame != 0 && now - p.lastFrame < budget) {
            Uint64 waitTicks = budget - (now - p.lastFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(waitTicks * 1000000 / frequency));
            now = SDL_GetPerformanceCounter();
        }
        p.lastFrame = now;
    }
    if (Application::quitRequested()) {
        p.quit = true;
    }
}

void Platform::run() {
    runLoop(
        [this] {
            // Checked before the frame, so the frame in which quitting was asked for still runs to
            // its end.
            if (m_Impl->quit) {
                return false;
            }
            frame();
            return true;
        },
        [] { Engine::current().applicationQuit(); });
}

void Platform::setPaused(bool paused) {
    if (paused == m_Impl->paused) {
        return;
    }
    m_Impl->paused = paused;
    logInfo(paused ? "the game goes to the background (paused)" : "the game comes back");
    Engine::current().applicationPause(paused);
    // Comes after the pause call, so that whatever the game saves in answer to it is kept too.
    keepDataFiles();
}

// Cheap enough for every frame: the host is called only when the store's write count has changed.
void Platform::keepDataFiles() {
    const std::uint64_t writes = KeyValueStore::shared().fileWrites();
    if (writes != m_Impl->keptWrites) {
        m_Impl->keptWrites = writes;
        host::keepDataFiles();
    }
}

bool Platform::quitRequested() const {
    return m_Impl->quit;
}

Renderer& Platform::renderer() {
    return *m_Impl->renderer;
}

bool Platform::screenshot(const std::filesystem::path& file) {
    if (m_Config.headless) {
        // Draw what is there now (the state may have changed since the last frame).
        draw();
        return m_Impl->renderer->screenshot(file);
    }
    // Draw one more frame and take its picture before it reaches the screen.
    m_Impl->pendingShot = file;
    m_Impl->pendingShotDone = false;
    // This is a whole frame, with events and a game step, so the game moves on by one. If nothing
    // is drawn in it, the result stays false.
    frame();
    return m_Impl->pendingShotDone;
}

} // namespace roadlet::engine
