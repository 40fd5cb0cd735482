/*
 * Plays floating score texts from Show to their return to the pool and checks where they go, how
 * long they take and what resets on reuse. Show returns a handle whose setters can be chained,
 * because the text waits 0.03 s before it starts. Then come a pop-up, a delay and a flight to the
 * target, after which the text is switched off and put back under the UI pool. Tests step past the
 * wait to see the start, then follow the text frame by frame until it is inactive.
 */
#include "ui/UIJumpScore.h"

#include "UiTestFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/PoolController.h"
#include "ui/PoolManager.h"
#include "ui/UICanvas.h"
#include "ui/UIJumpScorePrefab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace roadlet;
using namespace roadlet::testing;
using engine::GameObject;
using engine::Vector2;

namespace {

class FloatingTexts : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Show depends on this registration: without the pool resource it yields a handle with no
        // text.
        UIJumpScore::RegisterTemplates();
        ui = UICanvas::CreateUI();
    }

    // Steps until the text is back in its pool (at most `limit` seconds), recording where it was
    // every frame, the last (where it landed and went back) included.
    std::vector<Vector2> fly(UIJumpScorePrefab* text, float limit = 5.0f) {
        std::vector<Vector2> track;
        for (float t = 0; t < limit && text->gameObject()->activeSelf(); t += 0.02f) {
            step(0.02f);
            track.push_back(text->m_RectTransform->anchoredPosition());
        }
        return track;
    }
    // Being hidden is not enough: the text must also have left the UI layer for the pool's
    // transform.
    static bool inPool(const UIJumpScorePrefab* text) {
        return !text->gameObject()->activeSelf() &&
               text->transform()->parent() == &PoolManager::Instance()->uiPool->transform();
    }

    UICanvas* ui = nullptr;
};

TEST_F(FloatingTexts, WithoutTargetOrDriftATextRises300StraightUpAndGoesBack) {
    int landed = 0;
    UIJumpScore shown = UIJumpScore::Show(120);
    shown.SetSpawn(Vector2{10, 20}).SetActionTime([&] { ++landed; });
    UIJumpScorePrefab* text = shown.prefab();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_Text->text, "120");
    EXPECT_EQ(text->transform()->parent(), ui->uiLayer);
    EXPECT_EQ(text->m_CanvasGroup->alpha, 0.0f) << "hidden until it starts";
    EXPECT_FALSE(text->m_CanvasGroup->blocksRaycasts);

    // Just longer than the 0.03 s wait, so the text has started and stands at its spawn point.
    step(0.04f);
    EXPECT_EQ(text->m_RectTransform->anchoredPosition(), Vector2(10, 20));
    std::vector<Vector2> track = fly(text);
    ASSERT_FALSE(track.empty());
    float lastY = 20.0f;
    for (const Vector2& p : track) {
        EXPECT_FLOAT_EQ(p.x, 10.0f);
        EXPECT_GE(p.y, lastY - 1e-3f) << "never falls back";
        lastY = p.y;
    }
    // The spawn height of 20 plus the default rise of 300.
    EXPECT_NEAR(track.back().y, 320.0f, 1e-3f);
    EXPECT_TRUE(inPool(text));
    EXPECT_EQ(landed, 1) << "called once, after the text went back";
    // 0.03 s wait, 0.2 s pop-up, 0.5 s delay, 0.8 s flight; each stage starts on the frame after
    // the one before ended.
    EXPECT_NEAR(0.04f + static_cast<float>(track.size()) * 0.02f, 1.53f, 0.07f);
}

TEST_F(FloatingTexts, TheStartIsDelayedSoChainedSettingsApply) {
    UIJumpScorePrefab* text =
        UIJumpScore::Show("x2").SetSize(50).SetColor(engine::Color(1, 0, 0, 1)).SetScale(1.5f).prefab();
    ASSERT_NE(text, nullptr);
    step(0.04f);
    EXPECT_EQ(text->m_Text->fontSize, 50);
    EXPECT_EQ(text->m_Text->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text->transform()->localScale(), engine::Vector3::zero()) << "pops up from nothing";
    run(0.2f);
    // The pop-up ends at 1, not at the 1.5 that was set; the rest of the growth belongs to the
    // flight.
    EXPECT_NEAR(text->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(text->m_CanvasGroup->alpha, 1.0f, 1e-3f);
    fly(text);
    EXPECT_NEAR(text->transform()->localScale().x, 1.5f, 1e-3f) << "grew to its target scale on the way";

    // The pool gives the same text again with the settings reset.
    UIJumpScorePrefab* again = UIJumpScore::Show(5).prefab();
    // Getting the same object back is what makes the following checks meaningful, since it still
    // carried size 50, red and scale 1.5.
    EXPECT_EQ(again, text);
    step(0.04f);
    EXPECT_EQ(again->m_Text->fontSize, 34);
    EXPECT_EQ(again->m_Text->color, engine::Color::white());
    EXPECT_EQ(again->targetScale, 1.0f);
}

TEST_F(FloatingTexts, SpawnAndTargetTransformsAreFollowedToTheirCanvasPoints) {
    GameObject* button = GameObject::createUI("button", ui->uiLayer);
    button->rectTransform()->setAnchoredPosition({-200, -300});
    GameObject* wallet = GameObject::createUI("wallet", ui->uiLayer);
    wallet->rectTransform()->setAnchoredPosition({250, 560});
    UIJumpScorePrefab* text =
        UIJumpScore::Show(9).SetSpawn(&button->transform()).SetTarget(&wallet->transform()).prefab();
    step(0.04f);
    EXPECT_EQ(text->m_RectTransform->anchoredPosition(), Vector2(-200, -300));
    std::vector<Vector2> track = fly(text);
    ASSERT_FALSE(track.empty());
    EXPECT_NEAR(track.back().x, 250.0f, 1e-3f);
    EXPECT_NEAR(track.back().y, 560.0f, 1e-3f);
}

TEST_F(FloatingTexts, APointTargetAtTheOriginIsStillATarget) {
    UIJumpScorePrefab* text =
        UIJumpScore::Show(1).SetSpawn(Vector2{0, -400}).SetTarget(Vector2{0, 0}).prefab();
    std::vector<Vector2> track = fly(text);
    ASSERT_FALSE(track.empty());
    // A zero point must not be read as no target: the default rise would have ended at -400 + 300
    // = -100.
    EXPECT_NEAR(track.back().y, 0.0f, 1e-3f);
}

TEST_F(FloatingTexts, DriftShiftsTheStartAndTheTargetAcrossALittle) {
    UIJumpScorePrefab* text = UIJumpScore::Show(3).SetSpawn(Vector2{10, 20}).SetDrift(true).prefab();
    step(0.04f);
    Vector2 start = text->m_RectTransform->anchoredPosition();
    EXPECT_LE(std::fabs(start.x - 10.0f), 20.0f);
    EXPECT_LE(std::fabs(start.y - 20.0f), 20.0f);
    EXPECT_NE(start, Vector2(10, 20));
    std::vector<Vector2> track = fly(text);
    ASSERT_FALSE(track.empty());
    float dx = track.back().x - 10.0f;
    // The start height may be shifted by up to 20, yet the end is the undrifted 20 + 300. The
    // sideways shift is also measured from the spawn x of 10, not from where the text started.
    EXPECT_NEAR(track.back().y, 320.0f, 1e-3f) << "the rise itself is not drifted";
    EXPECT_GE(dx, -20.0f);
    EXPECT_LT(dx, 20.0f);
    EXPECT_NEAR(dx, std::round(dx), 1e-3f) << "a whole number of units across";
}

TEST_F(FloatingTexts, APathTakesOneAndAHalfSecondsAndEndsOnTheTarget) {
    UIJumpScorePrefab* text =
        UIJumpScore::Show(4).SetSpawn(Vector2{0, 0}).SetPath(true).SetDelayTime(0).prefab();
    std::vector<Vector2> track = fly(text);
    ASSERT_FALSE(track.empty());
    EXPECT_NEAR(track.back().x, 0.0f, 1e-2f);
    EXPECT_NEAR(track.back().y, 300.0f, 1e-2f);
    // 0.03 s wait, 0.2 s pop-up, then the path.
    EXPECT_NEAR(static_cast<float>(track.size()) * 0.02f, 0.03f + 0.2f + 1.5f, 0.07f);
}

TEST_F(FloatingTexts, SettersClampTheirTimes) {
    UIJumpScore shown = UIJumpScore::Show(1);
    shown.SetDelayTime(-3.0f).SetActionTime(0.01f);
    EXPECT_EQ(shown.prefab()->delayTime, 0.0f);
    // An action time has a floor of 0.2, whereas a delay may go down to 0. Both stop at 9999.
    EXPECT_EQ(shown.prefab()->actionTime, 0.2f);
    shown.SetDelayTime(1e7f).SetActionTime(1e7f);
    EXPECT_EQ(shown.prefab()->delayTime, 9999.0f);
    EXPECT_EQ(shown.prefab()->actionTime, 9999.0f);
}

TEST_F(FloatingTexts, TextsPlayWhileTheGameIsPaused) {
    engine::Time::setTimeScale(0.0f);
    UIJumpScorePrefab* text = UIJumpScore::Show(8).prefab();
    fly(text);
    // If the text ran on scaled time, it would stand still until the 5 s limit and this check
    // would fail.
    EXPECT_TRUE(inPool(text));
}

TEST_F(FloatingTexts, ThePoolResourceIsLoadedOnceAndMakesOnePool) {
    UIJumpScore::Show(1);
    // The pool is already registered when Show returns, before a frame has run.
    ASSERT_NE(PoolController::detail(UIJumpScore::kPoolId), nullptr);
    step();
    EXPECT_FALSE(UIJumpScore::m_Pool) << "the resource object removes itself once it registered the pool";
    UIJumpScore::Show(2);
    UIJumpScore::Show(3);
    // Too little time has passed for a text to land, so all three count as shown, and all from one
    // pool.
    EXPECT_EQ(PoolController::GetShownNums(UIJumpScore::kPoolId), 3);
    EXPECT_EQ(GameObject::find(UIJumpScore::kPoolResource), nullptr) << "not made again";
}

TEST_F(FloatingTexts, WithoutThePoolResourceNothingIsShownAndTheSettersDoNothing) {
    // Undoes the registration made in SetUp, so the resource can no longer be found by Show.
    engine::Resources::resetToStartup();
    engine::LogCapture logged;
    UIJumpScore shown = UIJumpScore::Show(1);
    EXPECT_EQ(shown.prefab(), nullptr);
    // The handle holds a null text here, and a chain of setters has to pass over it without
    // effect.
    shown.SetSize(10).SetColor(engine::Color::black()).SetActionTime([] {});
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "JumpScore/JumpScorePool"));
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "不存在当前缓冲ID UIJumpScorePrefab"));
}

} // namespace
