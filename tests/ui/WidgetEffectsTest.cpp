/*
 * Drives three small visual components through stepped frames and compares their state with values
 * worked out in the test. A squash-and-stretch scale loop is checked against its key table, a
 * frame-time label against its smoothing and text format, and a flickering light against a replay
 * of its random draws. Each test builds its own objects, and the components advance only when a
 * frame is stepped, so the order of calls and step lengths decides the expected numbers.
 */
#include "ui/FPSIndicator.h"
#include "ui/FlickeringLight.h"
#include "ui/JellyAnimation.h"

#include "UiTestFixture.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <numeric>

using namespace roadlet;
using engine::GameObject;
using engine::Vector3;

namespace {

class WidgetEffects : public roadlet::testing::UiTest {};

// ---------------------------------------------------------------- jelly

TEST_F(WidgetEffects, JellyStepsThroughItsTableAndLoopsOnUnscaledTime) {
    // With scaled time frozen, the animation can only progress if it runs on unscaled time.
    engine::Time::setTimeScale(0.0f);
    GameObject* icon = GameObject::createUI("icon");
    // Three different rest values show that the table multiplies the rest scale per axis, and that
    // z keeps its 4.
    icon->transform().setLocalScale({2, 3, 4});
    auto* jelly = icon->addComponent<JellyAnimation>();
    step(0.0f); // starts: the rest scale is read
    jelly->OnAction();
    struct Mark {
        float seconds; // step length
        float x, y;
    };
    // Factors of the rest scale, not absolute scales. The last entry holds the rest shape for 1.6
    // s, so one loop lasts 2.944 s.
    const std::array<Mark, 8> table{{{0.064f, 1.1f, 0.8f},
                                     {0.128f, 0.8f, 1.1f},
                                     {0.128f, 1.07f, 0.85f},
                                     {0.192f, 0.85f, 1.07f},
                                     {0.256f, 1.05f, 0.9f},
                                     {0.256f, 0.95f, 1.035f},
                                     {0.32f, 1.0f, 1.0f},
                                     {1.6f, 1.0f, 1.0f}}};
    // Out-cubic at half time is 1 - 0.5^3 = 0.875. In the first step x should therefore be 2 * (1
    // + 0.1 * 0.875) = 2.175 midway and 2.2 at the end.
    const float half = engine::evaluate(engine::Ease::OutCubic, 0.5f, 0.0f, 1.0f, 1.0f);
    for (int loop = 0; loop < 2; ++loop) {
        // Each loop can start from 1 because the table ends at 1, 1.
        float fromX = 1.0f;
        float fromY = 1.0f;
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE("loop " + std::to_string(loop) + " step " + std::to_string(i + 1));
            // Half-way through its time a step is at the out-cubic middle; at the end it is there.
            step(table[i].seconds * 0.5f);
            Vector3 s = icon->transform().localScale();
            EXPECT_NEAR(s.x, 2.0f * (fromX + (table[i].x - fromX) * half), 1e-3f);
            EXPECT_NEAR(s.y, 3.0f * (fromY + (table[i].y - fromY) * half), 1e-3f);
            step(table[i].seconds * 0.5f);
            s = icon->transform().localScale();
            EXPECT_NEAR(s.x, 2.0f * table[i].x, 1e-3f);
            EXPECT_NEAR(s.y, 3.0f * table[i].y, 1e-3f);
            EXPECT_FLOAT_EQ(s.z, 4.0f);
            fromX = table[i].x;
            fromY = table[i].y;
        }
    }
}

TEST_F(WidgetEffects, JellyStopsWhereItIsAndRestartsFromItsRestScale) {
    GameObject* icon = GameObject::createUI("icon");
    auto* jelly = icon->addComponent<JellyAnimation>();
    jelly->OnAction(); // before its first frame: the rest scale is the present one
    // 0.1 s ends inside the second table step (0.064 to 0.192 s), away from any key.
    step(0.1f);
    Vector3 midway = icon->transform().localScale();
    EXPECT_NE(midway, Vector3::one());
    jelly->DisAction();
    step(0.5f);
    EXPECT_EQ(icon->transform().localScale(), midway);
    jelly->OnAction();
    jelly->OnAction(); // asking twice runs one loop
    // One first-step length must land exactly on the first key. Taking the midway scale as the
    // rest scale would multiply it in and miss 1.1 and 0.8.
    step(0.064f);
    EXPECT_NEAR(icon->transform().localScale().x, 1.1f, 1e-3f);
    EXPECT_NEAR(icon->transform().localScale().y, 0.8f, 1e-3f);
    EXPECT_EQ(engine::Tweens::count(), 1u);
}

// ---------------------------------------------------------------- frame-time read-out

TEST_F(WidgetEffects, FpsIndicatorShowsTheSmoothedFrameTimeInRedAtTheTopLeft) {
    auto* fps = GameObject::create("fps")->addComponent<FPSIndicator>();
    ASSERT_NE(fps->label(), nullptr);
    step(1.0f / 45.0f);
    EXPECT_NEAR(fps->smoothedFrameTime(), 0.1f / 45.0f, 1e-6f) << "a tenth of the way each frame";
    // The smoothed value starts at zero and closes a tenth of the gap per frame, so it needs many
    // frames before the text settles at 1/45 s = 22.2 ms.
    for (int i = 0; i < 300; ++i) {
        step(1.0f / 45.0f);
    }
    EXPECT_EQ(fps->label()->text, "22.2 ms (45 FPS)");
    EXPECT_EQ(fps->label()->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(fps->label()->fontSize, 25) << "2 x 1280 / 100, whole";
    EXPECT_EQ(fps->label()->rectTransform()->anchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(fps->label()->rectTransform()->pivot(), engine::Vector2(0, 1));
    engine::Screen::setSize(720, 1480);
    step(1.0f / 45.0f);
    // The size follows a screen resize, with the fraction dropped: 2 * 1480 / 100 = 29.6 gives 29.
    EXPECT_EQ(fps->label()->fontSize, 29);
    GameObject::destroy(fps->gameObject());
    // The lookup waits for a frame after the destroy call.
    step();
    EXPECT_EQ(GameObject::find("FPSIndicator"), nullptr) << "its canvas goes with it";
}

TEST_F(WidgetEffects, FpsTextRoundsLikeTheFormat) {
    EXPECT_EQ(FPSIndicator::Format(1.0f / 60.0f), "16.7 ms (60 FPS)");
    EXPECT_EQ(FPSIndicator::Format(0.25f), "250.0 ms (4 FPS)");
    EXPECT_EQ(FPSIndicator::Format(0.08f), "80.0 ms (13 FPS)") << "12.5 rounds up";
    // Zero frame time must give 0 FPS, not the result of dividing by zero.
    EXPECT_EQ(FPSIndicator::Format(0.0f), "0.0 ms (0 FPS)");
}

// ---------------------------------------------------------------- flickering light

TEST_F(WidgetEffects, FlickerIsSixTimesTheMeanOfTheLastFortySamples) {
    GameObject* lamp = GameObject::create("lamp");
    auto* light = lamp->addComponent<engine::Light>();
    light->intensity = 2.5f;
    auto* flicker = lamp->addComponent<FlickeringLight>();
    EXPECT_TRUE(flicker->isFlickering()) << "on from creation";
    // The same draws the light takes from the shared generator.
    engine::Random replay;
    // The window starts full of zeros, so the mean is always over 40 and the light ramps up. 60
    // frames go past 40, so real samples are dropped too.
    std::deque<float> window(40, 0.0f);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        window.pop_front();
        // One draw per frame keeps both generators in step; an extra draw from the shared one
        // would shift every later sample.
        window.push_back(replay.value());
        float mean = std::accumulate(window.begin(), window.end(), 0.0f) / 40.0f;
        ASSERT_NEAR(light->intensity, mean * 6.0f, 1e-4f) << "frame " << frame;
    }
    flicker->StopFlicker();
    EXPECT_EQ(light->intensity, 2.5f);
    step();
    EXPECT_EQ(light->intensity, 2.5f) << "stopped";
    flicker->StartFlicker();
    flicker->StartFlicker();
    step();
    flicker->StopFlicker();
    EXPECT_EQ(light->intensity, 2.5f);
}

TEST_F(WidgetEffects, FlickerCanWaitToBeStarted) {
    GameObject* lamp = GameObject::create("lamp");
    // Flickering begins as soon as the component is added to an active object, so the lamp stays
    // inactive until the flag is cleared.
    lamp->setActive(false);
    auto* light = lamp->addComponent<engine::Light>();
    auto* flicker = lamp->addComponent<FlickeringLight>();
    flicker->flickerAtStart = false;
    lamp->setActive(true);
    step();
    EXPECT_FALSE(flicker->isFlickering());
    EXPECT_EQ(light->intensity, 1.0f);
    flicker->StartFlicker();
    step();
    // A single sample of at most 1 gives at most 6 / 40 = 0.15.
    EXPECT_LT(light->intensity, 6.0f / 40.0f + 1e-6f) << "one sample in a window of zeros";
}

} // namespace
