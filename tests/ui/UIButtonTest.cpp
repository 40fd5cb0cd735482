/*
 * Drives a UIButton with simulated presses, moves and releases, and checks the events it fires,
 * its press feedback and what happens when it is forbidden, locked or hidden. The fixture makes a
 * canvas, and its helper configures a button while it is inactive, wakes it, then wires it to one
 * shared event log. A test lets a frame pass, acts with the pointer at canvas points turned into
 * screen points, and compares the log or the look. Scale and tint feedback is animated and gets
 * time to run first, while flags and sprites are read straight after the gesture.
 */
#include "ui/UIButton.h"

#include "UiTestFixture.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roadlet;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace roadlet::testing;

namespace {

// Writes down every event of a button, in order.
struct EventLog {
    std::vector<std::string> events;
    // The lambdas hold a pointer to this log, so it has to stay at one address for as long as the
    // button can fire. Two buttons wired to the same log write into one list, with no mark of
    // which one spoke.
    void listen(UIButton* button) {
        button->onRollOver.add([this] { events.push_back("rollOver"); });
        button->onDown.add([this] { events.push_back("down"); });
        button->onRollOut.add([this] { events.push_back("rollOut"); });
        // The flag becomes part of the text, so comparing the list also checks where the release
        // happened.
        button->onUp.add([this](bool inside) { events.push_back(inside ? "up(inside)" : "up(outside)"); });
        button->onClick.add([this] { events.push_back("click"); });
    }
};

class Buttons : public roadlet::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = UICanvas::CreateUI();
    }

    // A 200 x 100 button centred at canvas point `at`, configured before it wakes.
    UIButton* button(Vector2 at = {0, 0}, const std::function<void(UIButton&)>& configure = {},
                     engine::Transform* parent = nullptr, bool withImage = true) {
        // Without a parent the button goes straight onto the canvas's UI layer; tests pass one to
        // put it under a panel with a canvas group.
        GameObject* object = GameObject::createUI("button", parent != nullptr ? parent : ui->uiLayer);
        // Switched off before the component is added, so the button does not wake until
        // `configure` has run. What it takes from its settings on waking, such as the rest scale
        // or the idle tint, depends on this order.
        object->setActive(false);
        object->rectTransform()->setAnchoredPosition(at);
        object->rectTransform()->setSizeDelta({200, 100});
        if (withImage) {
            object->addComponent<engine::Image>();
        }
        auto* b = object->addComponent<UIButton>();
        if (configure) {
            configure(*b);
        }
        object->setActive(true);
        // Listening starts after the wake, so an event fired while waking would not show up in the
        // log.
        log.listen(b);
        return b;
    }
    static Vector2 scaleXY(const UIButton* b) { return b->transform()->localScale().xy(); }

    UICanvas* ui = nullptr;
    // Shared by the buttons of a test, so an empty list means that none of them fired.
    EventLog log;
};

// ---------------------------------------------------------------- event order

struct Gesture {
    const char* name;
    std::function<void()> perform;
    std::vector<std::string> expected;
};

// The parameter is an index into the table of gestures. Each row runs as its own test with a fresh
// fixture, and so starts with an empty log.
class ButtonGestures : public Buttons, public ::testing::WithParamInterface<int> {};

std::vector<Gesture> gestures() {
    namespace T = roadlet::testing;
    // The button covers x from -100 to 100 and y from -50 to 50. So (90, 40) is still on it, close
    // to a corner, and (0, 300) is well clear of it.
    const Vector2 inside = T::screenAt(0, 0);
    const Vector2 edge = T::screenAt(90, 40);
    const Vector2 outside = T::screenAt(0, 300);
    return {
        {"tap inside", [=] { T::tap(inside); }, {"rollOver", "down", "up(inside)", "click"}},
        {"press, drag out, release outside",
         [=] {
             T::press(inside);
             T::moveTo(outside);
             T::release(outside);
         },
         {"rollOver", "down", "rollOut", "up(outside)"}},
        {"drag out and back in, release inside",
         [=] {
             T::press(inside);
             T::moveTo(outside);
             T::moveTo(edge);
             T::release(edge);
         },
         {"rollOver", "down", "rollOut", "rollOver", "up(inside)", "click"}},
        {"press elsewhere, slide over, release over it",
         [=] {
             T::press(outside);
             T::moveTo(inside);
             T::release(inside);
         },
         {"rollOver"}},
    };
}

TEST_P(ButtonGestures, FireTheirEventsInOrder) {
    // The table is built inside the test body, so its screen points are worked out after SetUp has
    // made the canvas.
    const Gesture g = gestures()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(g.name);
    UIButton* b = button();
    step();
    g.perform();
    EXPECT_EQ(log.events, g.expected);
    EXPECT_FALSE(b->isPointerDown) << "every press ends";
}

// The end of the range is exclusive: 0 to 3 match the four rows. A row added to the table is not
// run until this number is raised, and a number beyond the table would index past the end of the
// vector.
INSTANTIATE_TEST_SUITE_P(Table, ButtonGestures, ::testing::Range(0, 4));

TEST_F(Buttons, PressSelectsTheButtonInTheEventSystem) {
    UIButton* b = button();
    step();
    press(screenAt(0, 0));
    EXPECT_EQ(engine::EventSystem::current()->selectedGameObject(), b->gameObject());
    EXPECT_TRUE(b->hasSelection);
    EXPECT_TRUE(b->IsPressed());
    release(screenAt(0, 0));
    EXPECT_FALSE(b->IsPressed());
}

// ---------------------------------------------------------------- press feedback

TEST_F(Buttons, ScaleFeedbackShrinksOnPressAndGrowsOnReleaseInsideEvenWhilePaused) {
    engine::Time::setTimeScale(0.0f); // UI feedback runs on unscaled time
    // The rest scale is the one the button has when it wakes.
    UIButton* b = button({0, 0}, [](UIButton& x) { x.transform()->setLocalScale({2, 2, 3}); });
    step();
    press(screenAt(0, 0));
    run(0.12f);
    EXPECT_NEAR(scaleXY(b).x, 1.9f, 1e-4f);
    EXPECT_NEAR(scaleXY(b).y, 1.9f, 1e-4f);
    EXPECT_FLOAT_EQ(b->transform()->localScale().z, 3.0f) << "z is left alone";
    release(screenAt(0, 0));
    run(0.12f);
    EXPECT_NEAR(scaleXY(b).x, 2.1f, 1e-4f) << "released inside: the over scale";
    moveTo(screenAt(0, 400));
    run(0.12f);
    EXPECT_NEAR(scaleXY(b).x, 2.0f, 1e-4f) << "the pointer left: back to rest";
}

TEST_F(Buttons, LeavingWhilePressedKeepsThePressedLookUnlessRollOutBreaks) {
    // Both rounds make the same gesture and differ only while the pointer is held outside: the
    // plain button stays at 0.95, the breaking one is already back at 1. After the release they
    // agree.
    for (bool rollOutBreak : {false, true}) {
        SCOPED_TRACE(rollOutBreak ? "roll-out break" : "plain");
        UIButton* b = button({0, 0}, [&](UIButton& x) { x.m_RollOutBreak = rollOutBreak; });
        step();
        press(screenAt(0, 0));
        run(0.12f);
        moveTo(screenAt(0, 400));
        run(0.12f);
        EXPECT_NEAR(scaleXY(b).x, rollOutBreak ? 1.0f : 0.95f, 1e-4f);
        release(screenAt(0, 400));
        run(0.12f);
        EXPECT_NEAR(scaleXY(b).x, 1.0f, 1e-4f) << "released outside: back to rest";
        // The next round puts its button on the same spot, so this one has to be gone first.
        GameObject::destroy(b->gameObject());
        step();
    }
}

TEST_F(Buttons, ColorFeedbackTintsTheImage) {
    UIButton* b = button({0, 0}, [](UIButton& x) {
        x.activeType = UISelectable::ActiveType::color;
        x.m_ColorATCore = engine::Color(1, 0.5f, 0, 1);
    });
    auto* image = b->gameObject()->getComponent<engine::Image>();
    EXPECT_EQ(image->color, engine::Color(1, 0.5f, 0, 1)) << "the idle tint is put on at creation";
    step();
    press(screenAt(0, 0));
    run(0.12f);
    // Only red is compared, starting from an idle value of 1. After the release it settles at
    // 0.726 and not at 1, because the pointer is still over the button and the over tint applies.
    EXPECT_NEAR(image->color.r, 0.5313279f, 1e-5f);
    release(screenAt(0, 0));
    run(0.12f);
    EXPECT_NEAR(image->color.r, 0.7264151f, 1e-5f);
    EXPECT_EQ(b->transform()->localScale(), Vector3::one()) << "no scale feedback";
}

TEST_F(Buttons, ImageFeedbackSwapsSprites) {
    auto sprite = [](const char* name) {
        return engine::Resources::spriteFromPixels(name, 1, 1, {0xffffffffu});
    };
    auto core = sprite("test_core");
    auto over = sprite("test_over");
    auto down = sprite("test_down");
    // No time is run between a gesture and its check here: a sprite is swapped at once, not
    // blended.
    UIButton* b = button({0, 0}, [&](UIButton& x) {
        x.activeType = UISelectable::ActiveType::image;
        x.m_ImageATCore = core;
        x.m_ImageATOver = over;
        x.m_ImageATDown = down;
    });
    auto* image = b->gameObject()->getComponent<engine::Image>();
    EXPECT_EQ(image->sprite, core);
    step();
    press(screenAt(0, 0));
    EXPECT_EQ(image->sprite, down);
    release(screenAt(0, 0));
    EXPECT_EQ(image->sprite, over);
    moveTo(screenAt(0, 400));
    EXPECT_EQ(image->sprite, core);
}

TEST_F(Buttons, MissingFeedbackPiecesAreReportedAndTheButtonStillWorks) {
    // The capture has to exist before the button wakes, because the messages are expected by the
    // time activation returns.
    engine::LogCapture logged;
    GameObject* object = GameObject::createUI("bare", ui->uiLayer);
    object->setActive(false);
    object->rectTransform()->setSizeDelta({200, 100});
    // Something to hit, on a child: the button itself has no image.
    GameObject* face = GameObject::createUI("face", &object->transform());
    face->rectTransform()->setSizeDelta({200, 100});
    face->addComponent<engine::Image>();
    auto* b = object->addComponent<UIButton>();
    b->activeType = UISelectable::ActiveType::image;
    object->setActive(true);
    for (const char* text :
         {"并没有赋值移入图片", "并没有赋值按下图片", "并没有赋值Image属性", "并没有赋值基础图片"}) {
        EXPECT_TRUE(logged.contains(engine::LogLevel::Error, text)) << text;
    }
    log.listen(b);
    step();
    // The child is what the pointer hits, yet the events arrive at the button on its parent.
    tap(screenAt(0, 0));
    EXPECT_EQ(log.events, (std::vector<std::string>{"rollOver", "down", "up(inside)", "click"}));

    // The same Image message was logged by the first button, so without clearing, the check below
    // would pass on the old entry.
    logged.clear();
    button(
        {0, 0}, [](UIButton& x) { x.activeType = UISelectable::ActiveType::color; }, nullptr, false);
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "并没有赋值Image属性"));
}

// ---------------------------------------------------------------- forbidden, locked, disabled

TEST_F(Buttons, ForbiddenButtonsIgnoreThePointerAndAreGreyWithTheirDirectChildren) {
    UIButton* b = button();
    // The chain is button, label, icon, which puts the icon two levels down. Its own material
    // object lets the test tell by identity that neither forbidding nor allowing the button
    // touched it.
    GameObject* label = GameObject::createUI("label", b->transform());
    auto* labelText = label->addComponent<engine::Text>();
    GameObject* icon = GameObject::createUI("icon", &label->transform());
    auto* iconImage = icon->addComponent<engine::Image>();
    auto own = std::make_shared<engine::Material>(engine::Material{"iconOwn", false});
    iconImage->material = own;
    auto* image = b->gameObject()->getComponent<engine::Image>();
    EXPECT_EQ(image->material->name, "VexilMatUIDefault");

    b->setForbidden(true);
    EXPECT_TRUE(image->grayscale());
    EXPECT_TRUE(labelText->grayscale()) << "a direct child";
    EXPECT_EQ(iconImage->material, own) << "grandchildren keep theirs";
    EXPECT_FALSE(b->interactable());

    step();
    // A full tap and a press dragged off the button are both tried, so a stray roll-out or outside
    // release would be caught too. The 0.2 s that follow are longer than the 0.12 s feedback needs
    // elsewhere, so a scale change would have become visible.
    tap(screenAt(0, 0));
    press(screenAt(0, 0));
    moveTo(screenAt(0, 400));
    release(screenAt(0, 400));
    run(0.2f);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(b->transform()->localScale(), Vector3::one()) << "no feedback either";

    b->setForbidden(false);
    EXPECT_EQ(image->material->name, "VexilMatUIDefault");
    EXPECT_EQ(labelText->material->name, "VexilMatUIDefault");
    EXPECT_EQ(iconImage->material, own);
    tap(screenAt(0, 0));
    // The list starts with a roll-over because the last release left the pointer at (0, 400), so
    // this tap enters the button anew.
    EXPECT_EQ(log.events, (std::vector<std::string>{"rollOver", "down", "up(inside)", "click"}));
}

TEST_F(Buttons, ForbiddingAHeldButtonLetsGoOfThePress) {
    UIButton* b = button();
    step();
    press(screenAt(0, 0));
    run(0.12f);
    b->setForbidden(true);
    // No frame runs between forbidding and these checks: the press is dropped and the scale put
    // back to rest within the call itself.
    EXPECT_FALSE(b->isPointerDown);
    EXPECT_EQ(b->transform()->localScale(), Vector3::one());
    // Allowed again before the release, so the absent up event comes from the dropped press and
    // not from the button still being forbidden.
    b->setForbidden(false);
    release(screenAt(0, 0));
    EXPECT_EQ(log.events, (std::vector<std::string>{"rollOver", "down"})) << "no up for a press it let go of";
}

TEST_F(Buttons, ALockedGroupOrAnUninteractableButtonGetsNoPress) {
    // A panel locks its widgets through its canvas group while it slides.
    GameObject* panel = GameObject::createUI("panel", ui->uiLayer);
    panel->rectTransform()->stretchToParent();
    auto* group = panel->addComponent<engine::CanvasGroup>();
    group->interactable = false;
    button({0, 0}, {}, &panel->transform());
    step();
    tap(screenAt(0, 0));
    EXPECT_TRUE(log.events.empty()) << "no up, no click without a down";

    group->interactable = true;
    // This button spans y from -350 to -250, clear of the first one at the centre, and is not
    // under the panel. Unlocking the group therefore has no bearing on it; its own flag is what
    // stops the press.
    UIButton* other = button({0, -300}, [](UIButton& x) { x.m_Interactable = false; });
    step();
    tap(screenAt(0, -300));
    EXPECT_TRUE(log.events.empty());
    other->setInteractable(true);
    tap(screenAt(0, -300));
    EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up(inside)", "click"}))
        << "the pointer already rested on it: inside, without a roll-over";
}

TEST_F(Buttons, LockingDuringAPressStillEndsIt) {
    GameObject* panel = GameObject::createUI("panel", ui->uiLayer);
    panel->rectTransform()->stretchToParent();
    auto* group = panel->addComponent<engine::CanvasGroup>();
    UIButton* b = button({0, 0}, {}, &panel->transform());
    step();
    press(screenAt(0, 0));
    // The lock arrives between press and release. The release still ends the press and reports an
    // up, so the button is not left held down, but the click is withheld.
    group->interactable = false;
    release(screenAt(0, 0));
    EXPECT_FALSE(b->isPointerDown);
    EXPECT_EQ(log.events, (std::vector<std::string>{"rollOver", "down", "up(inside)"})) << "but no click";
}

TEST_F(Buttons, HidingAPressedButtonClearsItsStateAndLook) {
    UIButton* b = button();
    step();
    press(screenAt(0, 0));
    run(0.12f);
    // The flags and the scale are checked without another frame, so hiding has to reset them
    // directly and not through an animation.
    b->gameObject()->setActive(false);
    EXPECT_FALSE(b->isPointerDown);
    EXPECT_FALSE(b->isPointerInside);
    EXPECT_FALSE(b->hasSelection);
    EXPECT_EQ(b->transform()->localScale(), Vector3::one()) << "shown again at rest";
    b->gameObject()->setActive(true);
    // The button is visible again under a pointer that was never lifted; this release belongs to
    // the press that hiding ended, so it adds no event.
    release(screenAt(0, 0));
    EXPECT_EQ(log.events, (std::vector<std::string>{"rollOver", "down"}));
}

} // namespace
