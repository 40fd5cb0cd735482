/*
 * A red UI panel is drawn without a window, a cover is faded in and out over it, and the result is
 * judged from three sides: the coverage the transition reports, the colour of the centre pixel and
 * the object a tap would hit. The fixture sets the time scale to 0, so the fades can advance on
 * unscaled time alone. Entering takes 0.5 s, or 10 frames of 0.05 s, and leaving takes 1 s, or 20
 * frames; the frame counts in the tests follow from these two settings.
 */
#include "EngineFixture.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/ScreenTransition.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

// The game's UI (a red panel over the screen) with the transition above it, the game paused.
class Transition : public EngineFixture {
protected:
    // The screen and the renderer must share one size, because red() and topHit() both address the
    // centre of an 80 by 60 picture. The closing step() runs one frame with the whole scene in
    // place before a test looks at it.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::setSize(80, 60);
        renderer = createHeadlessRenderer(80, 60);
        ASSERT_NE(renderer, nullptr);
        GameObject* ui = GameObject::createUI("UI");
        ui->addComponent<Canvas>();
        GameObject* panel = GameObject::createUI("Panel", &ui->transform());
        panel->rectTransform()->stretchToParent();
        panel->addComponent<Image>()->color = Color(1.0f, 0.0f, 0.0f);
        GameObject::create("EventSystem")->addComponent<EventSystem>();
        transition = GameObject::createUI("Transition")->addComponent<ScreenTransition>();
        transition->enterSeconds = 0.5f;
        transition->exitSeconds = 1.0f;
        Time::setTimeScale(0.0f);
        step();
    }
    // The time scale and the screen size are set through static calls, not held by the fixture, so
    // both are put back here.
    void TearDown() override {
        Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
        Screen::resetToStartup();
    }
    // The red of the screen's centre (the panel's red times what the black cover leaves).
    int red() {
        renderer->beginFrame(Color::black());
        renderUI(*renderer);
        renderer->endFrame();
        std::vector<std::uint8_t> px = renderer->readPixels();
        // Rows are 80 pixels of three bytes: row 30, column 40 starts at (30 * 80 + 40) * 3 =
        // 7320, which is the red byte.
        return px[(30u * 80u + 40u) * 3u];
    }
    // An empty string means that nothing was hit; otherwise the first hit is taken as the topmost.
    std::string topHit() {
        std::vector<RaycastHit> hits;
        EventSystem::raycastAll({40.0f, 30.0f}, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }
    // Frames of 0.05 s of unscaled time (the game's time stands still).
    void frames(int n) { steps(n, 0.05f); }

    std::unique_ptr<Renderer> renderer;
    ScreenTransition* transition = nullptr;
};

TEST_F(Transition, EnterCoversExitUncoversOnUnscaledTime) {
    EXPECT_EQ(red(), 255) << "clear at first";
    EXPECT_EQ(topHit(), "Panel");
    int entered = 0;
    transition->playEnter([&] { ++entered; });
    struct Sample {
        int frames; // played so far, of 0.05 s
        float coverage;
        bool covering;
    };
    int played = 0;
    // Coverage follows half a cosine wave. After 1 of 10 frames it is 0.5 - 0.5 * cos(0.1 pi) =
    // 0.024, which leaves a red of 249; after 5 it is 0.5 and the red 128; after 9 it is 0.976 and
    // the red 6. The samples must be in rising order, because the loop plays just the difference
    // to the one before.
    for (Sample s : {Sample{1, 0.5f - 0.5f * std::cos(3.14159265f * 0.1f), false}, Sample{5, 0.5f, false},
                     Sample{9, 0.5f - 0.5f * std::cos(3.14159265f * 0.9f), false}, Sample{10, 1.0f, true}}) {
        SCOPED_TRACE(s.frames);
        frames(s.frames - played);
        played = s.frames;
        EXPECT_NEAR(transition->coverage(), s.coverage, 1e-4f);
        EXPECT_NEAR(red(), std::lround(255.0f * (1.0f - s.coverage)), 2);
        EXPECT_EQ(transition->isCovering(), s.covering);
        EXPECT_EQ(topHit(), "Cover") << "taps are stopped while it comes in";
    }
    EXPECT_EQ(entered, 1);
    // Another 0.5 s in the covered state: the cover must stay and the callback must not run again.
    frames(10);
    EXPECT_EQ(entered, 1) << "called once";
    EXPECT_EQ(red(), 0);

    int exited = 0;
    transition->playExit([&] { ++exited; });
    // No frame has passed since playExit, so the covering state and the blocking of taps both end
    // with the call itself, while the picture is still black.
    EXPECT_FALSE(transition->isCovering());
    EXPECT_EQ(topHit(), "Panel") << "taps reach the screen while it goes";
    frames(10);
    EXPECT_NEAR(transition->coverage(), 0.5f, 1e-4f);
    EXPECT_NEAR(red(), 128, 2);
    frames(10);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(red(), 255);
    EXPECT_FALSE(transition->isPlaying());
}

TEST_F(Transition, ClearIsAtOnceAndDropsTheCallback) {
    int called = 0;
    transition->playEnter([&] { ++called; });
    frames(5);
    transition->clear();
    EXPECT_EQ(transition->coverage(), 0.0f);
    EXPECT_EQ(red(), 255);
    // Twice the length of a whole enter, so a callback that had survived clear() would have run by
    // now.
    frames(20);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(transition->isPlaying());

    // As the game fades between its modes: clear, then play.
    transition->clear();
    transition->playExit([&] { ++called; });
    EXPECT_EQ(red(), 0) << "an exit starts covering";
    frames(20);
    EXPECT_EQ(called, 1);
    transition->clear();
    // After clear() the enter has the full way to go, so it needs all 10 of its frames; it is also
    // played without a callback here.
    transition->playEnter();
    frames(10);
    EXPECT_TRUE(transition->isCovering());
}

TEST_F(Transition, AnEnterCarriesOnFromHalfWayAndACallbackMayPlayTheNext) {
    transition->playExit();
    frames(10); // half uncovered
    std::vector<std::string> order;
    // The callback starts an exit while the enter is just ending, so the transition must have
    // finished its own bookkeeping before it calls out, or the new exit would be lost.
    transition->playEnter([&] {
        order.push_back("covered");
        transition->playExit([&] { order.push_back("clear"); });
    });
    EXPECT_NEAR(transition->coverage(), 0.5f, 1e-4f) << "no jump back to clear";
    frames(5); // half of the enter's time is left from half way
    EXPECT_EQ(order, std::vector<std::string>{"covered"});
    // The exit begun inside the callback needs its full 1 s, which is 20 frames.
    frames(20);
    EXPECT_EQ(order, (std::vector<std::string>{"covered", "clear"}));
}

TEST_F(Transition, ItsCanvasIsAboveTheGamesUi) {
    Transform* canvas = transition->transform()->find("TransitionCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getComponent<Canvas>()->sortingOrder, ScreenTransition::kSortingOrder);
    EXPECT_TRUE(canvas->getComponent<Canvas>()->isRootCanvas());
    transition->color = Color(0.0f, 0.0f, 1.0f);
    transition->playEnter();
    frames(10);
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    // The first three bytes are the corner pixel. Had the cover stopped short of the edge, the red
    // panel would show there.
    std::vector<std::uint8_t> px = renderer->readPixels();
    EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{0, 0, 255}))
        << "the whole screen, to its corner, in the colour";
}

} // namespace
