#pragma once
// The running game on a machine: SDL start-up, the window (or headless drawing), audio, the input
// pump, the frame loop at the game's frame rate, and the UI drawing of every frame.

#include "engine/EngineSettings.h"
#include "engine/Renderer.h"

#include <functional>
#include <memory>
#include <string>

namespace roadlet::engine {

// Defaults from the application's settings in force when the config is made.
struct PlatformConfig {
    std::string title = EngineSettings::current().title;
    bool headless = false;
    // Logical size the game draws at (the canvas reference).
    int logicalWidth = EngineSettings::current().referenceWidth;
    int logicalHeight = EngineSettings::current().referenceHeight;
    // Initial window size in screen pixels (the game is letterboxed into it; the window can be
    // resized).
    int windowWidth = 450;
    int windowHeight = 800;
    // Seconds each frame advances the game; 0 runs on real time.
    float fixedFrameTime = 0.0f;
    // Frames per second the loop keeps (by vsync or by sleeping); 0 or less: as fast as possible.
    int targetFrameRate = EngineSettings::current().frameRate;
    bool audio = true;
    bool vsync = true;
};

class Platform {
public:
    explicit Platform(PlatformConfig config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Starts SDL, opens the window (or the headless surface) and the audio. False (with a log
    // line) when the video system cannot start.
    bool start();
    // Hooks the drawing into the current engine (start does it; call again after the engine was
    // replaced, as a restart does).
    void attachToEngine();
    // One frame: events, the engine's frame (world and UI drawn in its render phase), present, pacing.
    // Headless frames draw nothing: nobody sees them, so the picture is drawn when it is asked
    // for (screenshot, drawNow), which lets headless runs go as fast as the game logic allows.
    void frame();
    // Draws the current state onto the renderer now.
    void drawNow() { draw(); }
    // Runs frames until the window closes or Application::quit() is called; the application quit
    // hooks run and the store is saved at the end.
    void run();
    bool quitRequested() const;

    // The frame loop of the machine the game runs on. `frame` makes one frame (through frame())
    // and says whether to go on; `finished` runs once after the last. On a desktop it loops here
    // and returns after `finished`. In the browser the page's animation frames drive it
    // (src/browser/BrowserLoop.cpp): it returns at once, the frames follow, and hiding the tab
    // pauses the game at once (setPaused), as a window losing focus does.
    void runLoop(std::function<bool()> frame, std::function<void()> finished);
    // True where runLoop returns before the frames are done (the browser): what they use must
    // outlive its caller.
    static bool loopOutlivesCaller();
    // The game goes to the background (true) or comes back: the engine's pause hooks run once per
    // change (they save). Window focus and minimising come here, and the browser tab's visibility.
    void setPaused(bool paused);
    // Copies the data folder to where the machine keeps it when the store wrote its files since
    // the last call (the browser: its IndexedDB; a desktop's data folder is already on its disk).
    // Every frame ends with it; call it after a save outside frames (a quit).
    void keepDataFiles();

    Renderer& renderer();
    bool screenshot(const std::filesystem::path& file);
    const PlatformConfig& config() const { return m_Config; }

    struct Impl;

private:
    void draw();
    PlatformConfig m_Config;
    std::unique_ptr<Impl> m_Impl;
};

// Draws every active root canvas (in sorting order) onto the renderer.
void renderUI(Renderer& renderer);

// What one drawing of the world did.
struct WorldRenderStats {
    int cameras = 0;   // cameras drawn
    int drawables = 0; // world drawables asked for their triangles, over all cameras
    int culled = 0;    // world drawables left out by layer or by the view
    int triangles = 0; // triangles drawn (after clipping)
    int drawCalls = 0; // drawTriangles calls, the sky included
};
// Draws the world drawables through every active camera (by ascending depth) onto the renderer;
// drawn before the UI. See src/WorldRenderer.h for the order and clipping.
WorldRenderStats renderWorld(Renderer& renderer);

// What every drawn frame holds, as the platform draws it: a new frame cleared, the world through its
// cameras, the UI on top (the caller ends the frame).
void paintFrame(Renderer& renderer);

} // namespace roadlet::engine
