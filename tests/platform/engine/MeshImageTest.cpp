// A mesh drawn as a UI picture: where it lands, which way it faces, how it fades, and that nothing is
// drawn without a mesh. A box with a colour per face tells the sides apart.

#include "CapturingRenderer.h"
#include "EngineFixture.h"
#include "support/GoldenPicture.h"

#include "engine/MeshBuilder.h"
#include "engine/MeshImage.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace roadlet::engine;
using roadlet::testing::CapturingRenderer;
using roadlet::testing::EngineFixture;

namespace {

// The canvas is as large as the screen, so canvas point (0, 0) is pixel (100, 50). The pixel
// positions written out in the tests below count on this size, and pixelAt uses the width as its
// row length.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// The side colours use only 0 and 1 in their channels, so they become exact bytes of 0 or 255 and
// the pixel tests can compare without a tolerance.
const Color kFront{1, 0, 0};
const Color kBack{0, 0, 1};
const Color kLeft{1, 1, 0};
const Color kRight{0, 1, 0};

std::shared_ptr<Mesh> colouredBox(Vector3 size = {1, 1, 1}) {
    MeshBuilder::BoxColors colors;
    colors.front = kFront;
    colors.back = kBack;
    colors.left = kLeft;
    colors.right = kRight;
    colors.top = Color::white();
    colors.bottom = Color(0.5f, 0.5f, 0.5f);
    return MeshBuilder::box(size, colors);
}

// Light that leaves every colour as it is.
WorldLighting unlit() {
    WorldLighting l;
    // With the intensity at zero and a white ambient, a face's angle no longer changes its shade,
    // so a pixel can be compared directly with the colour given to the box.
    l.intensity = 0.0f;
    l.ambient = Color::white();
    return l;
}

// A canvas of the screen's size (one unit per pixel, origin at its centre) holding one mesh picture.
class MeshImageFixture : public EngineFixture {
protected:
    // The base set-up comes first because the canvas is an engine object. The screen gets its size
    // before the canvas is made, so that canvas units and pixels agree from the start.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::setSize(kWidth, kHeight);
        canvasObject = GameObject::createUI("Canvas");
        canvasObject->addComponent<Canvas>();
    }
    // The screen size outlives the fixture, so it is put back here; otherwise the next test would
    // start with a 200 by 100 screen.
    void TearDown() override {
        EngineFixture::TearDown();
        Screen::resetToStartup();
    }
    // Centred at (x, y) in canvas units (y up).
    MeshImage* picture(float x, float y, float w, float h, Transform* parent = nullptr) {
        GameObject* o = GameObject::createUI("mesh", parent != nullptr ? parent : &canvasObject->transform());
        o->rectTransform()->setAnchoredPosition({x, y});
        o->rectTransform()->setSizeDelta({w, h});
        auto* image = o->addComponent<MeshImage>();
        image->mesh = colouredBox();
        return image;
    }
    // The engine step comes before the frame, so changes a test has just made to objects and
    // components have been through an update when the UI is drawn. Read pixels or captured
    // vertices only after this returns.
    void draw(Renderer& renderer) {
        step();
        renderer.beginFrame(Color::black());
        renderUI(renderer);
        renderer.endFrame();
    }

    GameObject* canvasObject = nullptr;
};

// Rows run from the top, with three bytes to a pixel: (90, 50) starts at byte (50 * 200 + 90) * 3
// = 30270. The position must lie inside the picture, as nothing checks it. The result holds ints
// so that a failed comparison prints numbers, not characters.
std::array<int, 3> pixelAt(const std::vector<std::uint8_t>& px, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3;
    return {px[i], px[i + 1], px[i + 2]};
}

// Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The
// channels must lie in 0 to 1; alpha is left out, matching pixelAt.
std::array<int, 3> bytes(Color c) {
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

TEST_F(MeshImageFixture, FacesTheYawItIsGiven) {
    // Seen level (no pitch) and unlit: the face in front of the eye shows its own colour. Turning by
    // a positive yaw carries the front towards the picture's left, as a transform's yaw does.
    struct Case {
        float yaw;
        Color left;  // a little left of the centre
        Color right; // a little right of it
    };
    // At 45 degrees a vertical edge of the box faces the eye, so the two samples fall on different
    // sides. -45 swaps which neighbour shows, and 405 must look like 45, since a full turn changes
    // nothing.
    const Case cases[] = {
        {0.0f, kFront, kFront},   {45.0f, kFront, kLeft},   {90.0f, kLeft, kLeft},   {180.0f, kBack, kBack},
        {270.0f, kRight, kRight}, {-45.0f, kRight, kFront}, {405.0f, kFront, kLeft},
    };
    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kWidth, kHeight);
    // Creation can give null, and the test dereferences the renderer from here on, so it has to
    // stop rather than carry on after a failure.
    ASSERT_NE(renderer, nullptr);
    MeshImage* image = picture(0, 0, 100, 100);
    image->pitch = 0.0f;
    image->lighting = unlit();
    for (const Case& c : cases) {
        image->yaw = c.yaw;
        draw(*renderer);
        const std::vector<std::uint8_t> px = renderer->readPixels();
        // The centre is at x = 100, so 90 and 110 lie ten pixels to either side of it, clear of
        // the edge that stands there at 45 degrees.
        EXPECT_EQ(pixelAt(px, 90, 50), bytes(c.left)) << "yaw " << c.yaw;
        EXPECT_EQ(pixelAt(px, 110, 50), bytes(c.right)) << "yaw " << c.yaw;
    }
}

TEST_F(MeshImageFixture, FromAboveTheTopShowsOverTheFront) {
    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    MeshImage* image = picture(0, 0, 100, 100);
    // A raised eye sees the top face and the front at once. The samples sit 10 rows above the
    // centre and 12 below it, one on either side of the edge between the two faces.
    image->pitch = 35.0f;
    image->lighting = unlit();
    draw(*renderer);
    const std::vector<std::uint8_t> px = renderer->readPixels();
    EXPECT_EQ(pixelAt(px, 100, 40), bytes(Color::white())) << "the top, above the centre";
    EXPECT_EQ(pixelAt(px, 100, 62), bytes(kFront)) << "the front, below it";
}

TEST_F(MeshImageFixture, DrawsInsideItsRectangleOnlyAndFillsIt) {
    // The rectangle in screen pixels (origin top left) for each case; the mesh must reach well across
    // it at every yaw and never beyond, however long, far off-centre or wide the view.
    struct Case {
        const char* name;
        Vector3 meshSize;
        Vector3 meshOffset;
        float x, y, w, h;
        float pitch;
        float fieldOfView;
    };
    const Case cases[] = {
        {"cube", {1, 1, 1}, {}, 0, 0, 100, 100, 20, 30},
        {"long car", {1.8f, 1.2f, 4.5f}, {0, 0.6f, 0}, -40, 10, 80, 60, 20, 30},
        {"tall and narrow", {0.2f, 3, 0.2f}, {}, 60, -20, 40, 50, 10, 30},
        {"off its origin, seen from high", {1, 1, 1}, {5, -3, 2}, 20, 0, 120, 80, 80, 30},
        {"wide view", {2, 1, 1}, {}, 0, 0, 150, 90, 30, 120},
    };
    for (const Case& c : cases) {
        for (float yaw : {0.0f, 33.0f, 90.0f, 200.0f, 315.0f}) {
            // A new renderer for each yaw keeps the captured vertices to this one draw, so the
            // extremes below are not mixed with those of earlier passes.
            CapturingRenderer renderer(kWidth, kHeight);
            MeshImage* image = picture(c.x, c.y, c.w, c.h);
            auto mesh = MeshBuilder::box(c.meshSize, Color::white());
            for (MeshVertex& v : mesh->vertices) {
                v.position += c.meshOffset;
            }
            // The vertices were moved by hand, so the stored bounds would still describe the box
            // around the origin without this.
            mesh->recalculateBounds();
            image->mesh = mesh;
            image->pitch = c.pitch;
            image->fieldOfView = c.fieldOfView;
            image->yaw = yaw;
            draw(renderer);
            const std::vector<Vertex> vertices = renderer.vertices();
            ASSERT_FALSE(vertices.empty()) << c.name;
            // Turns the centre in canvas units into a top left corner in pixels, flipping y. For
            // the long car: left = 100 - 40 - 40 = 20 and top = 50 - 10 - 30 = 10, so it may cover
            // 20 to 100 across and 10 to 70 down.
            const float left = kWidth * 0.5f + c.x - c.w * 0.5f;
            const float top = kHeight * 0.5f - c.y - c.h * 0.5f;
            Vector2 lo{1e9f, 1e9f};
            Vector2 hi{-1e9f, -1e9f};
            for (const Vertex& v : vertices) {
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
            }
            constexpr float kSlack = 0.01f;
            EXPECT_GE(lo.x, left - kSlack) << c.name << " yaw " << yaw;
            EXPECT_GE(lo.y, top - kSlack) << c.name << " yaw " << yaw;
            EXPECT_LE(hi.x, left + c.w + kSlack) << c.name << " yaw " << yaw;
            EXPECT_LE(hi.y, top + c.h + kSlack) << c.name << " yaw " << yaw;
            const float shorter = std::min(c.w, c.h);
            // Staying inside is not enough, because a mesh shrunk to a dot would pass too. The
            // larger extent must exceed half the shorter side: more than 20 pixels for the 40 by
            // 50 rectangle.
            EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), 0.5f * shorter) << c.name << " yaw " << yaw;
            // The canvas lives through the whole test, so a picture left behind would be drawn
            // again in the next pass and spoil its extremes.
            GameObject::destroy(image->gameObject());
        }
    }
}

TEST_F(MeshImageFixture, FollowsItsRectangleThroughATurnedAndScaledParent) {
    CapturingRenderer renderer(kWidth, kHeight);
    GameObject* parent = GameObject::createUI("parent", &canvasObject->transform());
    // The picture sits at its parent's origin, so the parent alone moves its centre from pixel
    // (100, 50) to (130, 50) and halves its 80 units to 40 pixels.
    parent->rectTransform()->setAnchoredPosition({30, 0});
    parent->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    picture(0, 0, 80, 80, &parent->transform());
    draw(renderer);
    const std::vector<Vertex> vertices = renderer.vertices();
    ASSERT_FALSE(vertices.empty());
    // A 40-pixel square around (130, 50) however it is turned: within 20 * sqrt(2) of its centre.
    for (const Vertex& v : vertices) {
        EXPECT_LE((v.position - Vector2{130, 50}).magnitude(), 20.0f * 1.4143f)
            << v.position.x << ", " << v.position.y;
    }
}

TEST_F(MeshImageFixture, FadesWithItsColourAndTheCanvasGroups) {
    struct Case {
        float colourAlpha;
        float groupAlpha;
    };
    // The cases fade by neither, by one factor at a time and then by both, where the alphas
    // multiply: 0.6 * 0.25 = 0.15.
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.8f, 1.0f}, Case{1.0f, 0.5f}, Case{0.6f, 0.25f}}) {
        CapturingRenderer renderer(kWidth, kHeight);
        GameObject* group = GameObject::createUI("group", &canvasObject->transform());
        group->addComponent<CanvasGroup>()->alpha = c.groupAlpha;
        MeshImage* image = picture(0, 0, 80, 80, &group->transform());
        image->color = Color(1, 1, 1, c.colourAlpha);
        draw(renderer);
        const std::vector<Vertex> vertices = renderer.vertices();
        ASSERT_FALSE(vertices.empty());
        for (const Vertex& v : vertices) {
            ASSERT_NEAR(v.color.a, c.colourAlpha * c.groupAlpha, 1e-5f);
        }
        // The picture is a child of the group and has to go with it; one left over with the old
        // alpha would fail the next pass.
        GameObject::destroy(group);
    }
}

TEST_F(MeshImageFixture, HalfFadedOverBlackShowsHalfTheColour) {
    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    MeshImage* image = picture(0, 0, 100, 100);
    image->pitch = 0.0f;
    image->lighting = unlit();
    image->color = Color(1, 1, 1, 0.5f);
    draw(*renderer);
    const std::array<int, 3> p = pixelAt(renderer->readPixels(), 100, 50);
    // Half of 255 over black is 127.5, and the tolerance allows for rounding in the blend. The
    // exact zero for blue below also shows that the blue back face does not shine through the
    // faded front.
    EXPECT_NEAR(p[0], 128, 2);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
}

TEST_F(MeshImageFixture, WithoutTrianglesOrWhenFullyFadedDrawsNothing) {
    // Copies the mesh itself, not the pointer, and then cuts the indices to two. The vertices
    // stay, so this case differs from the empty mesh.
    auto twoIndices = std::make_shared<Mesh>(*colouredBox());
    twoIndices->indices.resize(2);
    auto noVertices = std::make_shared<Mesh>();
    noVertices->recalculateBounds();
    struct Case {
        const char* name;
        std::shared_ptr<const Mesh> mesh;
        float alpha;
    };
    const Case cases[] = {
        {"no mesh", nullptr, 1.0f},
        {"empty mesh", noVertices, 1.0f},
        {"less than a triangle", twoIndices, 1.0f},
        {"fully faded", colouredBox(), 0.0f},
    };
    for (const Case& c : cases) {
        CapturingRenderer renderer(kWidth, kHeight);
        MeshImage* image = picture(0, 0, 80, 80);
        image->mesh = c.mesh;
        image->color.a = c.alpha;
        draw(renderer);
        // Asks for no draw call at all, which is stricter than a call without vertices.
        EXPECT_TRUE(renderer.calls().empty()) << c.name;
        GameObject::destroy(image->gameObject());
    }
}

TEST_F(MeshImageFixture, LooksAsItsReferencePicture) {
    // A lit, faceted box and a smooth cylinder side by side on a grey panel.
    std::unique_ptr<Renderer> renderer = createHeadlessRenderer(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    GameObject* panel = GameObject::createUI("panel", &canvasObject->transform());
    panel->rectTransform()->setSizeDelta({200, 100});
    panel->addComponent<Image>()->color = Color(0.3f, 0.32f, 0.36f);
    // Centred at -50 and 50 with a width of 96, the two pictures cover pixels 2 to 98 and 102 to
    // 198, so they do not overlap. Lighting, the box's pitch and the cylinder's yaw keep their
    // defaults, so changing those defaults changes the reference picture too.
    MeshImage* box = picture(-50, 0, 96, 96);
    box->mesh = colouredBox({1.0f, 0.8f, 1.6f});
    box->yaw = 30.0f;
    MeshImage* cylinder = picture(50, 0, 96, 96);
    cylinder->mesh = MeshBuilder::cylinder(0.5f, 1.0f, 16, Color(0.9f, 0.6f, 0.2f));
    cylinder->pitch = 30.0f;
    draw(*renderer);
    roadlet::testing::expectGoldenPicture(*renderer, ROADLET_SOURCE_DIR, "mesh-image");
}

} // namespace
