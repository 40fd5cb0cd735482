// How the headless software renderer lays coloured triangles over what is drawn: opaque ones cover
// it, see-through ones blend with it, and whatever came before never changes how later drawing
// blends.

#include "engine/Platform.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace roadlet::engine;

namespace {

constexpr int kSize = 40;

std::array<int, 3> pixelAt(const std::vector<std::uint8_t>& px, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 3;
    return {px[i], px[i + 1], px[i + 2]};
}

// Two triangles covering the left half of the picture.
std::vector<Vertex> leftHalf(Color c) {
    const Vertex tl{{0, 0}, c, {}};
    const Vertex tr{{kSize / 2.0f, 0}, c, {}};
    const Vertex br{{kSize / 2.0f, kSize}, c, {}};
    const Vertex bl{{0, kSize}, c, {}};
    return {tl, tr, br, tl, br, bl};
}

TEST(TriangleBlending, OpaqueTrianglesCoverAndSeeThroughOnesBlend) {
    struct Case {
        const char* name;
        Color triangle;
        std::array<int, 3> left;
    };
    const Case cases[] = {
        {"opaque", Color(1, 0, 0, 1), {255, 0, 0}},
        {"half", Color(1, 0, 0, 0.5f), {255, 0, 0}}, // over red itself: stays red
        {"clear", Color(0, 0, 1, 0), {255, 0, 0}},
    };
    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kSize, kSize);
    ASSERT_NE(renderer, nullptr);
    for (const Case& c : cases) {
        renderer->beginFrame(Color::black());
        renderer->fillRect({0, 0, kSize, kSize}, Color(1, 0, 0));
        renderer->drawTriangles(nullptr, leftHalf(c.triangle), false);
        EXPECT_EQ(pixelAt(renderer->readPixels(), 5, 20), c.left) << c.name;
    }
    // Over black: opaque covers, half blends to half, and a see-through rectangle drawn after an
    // opaque triangle still blends.
    renderer->beginFrame(Color::black());
    renderer->drawTriangles(nullptr, leftHalf(Color(0, 1, 0, 1)), false);
    renderer->fillRect({0, 0, kSize, kSize}, Color(1, 1, 1, 0.5f));
    renderer->endFrame();
    std::vector<std::uint8_t> px = renderer->readPixels();
    const std::array<int, 3> overGreen = pixelAt(px, 5, 20);
    const std::array<int, 3> overBlack = pixelAt(px, 35, 20);
    EXPECT_NEAR(overGreen[0], 128, 2);
    EXPECT_EQ(overGreen[1], 255);
    EXPECT_NEAR(overBlack[0], 128, 2);
    EXPECT_NEAR(overBlack[1], 128, 2);

    renderer->beginFrame(Color::black());
    renderer->drawTriangles(nullptr, leftHalf(Color(0, 1, 0, 0.5f)), false);
    renderer->endFrame();
    px = renderer->readPixels();
    EXPECT_EQ(pixelAt(px, 5, 20)[0], 0);
    EXPECT_NEAR(pixelAt(px, 5, 20)[1], 128, 2);
    EXPECT_EQ(pixelAt(px, 35, 20), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
