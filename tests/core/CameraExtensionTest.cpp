#include "core/CameraExtension.h"

#include <gtest/gtest.h>

namespace roadlet {
namespace {

using engine::Vector2;

struct FakeCamera {
    bool isOrthographic = true;
    float size = 5.0f;
    int width = 720;
    int height = 1280;

    bool orthographic() const { return isOrthographic; }
    float orthographicSize() const { return size; }
    void setOrthographicSize(float value) { size = value; }
    int pixelWidth() const { return width; }
    int pixelHeight() const { return height; }
};

struct BareCamera {
    float size = 5.0f;
    bool orthographic() const { return true; }
    float orthographicSize() const { return size; }
    void setOrthographicSize(float value) { size = value; }
};

static_assert(ScreenCamera<FakeCamera>);
// The camera without pixelWidth() and pixelHeight() must fail ScreenCamera, which is why its calls
// have to pass the screen size themselves.
static_assert(OrthographicCamera<BareCamera> && !ScreenCamera<BareCamera>);

TEST(CameraExtension, FixScreenSizeKeepsTheDesignWidthInView) {
    struct Case {
        Vector2 size;
        Vector2 screen;
        float expected;
    };
    const Case cases[] = {
        {{720, 1280}, {720, 1280}, 5.0f},
        // Zero means the 720 × 1280 design.
        {{0, 0}, {1080, 1920}, 5.0f},
        // A taller phone (19.5:9) needs more height to keep the width.
        {{0, 0}, {1080, 2340}, 5.0f * (720.0f / 1280.0f) * (2340.0f / 1080.0f)},
        // A tablet (3:4) needs less.
        {{720, 1280}, {1536, 2048}, 3.75f},
        {{1280, 720}, {1920, 1080}, 5.0f},
        {{1000, 1000}, {500, 1000}, 10.0f},
        // A design size with a zero side is taken as the design size, not divided by.
        {{720, 0}, {1080, 2340}, 5.0f * (720.0f / 1280.0f) * (2340.0f / 1080.0f)},
        // No screen yet: nothing to fit to.
        {{720, 1280}, {0, 0}, 5.0f},
    };
    for (const Case& c : cases) {
        // A fresh camera per case, since the fit overwrites size and the expected values assume a
        // start of 5. On the 3:4 tablet: 5 × 0.5625 × 1.3333 = 3.75.
        BareCamera camera;
        CameraExtension::FixScreenSize(camera, c.size, c.screen);
        EXPECT_FLOAT_EQ(camera.size, c.expected)
            << c.size.x << "x" << c.size.y << " on " << c.screen.x << "x" << c.screen.y;
    }
}

TEST(CameraExtension, FixScreenSizeReadsTheCamerasScreenAndSkipsPerspective) {
    FakeCamera camera;
    camera.width = 1080;
    camera.height = 2340;
    CameraExtension::FixScreenSize(camera, Vector2());
    EXPECT_FLOAT_EQ(camera.size, 5.0f * (720.0f / 1280.0f) * (2340.0f / 1080.0f));

    FakeCamera perspective;
    perspective.isOrthographic = false;
    perspective.width = 1080;
    perspective.height = 2340;
    CameraExtension::FixScreenSize(perspective, Vector2());
    // Compared exactly: a perspective camera's size must not be written at all.
    EXPECT_EQ(perspective.size, 5.0f);
}

} // namespace
} // namespace roadlet
