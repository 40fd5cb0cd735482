/*
 * Checks the UI root that UICanvas::CreateUI builds and the Utils helpers that measure, convert
 * and animate within it. The root tests cover the object tree, which root counts as the instance,
 * and the shared event system. The size and point tests set a screen size first, then compare
 * results in units of a 720 x 1280 design. The tween tests start several helpers on one object and
 * follow them through time with callbacks counted in a local variable. A destroyed root is given a
 * frame before anything is checked after it.
 */
#include "ui/UICanvas.h"
#include "ui/Utils.h"

#include "UiTestFixture.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace roadlet;
using namespace roadlet::testing;
using engine::CanvasScaler;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Makes no root in SetUp, because several tests look at the state before the first one exists or
// need to set the screen size beforehand.
class UiRoot : public UiTest {};

TEST_F(UiRoot, CreateUIBuildsTheCameraCanvasAndLayer) {
    UICanvas* ui = UICanvas::CreateUI();
    ASSERT_EQ(UICanvas::Instance(), ui);
    // The canvas is a child of the root object, not the root itself. Code that moves or destroys
    // the whole UI has to go up from the component first.
    GameObject* root = ui->gameObject()->transform().parent()->gameObject();
    EXPECT_EQ(root->name(), "UI");
    EXPECT_EQ(root->layer(), engine::Layers::UI);
    EXPECT_EQ(root->transform().position(), Vector3(1000, 1000, -1000));
    EXPECT_EQ(ui->name(), "UICanvas");
    EXPECT_EQ(ui->gameObject()->layer(), engine::Layers::UI);

    ASSERT_NE(ui->uiCamera, nullptr);
    engine::Transform* cameraTransform = ui->uiCamera->transform();
    EXPECT_EQ(cameraTransform->gameObject()->name(), "uiCamera");
    EXPECT_EQ(cameraTransform->parent(), &ui->gameObject()->transform());
    EXPECT_EQ(cameraTransform->localPosition(), Vector3(0, 0, -100));
    EXPECT_EQ(cameraTransform->localScale(), Vector3(0.001f, 0.001f, 0.001f));
    EXPECT_EQ(ui->uiCamera->clearFlags, engine::Camera::ClearFlags::Depth);
    // A mask with one bit set: this camera draws the UI layer and nothing else.
    EXPECT_EQ(ui->uiCamera->cullingMask, 1u << engine::Layers::UI);
    EXPECT_TRUE(ui->uiCamera->orthographic());
    EXPECT_FLOAT_EQ(ui->uiCamera->orthographicSize(), 1.0f);
    EXPECT_FLOAT_EQ(ui->uiCamera->nearClipPlane, 0.01f);
    EXPECT_FLOAT_EQ(ui->uiCamera->depth, 10.0f);

    ASSERT_NE(ui->canvas, nullptr);
    EXPECT_EQ(ui->canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(ui->canvas->worldCamera, ui->uiCamera);
    EXPECT_TRUE(ui->canvas->pixelPerfect);
    EXPECT_FLOAT_EQ(ui->canvas->planeDistance, 100.0f);
    EXPECT_EQ(ui->canvas->sortingOrder, 0);
    ASSERT_NE(ui->canvasScaler, nullptr);
    EXPECT_EQ(ui->canvasScaler->scaleMode, CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(ui->canvasScaler->referenceResolution, Vector2(720, 1280));
    EXPECT_EQ(ui->canvasScaler->screenMatchMode, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // With a match of 0 the width alone decides the scale, which is what keeps the UI 720 units
    // wide on other screens.
    EXPECT_FLOAT_EQ(ui->canvasScaler->match, 0.0f);

    ASSERT_NE(ui->uiLayer, nullptr);
    EXPECT_EQ(ui->uiLayer->gameObject()->name(), "uiLayer");
    EXPECT_EQ(ui->uiLayer->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(ui->uiLayer->anchorMax(), Vector2(1, 1));
    // No frame has run since CreateUI, so the layer must already have its stretched size when the
    // call returns.
    EXPECT_EQ(ui->uiLayer->size(), Vector2(720, 1280)) << "laid out over the whole canvas at once";
    EXPECT_EQ(ui->uiSize(), Vector2(720, 1280));
    EXPECT_FLOAT_EQ(ui->pixPerUnit(), 100.0f);
}

TEST_F(UiRoot, EachNewRootIsTheInstanceUntilItGoesAndTheEventSystemIsShared) {
    UICanvas* first = UICanvas::CreateUI();
    engine::EventSystem* system = engine::EventSystem::current();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->gameObject()->name(), "EventSystem");
    UICanvas* second = UICanvas::CreateUI();
    EXPECT_NE(first, second);
    EXPECT_EQ(UICanvas::Instance(), second);
    EXPECT_EQ(engine::EventSystem::current(), system) << "the existing event system is kept";
    // A scene loaded on top goes: the root beneath is the instance again, never a stale one.
    GameObject::destroy(second->gameObject()->transform().root()->gameObject());
    step();
    // The first root was never told that it is current again. The instance has to fall back to it
    // once the newer one is gone.
    EXPECT_EQ(UICanvas::Instance(), first);
    GameObject::destroy(first->gameObject()->transform().root()->gameObject());
    step();
    EXPECT_EQ(UICanvas::Instance(), nullptr) << "no stale root";
    EXPECT_EQ(engine::EventSystem::current(), system) << "the event system outlives the roots";
}

TEST_F(UiRoot, AnEventSystemObjectWithoutTheComponentGetsOne) {
    // Only the name matches here. CreateUI has to find this object and add the component to it; a
    // second object of the same name would fail the identity check below.
    GameObject* named = GameObject::create("EventSystem");
    UICanvas::CreateUI();
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->gameObject(), named);
}

TEST_F(UiRoot, UiSizeKeepsTheDesignWidthOnEveryScreen) {
    struct Case {
        int w, h;
        Vector2 expected;
    };
    // The expected height is the screen height times 720 / width: 2340 * 720 / 1080 = 1560 and
    // 1280 * 720 / 960 = 960. The two 9:16 screens both give 1280.
    for (const Case& c : {Case{720, 1280, {720, 1280}}, Case{1080, 1920, {720, 1280}},
                          Case{1080, 2340, {720, 1560}}, Case{960, 1280, {720, 960}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::setSize(c.w, c.h);
        // Made after the screen size is set, and older roots are left in place; each round reads
        // the one it has just created.
        UICanvas* ui = UICanvas::CreateUI();
        EXPECT_NEAR(ui->uiSize().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(ui->uiSize().y, c.expected.y, 1e-3f);
    }
}

// ---------------------------------------------------------------- sizes

struct SizeCase {
    const char* name;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    int w, h;
    Vector2 ugui;      // GetUGUISize
    Vector2 container; // GetContainerSize
};

TEST_F(UiRoot, VisibleUiSizesFollowTheScalerMode) {
    using M = CanvasScaler::ScreenMatchMode;
    // On 1080 x 2340 the width ratio is 1080 / 720 = 1.5 and the height ratio 2340 / 1280 = 1.828.
    // Expand takes the smaller, giving 720 x 1560; Shrink takes the larger, giving 590.77 x 1280.
    // On 1536 x 2048 the ratios are 2.133 and 1.6, so the two modes swap the side they keep.
    // GetUGUISize does not work these modes out and returns 720 x 1280. For a half-way match it
    // returns that too, while GetContainerSize returns zero.
    const std::vector<SizeCase> cases = {
        {"width, tall phone", M::MatchWidthOrHeight, 0.0f, 1080, 2340, {720, 1560}, {720, 1560}},
        {"height, tall phone", M::MatchWidthOrHeight, 1.0f, 1080, 2340, {590.7692f, 1280}, {590.7692f, 1280}},
        {"blend", M::MatchWidthOrHeight, 0.5f, 1080, 2340, {720, 1280}, {0, 0}},
        {"expand, tall phone keeps the width", M::Expand, 0.0f, 1080, 2340, {720, 1280}, {720, 1560}},
        {"expand, tablet keeps the height", M::Expand, 0.0f, 1536, 2048, {720, 1280}, {960, 1280}},
        {"shrink, tall phone keeps the height", M::Shrink, 0.0f, 1080, 2340, {720, 1280}, {590.7692f, 1280}},
        {"shrink, tablet keeps the width", M::Shrink, 0.0f, 1536, 2048, {720, 1280}, {720, 960}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::setSize(c.w, c.h);
        GameObject* object = GameObject::createUI("scaler");
        auto* scaler = object->addComponent<CanvasScaler>();
        scaler->screenMatchMode = c.mode;
        scaler->match = c.match;
        // A new capture for each case, so that an error from one mode is not counted for the next.
        engine::LogCapture logged;
        Vector2 ugui = Utils::GetUGUISize(scaler);
        EXPECT_NEAR(ugui.x, c.ugui.x, 1e-3f);
        EXPECT_NEAR(ugui.y, c.ugui.y, 1e-3f);
        // The error is expected exactly for Expand and Shrink. The blend row also gets the plain
        // design size, but without a message, so a caller cannot rely on the log to notice it.
        EXPECT_EQ(logged.contains(engine::LogLevel::Error, "对齐格式没有FIX"),
                  c.mode != M::MatchWidthOrHeight);
        Vector2 container = Utils::GetContainerSize(scaler);
        EXPECT_NEAR(container.x, c.container.x, 1e-3f);
        EXPECT_NEAR(container.y, c.container.y, 1e-3f);
    }
}

TEST_F(UiRoot, TouchesConvertToUiUnits) {
    engine::Screen::setSize(1080, 2340);
    UICanvas* ui = UICanvas::CreateUI();
    engine::Input::moveTo({540, 585});
    step();
    EXPECT_EQ(Utils::getTouchPosition(), Vector2(540, 585));
    Vector2 touch = Utils::TouchToUGUI(ui->canvasScaler);
    // One UI unit is 1080 / 720 = 1.5 pixels here, so (540, 585) becomes (360, 390). The raw touch
    // position stays in pixels.
    EXPECT_NEAR(touch.x, 360.0f, 1e-3f);
    EXPECT_NEAR(touch.y, 390.0f, 1e-3f);
}

// ---------------------------------------------------------------- points

TEST_F(UiRoot, CanvasAndScreenPointsOfNestedUiObjects) {
    // The second round doubles both sides of the screen, which leaves the layout in UI units
    // unchanged. Any result that slipped into real pixels would come out twice as large.
    for (int scale : {1, 2}) {
        SCOPED_TRACE("screen x" + std::to_string(scale));
        engine::Screen::setSize(720 * scale, 1280 * scale);
        UICanvas* ui = UICanvas::CreateUI();
        GameObject* group = GameObject::createUI("group", ui->uiLayer);
        group->rectTransform()->setAnchoredPosition({100, -200});
        group->transform().setLocalScale({2, 2, 1});
        GameObject* icon = GameObject::createUI("icon", &group->transform());
        icon->rectTransform()->setAnchoredPosition({10, 5});

        Vector2 canvasPoint = Utils::UIToCanvasPoint(&icon->transform());
        // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120 and -200 + 2 * 5 =
        // -190.
        EXPECT_NEAR(canvasPoint.x, 120.0f, 1e-3f);
        EXPECT_NEAR(canvasPoint.y, -190.0f, 1e-3f);
        // In reference units the same on both screens: the centre is (360, 640).
        Vector2 screen = Utils::WorldToScreenPoint(&icon->transform());
        // Measured from the lower left corner and not from the centre: 360 + 120 = 480 and 640 -
        // 190 = 450.
        EXPECT_NEAR(screen.x, 480.0f, 1e-2f);
        EXPECT_NEAR(screen.y, 450.0f, 1e-2f);
        GameObject::destroy(ui->gameObject()->transform().root()->gameObject());
        step();
    }
}

TEST_F(UiRoot, WithoutARootACanvasPointIsTheLocalPosition) {
    GameObject* loose = GameObject::createUI("loose");
    loose->rectTransform()->setAnchoredPosition({7, 9});
    // With no canvas to measure against, the helper falls back to the object's own position and
    // does not fail.
    EXPECT_EQ(Utils::UIToCanvasPoint(&loose->transform()), Vector2(7, 9));
}

TEST_F(UiRoot, PointerOverUiCountsOnlyTheRootsGraphics) {
    // Asked before any canvas exists, so the helper must cope with a null instance.
    EXPECT_FALSE(Utils::isPointerOverUIObject()) << "no root yet";
    UICanvas* ui = UICanvas::CreateUI();
    GameObject* box = GameObject::createUI("box", ui->uiLayer);
    box->rectTransform()->setSizeDelta({100, 100});
    box->addComponent<engine::Image>();
    // Another canvas with a graphic elsewhere.
    GameObject* other = GameObject::createUI("otherCanvas");
    other->addComponent<engine::Canvas>();
    GameObject* badge = GameObject::createUI("badge", &other->transform());
    // Placed well away from the box, which only reaches 50 units from the centre, so the pointer
    // can be over one graphic without touching the other.
    badge->rectTransform()->setAnchoredPosition({0, 400});
    badge->rectTransform()->setSizeDelta({100, 100});
    badge->addComponent<engine::Image>();

    engine::Input::moveTo(screenAt(10, 10));
    step();
    EXPECT_TRUE(Utils::isPointerOverUIObject());
    engine::Input::moveTo(screenAt(0, 400));
    step();
    EXPECT_FALSE(Utils::isPointerOverUIObject()) << "over another canvas's graphic";
    engine::Input::moveTo(screenAt(300, -500));
    step();
    EXPECT_FALSE(Utils::isPointerOverUIObject());
}

// ---------------------------------------------------------------- tweens

TEST_F(UiRoot, HelperTweensRunWhilePausedWithTheirEaseDelayAndCallback) {
    engine::Time::setTimeScale(0.0f);
    UICanvas* ui = UICanvas::CreateUI();
    GameObject* box = GameObject::createUI("box", ui->uiLayer);
    auto* image = box->addComponent<engine::Image>();
    auto* group = box->addComponent<engine::CanvasGroup>();
    int done = 0;
    // The four tweens last 1 s each, but this one first waits 0.5 s. It is therefore half done
    // when the others finish, and it ends at 1.5 s.
    Utils::DOAnchorPos(box->rectTransform(), {100, 0}, 1.0f, UIEase::InCirc, 0.5f, [&] { ++done; });
    Utils::DOScale(&box->transform(), 2.0f, 1.0f, UIEase::OutBack, 0.0f, [&] { ++done; });
    Utils::DOFade(group, 0.0f, 1.0f, 0.0f, [&] { ++done; });
    Utils::DOColor(image, engine::Color(0, 0, 0, 1), 1.0f, 0.0f, [&] { ++done; });
    run(0.5f, 0.05f);
    EXPECT_EQ(box->rectTransform()->anchoredPosition().x, 0.0f) << "still in its delay";
    EXPECT_NEAR(box->transform().localScale().x,
                engine::evaluate(engine::Ease::OutBack, 0.5f, 1.0f, 1.0f, 1.0f), 1e-4f);
    EXPECT_NEAR(box->transform().localScale().z, box->transform().localScale().x, 1e-6f) << "uniform";
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f) << "linear";
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f) << "linear";
    run(0.5f, 0.05f);
    EXPECT_NEAR(box->rectTransform()->anchoredPosition().x,
                engine::evaluate(engine::Ease::InCirc, 0.5f, 0.0f, 100.0f, 1.0f), 1e-3f);
    // Three tweens have reached their full second; the delayed one is half way through and has not
    // called back.
    EXPECT_EQ(done, 3);
    run(0.5f, 0.05f);
    EXPECT_EQ(box->rectTransform()->anchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(done, 4);
    // The return value is the number of tweens ended, so zero shows that finished ones are no
    // longer counted.
    EXPECT_EQ(Utils::DOKill(box), 0) << "all finished";
}

TEST_F(UiRoot, DOKillEndsEveryTweenOfAnObjectAndItsParts) {
    GameObject* box = GameObject::createUI("box");
    auto* group = box->addComponent<engine::CanvasGroup>();
    int done = 0;
    Utils::DOScale(&box->transform(), 2.0f, 1.0f, UIEase::Linear, 0.0f, [&] { ++done; });
    Utils::DOFade(group, 0.0f, 1.0f, 0.0f, [&] { ++done; });
    // Given only the object, it finds the tween on the transform as well as the one on the canvas
    // group, hence 2.
    EXPECT_EQ(Utils::DOKill(box), 2);
    // Runs past the 1 s both tweens would have taken: a killed tween neither moves its value any
    // further nor calls back.
    run(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(UiRoot, ChangeAlphaClampsAndKeepsTheHue) {
    GameObject* box = GameObject::createUI("box");
    auto* image = box->addComponent<engine::Image>();
    image->color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    EXPECT_EQ(Utils::ChangeAlpha(image, 0.25f), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(Utils::ChangeAlpha(image, 7.0f).a, 1.0f);
    EXPECT_EQ(Utils::ChangeAlpha(image, -1.0f).a, 0.0f);
    // The helper writes to the image as well as returning the colour, so the alpha left behind is
    // the 0 of the last call.
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
}

} // namespace
