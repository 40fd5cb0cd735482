// The start cartoon, the delivery point's pieces, the flip-book and the turntables.

#include "driving/DeliverAvatarEffect.h"
#include "driving/PizzaFly.h"
#include "driving/ShowCar.h"
#include "driving/UIAnimation.h"
#include "driving/UIStartDeliver.h"
#include "driving/Zizhuan.h"

#include "HudFixture.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;
using engine::Vector3;

// Fixture with a cartoon of three pictures in a row, at x = -200, 0 and 200 and y = 100. The tests
// check against these resting places after the pictures have come in.
class StartCartoon : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameObject* root = node("StartDeliver");
        // Kept inactive until the pictures are listed, because the component makes its parts from
        // m_Cartoons when it wakes. Activated earlier, it would find an empty list.
        root->setActive(false);
        cartoon = root->addComponent<UIStartDeliver>();
        for (int i = 0; i < 3; ++i) {
            GameObject* picture = node("Cartoon" + std::to_string(i), &root->transform());
            picture->rectTransform()->setAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 100.0f});
            cartoon->m_Cartoons.push_back(&picture->transform());
        }
        root->setActive(true);
    }
    UIStartDeliver* cartoon = nullptr;
};

TEST_F(StartCartoon, StartsHiddenWithAPartForEachPicture) {
    // The fixture has switched the root on, so it is the component itself that hides it again when
    // it wakes.
    EXPECT_FALSE(cartoon->gameObject()->activeSelf());
    ASSERT_EQ(cartoon->m_CartoonList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The parts keep the order of the pictures and sit on the same objects, and the tests
        // below rely on it when they pair the two by index.
        EXPECT_EQ(cartoon->m_CartoonList[i]->transform(), cartoon->m_Cartoons[i]);
        EXPECT_NE(cartoon->m_CartoonList[i]->m_CanvasGroup, nullptr);
    }
    EXPECT_EQ(UIStartDeliver::Instance(), cartoon);
}

TEST_F(StartCartoon, ThePicturesComeInOneByOneAndTheCallbackFollowsTheLast) {
    // Every way of coming in takes the same time; seeds that draw each of the three.
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The way of coming in is drawn at random inside Show(), so the seed has to be set before
        // the call.
        engine::Random::shared().initState(seed);
        engine::Time::setTimeScale(0.0f); // it runs while the game stands still
        int called = 0;
        cartoon->Show([&called] { ++called; });
        EXPECT_TRUE(cartoon->gameObject()->activeSelf());
        EXPECT_EQ(cartoon->m_CanvasGroup->alpha, 0.0f);
        run(0.26f);
        // The whole cartoon fades in over the first 0.25 s, before a picture starts to move.
        EXPECT_NEAR(cartoon->m_CanvasGroup->alpha, 1.0f, 1e-3f);
        // How the last picture waits to come in tells the way drawn: from nothing, from elsewhere,
        // or just invisible in its place.
        engine::Transform* last = cartoon->m_CartoonList[2]->transform();
        // Scale is tested first. A picture waiting at size 0 is taken as scaling, one more than
        // 0.5 away from its place at (200, 100) as moving in, and what remains as fading.
        if (last->localScale().x == 0.0f) {
            seen.insert(static_cast<int>(UIStartDeliver::ShowType::scale));
        } else if (std::abs(last->localPosition().x - 200.0f) + std::abs(last->localPosition().y - 100.0f) >
                   0.5f) {
            seen.insert(static_cast<int>(UIStartDeliver::ShowType::moveIn));
        } else {
            seen.insert(static_cast<int>(UIStartDeliver::ShowType::fade));
        }
        // The first picture is on its way, the last has not begun.
        run(0.3f);
        // At 0.56 s the first picture, begun at 0.25 s, is partly in. The third does not begin
        // before 0.25 + 2 x 0.6 = 1.45 s.
        EXPECT_GT(cartoon->m_CartoonList[0]->m_CanvasGroup->alpha, 0.0f);
        EXPECT_EQ(cartoon->m_CartoonList[2]->m_CanvasGroup->alpha, 0.0f);
        // Last picture done at 0.25 + 2 x 0.6 + 0.5 s, then 0.5 s more.
        run(1.8f);
        // The clock is at 0.26 + 0.3 + 1.8 = 2.36 s, and the callback is due at 2.45 s. The next
        // 0.14 s lead to 2.5 s, just past it.
        EXPECT_EQ(called, 0);
        run(0.14f);
        EXPECT_EQ(called, 1);
        for (std::size_t i = 0; i < 3; ++i) {
            UIStartDeliver::Cartoon* part = cartoon->m_CartoonList[i];
            // Whichever way was drawn, the pictures must end opaque, at full size and in their
            // places, so that the next seed starts from the same state.
            EXPECT_NEAR(part->m_CanvasGroup->alpha, 1.0f, 1e-3f);
            EXPECT_NEAR(part->transform()->localScale().x, 1.0f, 1e-3f);
            expectNear(part->transform()->localPosition(),
                       Vector3{-200.0f + 200.0f * static_cast<float>(i), 100.0f, 0.0f}, 1e-2f);
        }
        cartoon->Hide();
        // Hiding fades too, so the object is switched off a little later and not within the call.
        run(0.3f);
        EXPECT_FALSE(cartoon->gameObject()->activeSelf());
    }
    // All three ways came up among the twelve seeds, so the timing above has been checked for each
    // of them.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StartCartoon, AShowCutShortStartsTheNextOneFromNothing) {
    cartoon->Show();
    // Stops in the middle of the first picture, which runs from 0.25 to 0.75 s, before the second
    // begins at 0.85 s.
    run(0.7f);
    cartoon->Show();
    // Checked without running a frame, so Show() itself must put the parts back, the half-shown
    // one included.
    for (UIStartDeliver::Cartoon* part : cartoon->m_CartoonList) {
        EXPECT_EQ(part->m_CanvasGroup->alpha, 0.0f);
    }
    run(3.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        // The resting places must be the original ones. Had the second show taken the interrupted
        // picture's position as its goal, the picture would stop short of its place.
        expectNear(cartoon->m_CartoonList[i]->transform()->localPosition(),
                   Vector3{-200.0f + 200.0f * static_cast<float>(i), 100.0f, 0.0f}, 1e-2f);
    }
}

class Pieces : public HudTest {};

TEST_F(Pieces, TheDeliveryPointsGoodsFlyOnlyOnceShown) {
    GameObject* point = GameObject::create("Delivery");
    auto* animator = point->addComponent<engine::Animator>();
    auto* fly = point->addComponent<PizzaFly>();
    EXPECT_EQ(PizzaFly::Instance, fly);
    // The component finds the animator on its own object; nothing here hands it over.
    EXPECT_EQ(fly->ani, animator);
    EXPECT_FALSE(fly->canPlay);
    EXPECT_EQ(animator->integer("Fly_Int"), 0);
    fly->Show();
    EXPECT_TRUE(fly->canPlay);
    // Show() reaches the animation through this integer, which goes from 0 to 1.
    EXPECT_EQ(animator->integer("Fly_Int"), 1);
    GameObject::destroy(point);
    // Destruction takes effect with the next frame, so one is run before the instance pointer is
    // expected to be null.
    step();
    EXPECT_EQ(PizzaFly::Instance, nullptr);
}

TEST_F(Pieces, TheDeliveryFigureHopsOnTheSpotForEver) {
    GameObject* figure = GameObject::create("Figure");
    figure->transform().setPosition({4, 0, 10});
    figure->addComponent<DeliverAvatarEffect>();
    float highest = 0.0f;
    // 600 steps of 0.02 s make 12 s.
    for (int i = 0; i < 600; ++i) { // two rounds of three hops
        step(0.02f);
        highest = std::max(highest, figure->transform().position().y);
        // Checked in each frame, so a sideways drift that comes back by the end would be caught
        // too.
        EXPECT_NEAR(figure->transform().position().x, 4.0f, 1e-4f);
        EXPECT_NEAR(figure->transform().position().z, 10.0f, 1e-4f);
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_LE(highest, 3.0f + 1e-3f);
    // Still tweening after two full rounds, so the hops repeat and do not stop after one.
    EXPECT_TRUE(engine::Tweens::isTweening(&figure->transform()));
}

TEST_F(Pieces, TheFlipBookShowsEachPictureForTwoFrames) {
    GameObject* book = node("Book");
    // Inactive while the pictures are loaded, because enabling puts the first one up at once and
    // needs a filled list.
    book->setActive(false);
    auto* image = book->addComponent<engine::Image>();
    auto* flip = book->addComponent<UIAnimation>();
    flip->m_Image = image;
    for (const char* name : {"ui/merge_flash_00", "ui/merge_flash_01", "ui/merge_flash_02"}) {
        flip->m_Animations.push_back(engine::Resources::loadSprite(name));
        ASSERT_NE(flip->m_Animations.back(), nullptr) << name;
    }
    book->setActive(true);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        step();
        // Notes which picture is up after the frame. Eight frames must give eight entries, so a
        // frame showing none of them would shorten the list and fail.
        for (int k = 0; k < 3; ++k) {
            if (image->sprite == flip->m_Animations[k]) {
                shown.push_back(k);
            }
        }
    }
    // Picture 0 is listed once at the start because enabling had already put it up before the
    // first recorded frame. After that the pictures hold for two frames each, and 2 is followed by
    // 0 again.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));
    // Enabled again, it starts over from the first picture.
    book->setActive(false);
    book->setActive(true);
    // No frame is run in between, so enabling alone resets both the picture and the index.
    EXPECT_EQ(image->sprite, flip->m_Animations[0]);
    EXPECT_EQ(flip->m_Index, 0);
}

TEST_F(Pieces, TheTurntableTurnsSteadilyAndStartsSquareWhenShown) {
    ShowCar::setShow(true); // nothing to show yet: harmless
    GameObject* table = GameObject::create("ShowCar");
    GameObject* layer = GameObject::create("CarLayer", &table->transform());
    auto* show = table->addComponent<ShowCar>();
    show->m_CarLayer = &layer->transform();
    show->m_RotateSpeed = 90.0f;
    // The fixed step is made equal to the frame step, so one frame gives one turn of 0.02 x 90 =
    // 1.8 degrees.
    engine::Time::setFixedDeltaTime(0.02f);
    // 50 steps are one second, a turn of 90 degrees.
    for (int i = 0; i < 50; ++i) {
        step(0.02f);
    }
    EXPECT_NEAR(show->m_CurrentAngle.y, 90.0f, 0.05f);
    // Four more seconds are a full turn of 360 degrees, so the angle must read 90 again and not
    // 450.
    for (int i = 0; i < 200; ++i) {
        step(0.02f);
    }
    EXPECT_NEAR(show->m_CurrentAngle.y, 90.0f, 0.1f) << "wraps below 360";
    // A quarter turn about the vertical takes the forward axis from +z to +x, which shows that the
    // layer itself turns and not just the stored angle.
    expectNear(layer->transform().localRotation() * Vector3{0, 0, 1}, Vector3{1, 0, 0}, 1e-2f);
    ShowCar::setShow(false);
    EXPECT_FALSE(table->activeSelf());
    EXPECT_EQ(show->m_CurrentAngle, Vector3::zero());
    // Hiding sets both the stored angle and the layer back, so the next showing starts square. The
    // call that shows it again has to find the table while it is inactive.
    expectNear(layer->transform().localRotation() * Vector3{0, 0, 1}, Vector3{0, 0, 1});
    ShowCar::setShow(true);
    EXPECT_TRUE(table->activeSelf());
}

TEST_F(Pieces, TheSpinnerTurnsAboutItsOwnRightAxisEachFrame) {
    GameObject* wheel = GameObject::create("Wheel");
    // Turned beforehand, so the wheel's own right axis differs from the world's and a spin about
    // the wrong one would show.
    wheel->transform().setLocalEulerAngles({0, 90, 0});
    auto* spin = wheel->addComponent<Zizhuan>();
    spin->RotateSpeed = 30.0f;
    // Three frames at 30 degrees make 90. The speed counts per frame here and is not scaled by the
    // frame time.
    for (int i = 0; i < 3; ++i) {
        step();
    }
    // Its right axis stays put (the world's -z after the 90 degree yaw); its forward turned 90.
    Vector3 right = wheel->transform().rotation() * Vector3{1, 0, 0};
    expectNear(right, Vector3{0, 0, -1}, 1e-3f);
    Vector3 forward = wheel->transform().rotation() * Vector3{0, 0, 1};
    // Takes the size alone, so forward may end pointing up or down; the direction of the spin is
    // left open.
    EXPECT_NEAR(std::abs(forward.y), 1.0f, 1e-3f);
}

} // namespace
} // namespace roadlet
