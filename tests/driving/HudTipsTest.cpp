// The level tip, the tip labels and the touch hint: what they show and when.

#include "driving/UIGoodsTip.h"
#include "driving/UILevelTip.h"
#include "driving/UITip.h"
#include "driving/UITouchTutorial.h"

#include "HudFixture.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;

// What a card looks like at one moment.
struct Look {
    // Seconds since Show was called. The loop below runs the difference to the row before, so the
    // rows have to stand in rising order.
    float at;
    bool active;
    // A negative alpha or scale means the value is not checked at that moment, either because it
    // is in mid-motion or because the card is already gone.
    float alpha;
    float scale;
};

// The component sits on the root while the canvas group and the labels hang on a child card. It is
// the card that is switched on and off and scaled, so the tests look at card() and not at the
// component's own object.
class LevelTip : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameObject* root = node("LevelTip");
        tip = root->addComponent<UILevelTip>();
        GameObject* card = node("Card", &root->transform());
        tip->m_CanvasGroup = card->addComponent<engine::CanvasGroup>();
        tip->m_CurrentLevel = label("Level", &card->transform());
        tip->m_LevelTitle = label("Title", &card->transform());
        tip->m_LevelTip = label("Tip", &card->transform());
    }
    GameObject* card() const { return tip->m_CanvasGroup->gameObject(); }
    UILevelTip* tip = nullptr;
};

TEST_F(LevelTip, NamesTheLevelCountingFromOne) {
    struct Case {
        int level;
        const char* text;
    };
    // The level handed in is an index from zero and the label shows one more, so 0 reads "LEVEL 1"
    // and 41 reads "LEVEL 42".
    for (Case c : {Case{0, "LEVEL 1"}, Case{8, "LEVEL 9"}, Case{41, "LEVEL 42"}}) {
        tip->setLevel(c.level);
        EXPECT_EQ(tip->m_CurrentLevel->text, c.text);
    }
    tip->setTitle("First delivery");
    tip->setTip("");
    EXPECT_EQ(tip->m_LevelTitle->text, "First delivery");
    EXPECT_EQ(tip->m_LevelTip->text, "");
}

TEST_F(LevelTip, GrowsInAfterItsDelayStaysAndThenGoesAtOnce) {
    // OnInit is what puts the card away; without it the card made in SetUp would still be active
    // here.
    tip->OnInit();
    EXPECT_FALSE(card()->activeSelf());
    tip->Show();
    // Shown at once but invisible until the show delay has passed; full size 0.5 s after that;
    // then fully there for the hide delay and the hide tween's 0.5 s; gone right after.
    const Look looks[] = {
        {0.2f, true, 0.0f, 0.0f},     {0.48f, true, 0.0f, 0.0f}, {0.78f, true, 1.0f, -1.0f},
        {1.02f, true, 1.0f, 1.0f},    {2.0f, true, 1.0f, 1.0f},  {2.46f, true, 1.0f, 1.0f},
        {2.56f, false, -1.0f, -1.0f},
    };
    // The rows bracket the moments of change. At 0.48 s the card is still at nothing and at 1.02 s
    // it is at full size; at 2.46 s it is still whole and at 2.56 s it is gone. By 0.78 s the fade
    // is already complete while the scale is still on its way.
    float now = 0.0f;
    for (const Look& look : looks) {
        run(look.at - now);
        now = look.at;
        SCOPED_TRACE("at " + std::to_string(look.at) + " s");
        EXPECT_EQ(card()->activeSelf(), look.active);
        if (look.alpha >= 0.0f) {
            EXPECT_NEAR(tip->m_CanvasGroup->alpha, look.alpha, 1e-3f);
        }
        if (look.scale >= 0.0f) {
            EXPECT_NEAR(card()->transform().localScale().x, look.scale, 1e-3f);
        }
    }
}

TEST_F(LevelTip, RunsWhileTheGameIsPausedAndRestartsWhenShownAgain) {
    // With the time scale at zero, motion that followed game time would stand still, so the card
    // reaching full size shows that it runs on unscaled time.
    engine::Time::setTimeScale(0.0f);
    tip->Show();
    run(1.5f);
    EXPECT_TRUE(card()->activeSelf());
    EXPECT_NEAR(card()->transform().localScale().x, 1.0f, 1e-3f);
    // Shown again while on screen: it starts over from nothing instead of going early.
    tip->Show();
    // Still inside the show delay of the second showing, so the scale has to be back at zero
    // although the first showing had brought it to 1.
    run(0.3f);
    EXPECT_NEAR(card()->transform().localScale().x, 0.0f, 1e-3f);
    // This is 1.8 s after the second Show and 3.3 s after the first. The first showing would have
    // ended at about 2.5 s, so an active card means its pending hide was dropped.
    run(1.5f);
    EXPECT_TRUE(card()->activeSelf());
    // Now 2.8 s after the second Show, past the 2.5 s that one showing lasts.
    run(1.0f);
    EXPECT_FALSE(card()->activeSelf());
}

// Runs the same tests against both label types, so the two have to keep the same surface: m_Text,
// m_CanvasGroup, Show with a text and a delay, and Instance.
template <class T>
class TipLabels : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameObject* root = node("Tip");
        tip = root->addComponent<T>();
        tip->m_Text = label("Text", &root->transform());
        step(); // it starts hidden
    }
    GameObject* object() const { return tip->gameObject(); }
    T* tip = nullptr;
};

using TipKinds = ::testing::Types<UITip, UIGoodsTip>;
TYPED_TEST_SUITE(TipLabels, TipKinds);

TYPED_TEST(TipLabels, StartHiddenAndTakeACanvasGroupOfTheirOwn) {
    EXPECT_FALSE(this->object()->activeSelf());
    ASSERT_NE(this->tip->m_CanvasGroup, nullptr);
    // SetUp assigns no canvas group, so the label has to have put one on its own object and kept
    // it. The template keyword is needed because the type of object() depends on the type
    // parameter.
    EXPECT_EQ(this->tip->m_CanvasGroup, this->object()->template getComponent<engine::CanvasGroup>());
    EXPECT_EQ(this->tip->m_CanvasGroup->alpha, 0.0f);
    EXPECT_EQ(this->scaleOf(this->tip), 0.0f);
    EXPECT_EQ(TypeParam::Instance(), this->tip);
}

TYPED_TEST(TipLabels, StayForTheirDelayAfterGrowingAndThenShrinkAway) {
    struct Case {
        float delay;
    };
    // One label goes through all the delays in turn. A pass ends with the label hidden and its
    // alpha at zero, which is where the next one begins.
    for (Case c : {Case{0.0f}, Case{1.0f}, Case{2.5f}}) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        this->tip->Show("HOLD TO DRIVE", c.delay);
        EXPECT_TRUE(this->object()->activeSelf());
        EXPECT_EQ(this->tip->m_Text->text, "HOLD TO DRIVE");
        // Growing takes half a second and the delay counts from its end. With a delay of 1 the
        // label is whole until 1.5 s, is seen shrinking at 1.74 s and is gone by 2.04 s.
        this->run(0.5f);
        EXPECT_NEAR(this->scaleOf(this->tip), 1.0f, 1e-3f);
        EXPECT_NEAR(this->tip->m_CanvasGroup->alpha, 1.0f, 1e-3f);
        // Fully there until the delay is over.
        this->run(c.delay - 0.02f);
        EXPECT_NEAR(this->scaleOf(this->tip), 1.0f, 1e-3f);
        EXPECT_NEAR(this->tip->m_CanvasGroup->alpha, 1.0f, 1e-3f);
        // Shrinking now (an in-back ease first swells a little).
        this->run(0.26f);
        // Measured as a distance from 1 because the ease takes the scale above 1 before it falls;
        // a plain "less than" could fail during the swell.
        EXPECT_GT(std::abs(this->scaleOf(this->tip) - 1.0f), 0.01f);
        EXPECT_TRUE(this->object()->activeSelf());
        this->run(0.3f);
        EXPECT_FALSE(this->object()->activeSelf());
        EXPECT_NEAR(this->tip->m_CanvasGroup->alpha, 0.0f, 1e-3f);
    }
}

TYPED_TEST(TipLabels, ADelayOfMinusOneHidesAtOnceAndStopsTheMotion) {
    this->tip->Show("GO", 3.0f);
    // Stops in the middle of the growth, so that there is a running tween for the hide to end.
    this->run(0.2f);
    this->tip->Show("ignored", -1.0f);
    EXPECT_FALSE(this->object()->activeSelf());
    // With a delay of minus one the text argument is not taken over; the label keeps the words it
    // had.
    EXPECT_EQ(this->tip->m_Text->text, "GO");
    EXPECT_FALSE(engine::Tweens::isTweening(this->object()));
    // Hiding a hidden label is harmless, and the next Show works as usual.
    this->tip->Show("", -1.0f);
    this->tip->Show("AGAIN", 0.5f);
    // Half a second of growth and 0.1 s of the delay, so the label must be whole and not yet
    // shrinking.
    this->run(0.6f);
    EXPECT_TRUE(this->object()->activeSelf());
    EXPECT_NEAR(this->scaleOf(this->tip), 1.0f, 1e-3f);
}

TYPED_TEST(TipLabels, AShowDuringTheShrinkStartsOver) {
    // Without a delay the shrink follows the 0.5 s growth directly, so at 0.9 s it is 0.4 s under
    // way.
    this->tip->Show("FIRST", 0.0f);
    this->run(0.9f); // shrinking now
    // Makes sure the second Show really interrupts a shrink; otherwise the rest would prove
    // nothing.
    ASSERT_LT(this->scaleOf(this->tip), 0.9f);
    this->tip->Show("SECOND", 1.0f);
    // The old shrink would have hidden it by now.
    this->run(0.6f);
    EXPECT_TRUE(this->object()->activeSelf());
    EXPECT_EQ(this->tip->m_Text->text, "SECOND");
    EXPECT_NEAR(this->scaleOf(this->tip), 1.0f, 1e-3f);
}

class TouchHint : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hint = node("TouchTutorial")->addComponent<UITouchTutorial>();
        step();
    }
    UITouchTutorial* hint = nullptr;
};

TEST_F(TouchHint, StartsHiddenThenGrowsInAndPulsesForEver) {
    EXPECT_FALSE(hint->isShowing());
    hint->Show();
    EXPECT_TRUE(hint->isShowing());
    run(0.5f);
    EXPECT_NEAR(scaleOf(hint), 1.0f, 1e-3f);
    EXPECT_NEAR(hint->m_CanvasGroup->alpha, 1.0f, 1e-3f);
    // The pulse: the scale moves around 1 by at most the shake's strength, long after it began.
    float lowest = 2.0f;
    float highest = 0.0f;
    // 400 steps of 0.02 s are 8 s, far longer than the growth, so a pulse that ran out after one
    // round would be noticed by the last check.
    for (int i = 0; i < 400; ++i) {
        step(0.02f);
        lowest = std::min(lowest, scaleOf(hint));
        highest = std::max(highest, scaleOf(hint));
    }
    // A hint that merely stood at full size would pass the two bounds below, so the spread has to
    // be checked as well.
    EXPECT_GT(highest - lowest, 0.01f);
    EXPECT_GE(lowest, 0.9f - 1e-3f);
    EXPECT_LE(highest, 1.1f + 1e-3f);
    EXPECT_TRUE(engine::Tweens::isTweening(hint->gameObject()));
}

TEST_F(TouchHint, StaysShowingUntilItsHideAnimationEnds) {
    hint->Show();
    // Long enough for the growth to be over and the pulse to be running when Hide comes.
    run(1.3f);
    hint->Hide();
    run(0.2f);
    EXPECT_TRUE(hint->isShowing());
    EXPECT_NEAR(hint->m_CanvasGroup->alpha, 1.0f, 1e-3f); // the fade waits 0.25 s
    // 0.46 s after Hide the animation is still going and the hint counts as showing; at 0.56 s it
    // no longer does.
    run(0.26f);
    EXPECT_TRUE(hint->isShowing());
    run(0.1f);
    EXPECT_FALSE(hint->isShowing());
    EXPECT_NEAR(scaleOf(hint), 0.0f, 1e-3f);
    // Nothing keeps pulsing a hidden hint.
    EXPECT_FALSE(engine::Tweens::isTweening(hint->gameObject()));
}

TEST_F(TouchHint, ShowsAgainForTheNextAttemptEvenWhilePaused) {
    hint->Show();
    run(0.6f);
    hint->Hide();
    run(0.6f);
    ASSERT_FALSE(hint->isShowing());
    // Paused before the second Show, so its whole growth has to happen at a time scale of zero.
    engine::Time::setTimeScale(0.0f);
    hint->Show();
    run(0.5f);
    EXPECT_TRUE(hint->isShowing());
    EXPECT_NEAR(scaleOf(hint), 1.0f, 1e-3f);
}

} // namespace
} // namespace roadlet
