// The demo screen with its panel open, drawn headless (the software renderer, byte-identical from
// run to run) and in a real window (when a display is there: CI runs the tests under xvfb-run),
// compared with one reference picture per renderer. A failure writes the picture and a diff (the
// differences in red) next to the test binary. ROADLET_UPDATE_GOLDEN=1 writes new references.

#include "GameApp.h"
#include "PlaytestRunner.h"

#include "core/ProcessReset.h"
#include "engine/Renderer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The system's GL and X11 libraries keep allocations for the life of the process; they are not
// ours to free, so the leak checker looks away while the window is made.
struct LeakCheckPause {
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
};
#else
struct [[maybe_unused]] LeakCheckPause {
    LeakCheckPause() {}
};
#endif

using namespace roadlet::app;
using roadlet::testing::TempDir;

namespace {

std::filesystem::path goldenFolder(const std::string& renderer) {
    return std::filesystem::path(ROADLET_SOURCE_DIR) / "tests" / "golden" / renderer;
}

// A missing reference fails the headless test (its renderer is always the same); a window on a
// machine whose GL renderer has no reference yet is skipped with the picture written for review.
void compareWithGolden(roadlet::engine::Renderer& renderer, const std::string& name,
                       bool requireReference = true) {
    std::vector<std::uint8_t> actual = renderer.readPixels();
    const int w = renderer.width();
    const int h = renderer.height();
    std::string backend = renderer.backendName();
    std::filesystem::path reference = goldenFolder(backend) / (name + ".png");
    const char* update = std::getenv("ROADLET_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(roadlet::engine::writePng(reference, w, h, actual));
        GTEST_SKIP() << "wrote the reference " << reference;
    }
    int rw = 0;
    int rh = 0;
    std::vector<std::uint8_t> expected;
    std::filesystem::path out = std::filesystem::current_path() / "golden-failures";
    if (!roadlet::engine::readPng(reference, rw, rh, expected)) {
        roadlet::engine::writePng(out / (backend + "-" + name + ".png"), w, h, actual);
        if (!requireReference) {
            GTEST_SKIP() << "no reference picture for the " << backend << " renderer; the current one is in "
                         << out;
        }
        FAIL() << "no reference picture " << reference << " for the " << backend
               << " renderer; the current picture is in " << out << " (ROADLET_UPDATE_GOLDEN=1 writes it)";
    }
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    std::vector<std::uint8_t> diff;
    roadlet::engine::ImageDifference d = roadlet::engine::compareImages(w, h, expected, actual, 8, &diff);
    // A few pixels may differ where edges are smoothed differently; a broken screen differs in
    // thousands.
    const int allowed = w * h / 500;
    if (d.differingPixels > allowed) {
        roadlet::engine::writePng(out / (backend + "-" + name + ".png"), w, h, actual);
        roadlet::engine::writePng(out / (backend + "-" + name + "-diff.png"), w, h, diff);
        FAIL() << d.differingPixels << " pixels differ from " << reference << " (at most " << allowed
               << " may; largest channel difference " << d.maxChannelDelta << "); see " << out;
    }
}

class Golden : public ::testing::Test {
protected:
    void SetUp() override { roadlet::resetProcessState(); }
    void TearDown() override { roadlet::resetProcessState(); }
    std::unique_ptr<GameApp> start(bool headless, const char* screen = "DemoScene") {
        GameOptions options;
        options.screen = screen;
        options.headless = headless;
        options.audio = false;
        options.frameTime = 1.0f / 45.0f; // the same frames in a window as headless
        options.dataDir = dir.path();
        options.seed = 3;
        options.clock = "2026-12-22 10:00:00";
        options.windowWidth = 360;
        options.windowHeight = 640;
        auto app = std::make_unique<GameApp>(options);
        if (!app->start()) {
            return nullptr;
        }
        return app;
    }
    TempDir dir;
};

TEST_F(Golden, DemoPanelHeadless) {
    auto app = start(true);
    ASSERT_NE(app, nullptr);
    PlaytestRunner runner(*app, dir / "out");
    ASSERT_EQ(runner.runText("tap OpenPanel\nwait 0.6\n"), 0) << runner.lastMessage();
    app->platform().drawNow();
    compareWithGolden(app->platform().renderer(), "demo-panel");
}

TEST_F(Golden, BoardWhileACarIsDragged) {
    auto app = start(true, "MenuScene");
    ASSERT_NE(app, nullptr);
    PlaytestRunner runner(*app, dir / "out");
    // Home from the first level, three bought cars, one lifted over its neighbour: the hints, the
    // placeholder, the big bin, the guide's veil and text for the merge.
    ASSERT_EQ(
        runner.runText(
            "wait 2.5\ntap GarageButton\nwait 1.5\ntap BuyButton\ntap BuyButton\ntap BuyButton\nwait 0.5\n"
            "press cell:0,0\nframes 2\nmove cell:1,1\nframes 20\n"),
        0)
        << runner.lastMessage();
    app->platform().drawNow();
    compareWithGolden(app->platform().renderer(), "board-drag");
}

TEST_F(Golden, DemoPanelInAWindow) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no display (the test script runs the tests under xvfb-run)";
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    LeakCheckPause pause;
    auto app = start(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_NE(app, nullptr) << "the window did not open";
    PlaytestRunner runner(*app, dir / "out");
    ASSERT_EQ(runner.runText("tap OpenPanel\nwait 0.6\n"), 0) << runner.lastMessage();
    // A window's picture is read before it is shown: take it through the platform.
    std::filesystem::path shot = dir / "window.png";
    ASSERT_TRUE(app->platform().screenshot(shot));
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(roadlet::engine::readPng(shot, w, h, pixels));
    struct FromFile : roadlet::engine::Renderer {
        int w, h;
        std::vector<std::uint8_t> px;
        std::string backend;
        int width() const override { return w; }
        int height() const override { return h; }
        const char* backendName() const override { return backend.c_str(); }
        void beginFrame(roadlet::engine::Color) override {}
        void drawTexture(const roadlet::engine::Texture&, roadlet::engine::ScreenRect,
                         roadlet::engine::ScreenRect, float, roadlet::engine::Color, bool, bool,
                         bool) override {}
        void drawTriangles(const roadlet::engine::Texture*, const std::vector<roadlet::engine::Vertex>&,
                           bool) override {}
        void fillRect(roadlet::engine::ScreenRect, roadlet::engine::Color) override {}
        roadlet::engine::Vector2 measureText(const std::string&, const roadlet::engine::TextStyle&) override {
            return {};
        }
        void drawText(const std::string&, const roadlet::engine::TextStyle&, roadlet::engine::ScreenRect,
                      float, roadlet::engine::Color) override {}
        void pushClip(roadlet::engine::ScreenRect) override {}
        void popClip() override {}
        void endFrame() override {}
        std::vector<std::uint8_t> readPixels() override { return px; }
    } picture;
    picture.w = w;
    picture.h = h;
    picture.px = pixels;
    picture.backend = std::string("window-") + app->platform().renderer().backendName();
    compareWithGolden(picture, "demo-panel", false);
}

} // namespace
