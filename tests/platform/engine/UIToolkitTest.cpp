/*
 * Exercises the UI toolkit without a window: tests build rectangles under one canvas, queue
 * pointer or key input, advance frames, and compare hits, recorded handler calls or rendered
 * pixels with numbers worked out by hand. The fixture's canvas is 200 by 100 units with its origin
 * in the centre, while input points count from the bottom left and picture rows from the top, so
 * expectations move between these three systems. Queued input takes effect at the next step,
 * whereas direct raycasts and draws read the objects as they stand. The tests without the fixture
 * check scaling, screen size, the input queue, audio and resource loading, and reset the static
 * state they depend on themselves.
 */
#include "EngineFixture.h"

#include "engine/Audio.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/ListView.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UI.h"

#include <gtest/gtest.h>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

// A canvas of the screen's size (no scaler: one unit per pixel) with the origin at its centre.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The size is fixed before the canvas exists. The half sizes 100 and 50 are written into
        // the conversion from canvas to screen points, so changing these numbers means changing
        // that too.
        Screen::setSize(200, 100);
        Input::resetToStartup();
        canvasObject = GameObject::createUI("Canvas");
        canvas = canvasObject->addComponent<Canvas>();
        GameObject::create("EventSystem")->addComponent<EventSystem>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Input and Screen are static state, so both go back to their startup values here;
        // otherwise a held pointer or the 200 by 100 size would carry over into the next test.
        Input::resetToStartup();
        Screen::resetToStartup();
    }
    // A UI rectangle centred at (x, y) in canvas units (y up).
    GameObject* box(const char* name, float x, float y, float w, float h, Color color,
                    Transform* parent = nullptr) {
        // With a parent given, x and y count from the parent's centre instead of the canvas's. A
        // child at 30 under a card at 0 is centred at canvas x 30, and moves along if the card
        // moves.
        GameObject* o = GameObject::createUI(name, parent != nullptr ? parent : &canvasObject->transform());
        o->rectTransform()->setAnchoredPosition({x, y});
        o->rectTransform()->setSizeDelta({w, h});
        o->addComponent<Image>()->color = color;
        return o;
    }
    std::vector<std::string> hitNames(Vector2 screen) {
        std::vector<RaycastHit> hits;
        // Asks for the hits at a point directly, bypassing queued input and handlers, so it can be
        // called between changes without stepping. The order of the hits is kept, since the tests
        // compare it.
        EventSystem::raycastAll(screen, hits);
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) {
            names.push_back(h.gameObject->name());
        }
        return names;
    }
    // Screen point (origin bottom left) of a canvas point (origin centre).
    static Vector2 at(float x, float y) { return {100.0f + x, 50.0f + y}; }
    void tap(Vector2 p) {
        Input::pressAt(p);
        Input::releaseAt(p);
        step();
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiFixture, RaycastsReturnEveryTargetTopMostFirst) {
    box("back", 0, 0, 100, 60, Color::white());
    GameObject* front = box("front", 10, 0, 40, 40, Color::white());
    // This box lies above the front one and under the tested point, yet must be missing from the
    // results because it is no raycast target.
    box("decor", 10, 0, 20, 20, Color::white())->getComponent<Image>()->raycastTarget = false;
    GameObject::createUI("child", &front->transform())->addComponent<Image>();
    front->transform().find("child")->gameObject()->rectTransform()->setSizeDelta({10, 10});
    step();
    // At x 10 the point is inside the back (-50..50), the front (-10..30) and the child (5..15).
    // The child comes first because children lie above their parent.
    EXPECT_EQ(hitNames(at(10, 0)), (std::vector<std::string>{"child", "front", "back"}));
    // At x -40 the point is left of the front box, which starts at -10, so just the back one
    // remains.
    EXPECT_EQ(hitNames(at(-40, 0)), std::vector<std::string>{"back"});
    EXPECT_TRUE(hitNames(at(90, 45)).empty());

    auto* group = front->addComponent<CanvasGroup>();
    // The group sits on the front object but governs its child as well: both drop out of the
    // result.
    group->blocksRaycasts = false;
    EXPECT_EQ(hitNames(at(10, 0)), std::vector<std::string>{"back"}) << "the group lets the pointer through";
    group->blocksRaycasts = true;
    // Switching off the parent also takes the child out, and does so at once, without a step.
    front->setActive(false);
    EXPECT_EQ(hitNames(at(10, 0)), std::vector<std::string>{"back"});
}

TEST_F(UiFixture, MasksClipHitsAndTurnedObjectsAreHitWhereTheyAre) {
    GameObject* view = box("view", 0, 0, 40, 40, Color::white());
    view->addComponent<RectMask>();
    box("inside", 0, 0, 20, 20, Color::white(), &view->transform());
    // Centred at 30 and 40 wide, this spans x 10..50, while the mask of the view ends at 20. So x
    // 35 is inside the rectangle but clipped, and x 15 is inside both.
    box("poking out", 30, 0, 40, 10, Color::white(), &view->transform());
    EXPECT_EQ(hitNames(at(35, 0)), std::vector<std::string>{}) << "outside the mask";
    EXPECT_EQ(hitNames(at(15, 0)).front(), "poking out");

    GameObject* bar = box("bar", -60, 0, 60, 10, Color::white());
    // The 60 by 10 bar now covers x -65..-55 and y -30..30. The point (-60, 25) is hit only
    // because of the turn, and (-85, 0) would have been hit without it.
    bar->transform().setLocalEulerAngles({0, 0, 90}); // now tall and thin
    EXPECT_EQ(hitNames(at(-60, 25)), std::vector<std::string>{"bar"});
    EXPECT_TRUE(hitNames(at(-85, 0)).empty());
}

struct ClickRecorder : Component,
                       PointerDownHandler,
                       PointerUpHandler,
                       PointerClickHandler,
                       PointerEnterHandler,
                       PointerExitHandler {
    // Borrowed from the test, which must set it before the first step that can deliver an event,
    // as the handlers use it unchecked. Several recorders share one list, so the order between
    // objects can be checked too.
    std::vector<std::string>* calls = nullptr;
    void OnPointerDown(PointerEventData&) override { calls->push_back(name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { calls->push_back(name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { calls->push_back(name() + ".click"); }
    void OnPointerEnter(PointerEventData&) override { calls->push_back(name() + ".enter"); }
    void OnPointerExit(PointerEventData&) override { calls->push_back(name() + ".exit"); }
};

TEST_F(UiFixture, PointerEventsReachTheTopMostHandlerAndBubbleUp) {
    std::vector<std::string> calls;
    GameObject* button = box("button", 0, 0, 60, 30, Color::white());
    button->addComponent<ClickRecorder>()->calls = &calls;
    box("label", 0, 0, 20, 10, Color::white(), &button->transform()); // no handler: bubbles to the button
    GameObject* other = box("other", -70, 0, 40, 30, Color::white());
    other->addComponent<ClickRecorder>()->calls = &calls;

    // Press and release are given separate frames here, so the down and the up come from two
    // different steps.
    Input::pressAt(at(0, 0));
    step();
    Input::releaseAt(at(0, 0));
    step();
    // The enter comes first though no move was sent: a press also brings the pointer to its place.
    // The label is what was hit, but the names show the button, the nearest ancestor with
    // handlers.
    EXPECT_EQ(calls, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click"}));
    EXPECT_EQ(EventSystem::current()->selectedGameObject(), button);

    // The pointer still rests on the button after the first click, which is why no second enter is
    // expected below.
    calls.clear();
    Input::pressAt(at(0, 0));
    step();
    Input::moveTo(at(-70, 0));
    step();
    Input::releaseAt(at(-70, 0));
    step();
    // The move gives the exit and then the enter. The release goes to the button that took the
    // press, so the other box, though under the pointer, hears neither an up nor a click.
    EXPECT_EQ(calls, (std::vector<std::string>{"button.down", "button.exit", "other.enter", "button.up"}))
        << "released elsewhere: up for the pressed one, no click";
}

TEST_F(UiFixture, ARestingPointerCostsNoHitTestYetHoverStaysRight) {
    std::vector<std::string> calls;
    GameObject* a = box("a", 0, 0, 60, 30, Color::white());
    a->addComponent<ClickRecorder>()->calls = &calls;
    GameObject* b = box("b", -70, 0, 40, 30, Color::white());
    b->addComponent<ClickRecorder>()->calls = &calls;
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);

    Input::moveTo(at(0, 0));
    step();
    EXPECT_EQ(calls, std::vector<std::string>{"a.enter"});
    // The baseline is taken after the enter, so the hit test that found the box is not counted
    // against the resting frames.
    std::uint64_t tests = events->hitTests();
    for (int i = 0; i < 30; ++i) {
        // The box shifts by 0, 1 or 2 units and is 60 wide, so the resting pointer stays inside it
        // and no exit would be right anyway. It ends at 2, still under the pointer for the later
        // enter.
        a->transform().setLocalPosition({static_cast<float>(i % 3), 0, 0}); // moving objects: no hit test
        step();
    }
    EXPECT_EQ(events->hitTests(), tests) << "the pointer rested: no hit test";

    // A cover opens over the resting pointer (as a panel does): the button beneath hears its exit,
    // once; the cover going away brings the enter back.
    GameObject* cover = box("cover", 0, 0, 200, 100, Color::white());
    cover->addComponent<ClickRecorder>()->calls = &calls;
    step();
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter", "a.exit", "cover.enter"}));
    // Two steps have passed since the cover appeared but just one more test is allowed: the change
    // calls for a single new look, after which the pointer counts as resting again.
    EXPECT_EQ(events->hitTests(), tests + 1);
    GameObject::destroy(cover);
    step();
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter", "a.exit", "cover.enter", "a.enter"}));

    // Moving, pressing and releasing all hit-test; a tap at rest still clicks.
    calls.clear();
    // The pointer leaves the first box and arrives on the second in one move, so the exit is
    // expected before the enter, and the later press adds no further enter.
    Input::moveTo(at(-70, 0));
    step();
    Input::pressAt(at(-70, 0));
    step();
    Input::releaseAt(at(-70, 0));
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.exit", "b.enter", "b.down", "b.up", "b.click"}));
}

TEST_F(UiFixture, DrawingFollowsTheHierarchyAndGroupAlpha) {
    auto renderer = createHeadlessRenderer(200, 100);
    ASSERT_NE(renderer, nullptr);
    box("red", -50, 0, 40, 40, Color(1, 0, 0));
    GameObject* blue = box("blue", -40, 0, 40, 40, Color(0, 0, 1)); // later sibling: on top
    GameObject* faded = box("faded", 50, 0, 40, 40, Color(1, 1, 1));
    faded->addComponent<CanvasGroup>()->alpha = 0.5f;
    step();
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    renderer->endFrame();
    std::vector<std::uint8_t> px = renderer->readPixels();
    // Three bytes a pixel, in rows of 200 counted from the top. The offset is not checked against
    // the size, so callers must stay within 200 by 100.
    auto pixel = [&](int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x)) * 3;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    // Red covers columns 30..70 and blue 40..80. Column 35 is therefore red alone, and column 55
    // lies under both.
    EXPECT_EQ(pixel(100 - 65, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(100 - 45, 50), (std::array<int, 3>{0, 0, 255})) << "the later sibling covers the earlier";
    std::array<int, 3> half = pixel(150, 50);
    // White at alpha 0.5 over black gives 127.5, so either rounding, and a little more, is
    // accepted.
    EXPECT_NEAR(half[0], 128, 2);
    EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 0}));
    // Without a step in between, the next draw must already leave the blue box out and show the
    // red one beneath it.
    blue->setActive(false);
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    px = renderer->readPixels();
    EXPECT_EQ(pixel(100 - 45, 50), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(UiFixture, AnImageWithoutItsPictureDrawsAPlainRectangleOrNothing) {
    auto renderer = createHeadlessRenderer(200, 100);
    ASSERT_NE(renderer, nullptr);
    GameObject* cover = box("cover", -50, 0, 40, 40, Color(1, 1, 1));
    GameObject* car = box("car", 50, 0, 40, 40, Color(1, 1, 1));
    // With this flag an image that has no sprite is left out of the drawing, while its rectangle
    // goes on taking hits. The cover, which has no sprite either but lacks the flag, is filled
    // with its colour.
    car->getComponent<Image>()->onlyWithSprite = true; // its picture failed to load
    step();
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    renderer->endFrame();
    std::vector<std::uint8_t> px = renderer->readPixels();
    auto pixel = [&](int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x)) * 3;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    EXPECT_EQ(pixel(100 - 50, 50), (std::array<int, 3>{255, 255, 255})) << "a colour cover";
    EXPECT_EQ(pixel(100 + 50, 50), (std::array<int, 3>{0, 0, 0})) << "no white box for a missing picture";
    EXPECT_EQ(hitNames(at(50, 0)), std::vector<std::string>{"car"}) << "still there to be touched";
    (void)cover;
}

TEST_F(UiFixture, UiPartsCountFromTheirAttachingUntilTheyAreDestroyed) {
    auto renderer = createHeadlessRenderer(200, 100);
    ASSERT_NE(renderer, nullptr);
    // Draws a whole new frame on each call and returns its middle pixel, so a check sees the state
    // at that moment. No step is taken here, which lets the test tell immediate effects from those
    // that follow a step.
    auto centre = [&] {
        renderer->beginFrame(Color::black());
        renderUI(*renderer);
        renderer->endFrame();
        std::vector<std::uint8_t> px = renderer->readPixels();
        std::size_t i = (50 * 200 + 100) * 3;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    const std::array<int, 3> red{255, 0, 0};
    const std::array<int, 3> blue{0, 0, 255};
    GameObject* card = box("card", 0, 0, 40, 40, Color(1, 0, 0));
    // A second image on the same object shares its rectangle, so the two overlap exactly and the
    // middle pixel tells which one was drawn last.
    auto* cover = card->addComponent<Image>();
    cover->color = Color(0, 0, 1);
    EXPECT_EQ(centre(), blue) << "the later component is drawn over the earlier";
    cover->setEnabled(false);
    EXPECT_EQ(centre(), red);
    cover->setEnabled(true);
    // Destroys the component and not its object. The first check comes before the step and the
    // second after it, so the image must vanish from the drawing at the request and stay away once
    // it is carried out.
    GameObject::destroy(cover);
    EXPECT_EQ(centre(), red) << "asked to be destroyed: no longer drawn";
    step();
    EXPECT_EQ(centre(), red);
    // The object is named once: the destroyed image must not leave a second hit behind.
    EXPECT_EQ(hitNames(at(0, 0)), std::vector<std::string>{"card"});

    auto* group = card->addComponent<CanvasGroup>();
    group->alpha = 0.0f;
    EXPECT_EQ(centre(), (std::array<int, 3>{0, 0, 0}));
    GameObject::destroy(group);
    step();
    EXPECT_EQ(centre(), red) << "the destroyed group no longer fades the card";

    // Spans x 10..50 while the card ends at 20, so x 45 is reachable exactly when the card has no
    // mask.
    GameObject* inner = box("inner", 30, 0, 40, 10, Color(0, 1, 0), &card->transform());
    auto* mask = card->addComponent<RectMask>();
    EXPECT_TRUE(hitNames(at(45, 0)).empty()) << "clipped by the card";
    GameObject::destroy(mask);
    step();
    EXPECT_EQ(hitNames(at(45, 0)), std::vector<std::string>{"inner"});

    // The remaining red image goes here while the card itself lives on. An object without an image
    // must neither be drawn nor be hit.
    GameObject::destroy(card->getComponent<Image>());
    GameObject::destroy(inner);
    step();
    EXPECT_TRUE(hitNames(at(0, 0)).empty());
    EXPECT_EQ(centre(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(UiFixture, NineSliceKeepsItsBordersAndFillsFill) {
    // 6 x 6 picture: a 2-pixel green border around a 2 x 2 white middle.
    std::vector<std::uint32_t> pixels(36, 0x00ff00ffu);
    // Rows and columns 2 and 3 are painted white, that is the indices 14, 15, 20 and 21 of the 36;
    // the rest keeps the green fill.
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            pixels[static_cast<std::size_t>(y * 6 + x)] = 0xffffffffu;
        }
    }
    // The resources hand out a sprite that is const, but its borders have to be set for this test,
    // hence the cast. They are set before the image receives the sprite, and the sliced type is
    // expected right afterwards.
    auto sprite = std::const_pointer_cast<Sprite>(Resources::spriteFromPixels("test/framed", 6, 6, pixels));
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 2;
    GameObject* frame = GameObject::createUI("frame", &canvasObject->transform());
    frame->rectTransform()->setSizeDelta({60, 40});
    frame->addComponent<Image>()->setSprite(sprite);
    EXPECT_EQ(frame->getComponent<Image>()->type, Image::Type::Sliced);
    GameObject* bar = box("bar", 0, -40, 100, 10, Color(1, 0.5f, 0));
    Image* barImage = bar->getComponent<Image>();
    barImage->type = Image::Type::Filled;
    barImage->fillAmount = 0.25f;
    auto renderer = createHeadlessRenderer(200, 100);
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    std::vector<std::uint8_t> px = renderer->readPixels();
    // Wants pure green. The white middle also has a full green channel, so red and blue must be
    // checked as well to tell the border from it.
    auto green = [&](int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x)) * 3;
        return px[i] == 0 && px[i + 1] == 255 && px[i + 2] == 0;
    };
    auto lit = [&](int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x)) * 3;
        return px[i] + px[i + 1] + px[i + 2] > 0;
    };
    // Frame spans x 70..130, y 30..70 on screen; borders stay 2 pixels wide.
    EXPECT_TRUE(green(71, 50));
    // Column 73 is just past the 2-pixel border at 70..72. Had the picture simply been stretched
    // from 6 to 60, the border would be 20 wide and this column green.
    EXPECT_FALSE(green(73, 50));
    EXPECT_TRUE(green(100, 31));
    EXPECT_FALSE(green(100, 33));
    // The bar spans x 50..150 at y 90; a quarter is filled from the left.
    EXPECT_TRUE(lit(55, 90));
    // A quarter of 100 is 25, so the fill ends at column 75: 72 is inside and 80 outside.
    EXPECT_TRUE(lit(72, 90));
    EXPECT_FALSE(lit(80, 90));
}

TEST_F(UiFixture, TextIsDrawnAndShrinksToFit) {
    auto renderer = createHeadlessRenderer(200, 100);
    GameObject* label = GameObject::createUI("label", &canvasObject->transform());
    label->rectTransform()->setSizeDelta({180, 40});
    Text* text = label->addComponent<Text>();
    text->text = "GOLD NO ENOUGH";
    text->fontSize = 60;
    text->bestFit = true;
    text->minSize = 8;
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    // The size is settled while drawing, so it may be read only after the UI has been rendered
    // with the current text.
    EXPECT_LT(text->shownSize(), 60);
    EXPECT_GE(text->shownSize(), 8);
    std::vector<std::uint8_t> px = renderer->readPixels();
    int lit = 0;
    for (std::size_t i = 0; i < px.size(); i += 3) {
        // Looks at the red channel alone, one byte in three, and adds 1 for each pixel brighter
        // than half.
        lit += px[i] > 128;
    }
    EXPECT_GT(lit, 200) << "letters were drawn";
    TextStyle style{Resources::defaultFont(), text->shownSize()};
    // Measuring the text at the chosen size checks the fit independently of the label. The half
    // unit over the 180 of the rectangle allows for rounding.
    EXPECT_LE(renderer->measureText(text->text, style).x, 180.5f);
    int longSize = text->shownSize();
    // Two letters no longer fill the width, so the size must grow; the height of 40 still keeps it
    // below the wished 60.
    text->text = "OK";
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    EXPECT_GT(text->shownSize(), longSize) << "measured again for the new text: only the height limits it";
    EXPECT_LT(text->shownSize(), 60);
}

TEST_F(UiFixture, ATurnAboutYOrXForeshortensAndHitsWhereItIsSeen) {
    auto renderer = createHeadlessRenderer(200, 100);
    GameObject* card = box("card", 0, 0, 80, 40, Color(1, 1, 1));
    card->transform().setLocalEulerAngles({0, 60, 0}); // seen at half its width
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    std::vector<std::uint8_t> px = renderer->readPixels();
    int litColumns = 0;
    for (int x = 0; x < 200; ++x) {
        // Counts the bright columns of the middle row, which is the card's width as seen: 80 times
        // cos 60 is 40.
        litColumns += px[(50 * 200 + static_cast<std::size_t>(x)) * 3] > 128;
    }
    EXPECT_NEAR(litColumns, 40, 1);
    // The turned card reaches from x -20 to 20, so 15 is on it. The point 30 would have been on
    // the unturned card, which reached to 40.
    EXPECT_EQ(hitNames(at(15, 0)), std::vector<std::string>{"card"});
    EXPECT_TRUE(hitNames(at(30, 0)).empty()) << "the turned-away half is not there to hit";
    card->transform().setLocalEulerAngles({0, 90, 0}); // edge-on
    EXPECT_TRUE(hitNames(at(2, 0)).empty());
    card->transform().setLocalEulerAngles({60, 0, 0}); // tipped back: half its height
    // Tipped by 60 degrees the height of 40 shrinks to 20, so the card reaches y 10: 8 hits and 15
    // misses.
    EXPECT_EQ(hitNames(at(0, 8)), std::vector<std::string>{"card"});
    EXPECT_TRUE(hitNames(at(0, 15)).empty());
}

TEST_F(UiFixture, APillFitsItsLabelAndTilesMeetWithoutSeams) {
    auto renderer = createHeadlessRenderer(200, 100);
    GameObject* pill = box("pill", 0, 20, 10, 30, Color(0, 0, 1));
    GameObject* label = GameObject::createUI("label", &pill->transform());
    // The label is far wider than the pill, so the pill's width has to come from the measured text
    // and not from the label's rectangle.
    label->rectTransform()->setSizeDelta({400, 30});
    Text* text = label->addComponent<Text>();
    text->fontSize = 20;
    text->text = "OK";
    auto* fit = pill->addComponent<FitWidthToText>();
    fit->text = text;
    fit->padding = 20;
    fit->maxWidth = 150;
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    // Drawing is what fits the pill, from its initial 10 units, so the width is read after
    // rendering. The same holds after each change of the text below.
    float shortWidth = pill->rectTransform()->sizeDelta().x;
    TextStyle style{Resources::defaultFont(), 20};
    // The padding is added once in total, not once for each side: text width plus 20.
    EXPECT_NEAR(shortWidth, renderer->measureText("OK", style).x + 20.0f, 0.5f);
    text->text = "NO AVAILABLE VIDEOS!";
    renderUI(*renderer);
    EXPECT_GT(pill->rectTransform()->sizeDelta().x, shortWidth);
    text->text = "A MESSAGE FAR TOO LONG FOR ANY PILL ON THIS SCREEN";
    renderUI(*renderer);
    // The limit applies to the whole pill with its padding, so the width stops at exactly 150.
    EXPECT_FLOAT_EQ(pill->rectTransform()->sizeDelta().x, 150.0f);

    // Tiles at fractional places side by side leave no gap between them.
    pill->setActive(false);
    for (int i = 0; i < 6; ++i) {
        // Neighbours meet at fractions of a pixel: the first tile spans screen x 33.35 to 46.65,
        // where the second begins. A pixel shared like this must not end up dark.
        box("tile", -60.0f + 13.3f * static_cast<float>(i), -20, 13.3f, 20, Color(1, 1, 1));
    }
    renderer->beginFrame(Color::black());
    renderUI(*renderer);
    std::vector<std::uint8_t> px = renderer->readPixels();
    // The six tiles together cover about 33.4 to 113.2, so columns 40 to 109 lie well inside. Row
    // 70 is the middle of the tiles, 20 units below the centre.
    for (int x = 40; x < 110; ++x) {
        EXPECT_GT(px[(70 * 200 + static_cast<std::size_t>(x)) * 3], 128) << "column " << x;
    }
}

TEST(ImageComparison, CountsPixelsBeyondTheToleranceAndMarksThem) {
    std::vector<std::uint8_t> a(4 * 3, 100);
    std::vector<std::uint8_t> b = a;
    b[0] = 104;         // within 5
    b[3 * 2 + 1] = 120; // pixel 2, beyond
    std::vector<std::uint8_t> diff;
    ImageDifference d = compareImages(2, 2, a, b, 5, &diff);
    EXPECT_TRUE(d.sameSize);
    // Pixel 0 differs by 4, within the tolerance, and does not count. Pixel 2 differs by 120 - 100
    // = 20 in its green channel, which is also the largest difference. Its bytes in the diff start
    // at 6.
    EXPECT_EQ(d.differingPixels, 1);
    EXPECT_EQ(d.maxChannelDelta, 20);
    EXPECT_EQ(diff[6], 255);
    EXPECT_EQ(diff[7], 0);
    EXPECT_NE(diff[0], 255) << "unchanged pixels are shown faded";
    // A 3 by 2 picture needs 18 bytes and the buffers hold 12, so the sizes cannot agree.
    EXPECT_FALSE(compareImages(3, 2, a, b, 5).sameSize);
}

TEST(CanvasScalers, MatchWidthHeightOrBoth) {
    // Must come before the scaler is made, as a scaler takes its reference resolution from the
    // settings at its construction.
    roadlet::testing::ScopedEngineSettings portrait;
    CanvasScaler scaler;
    EXPECT_EQ(scaler.referenceResolution, Vector2(720, 1280)) << "the application's canvas";
    scaler.match = 0.0f;
    EXPECT_FLOAT_EQ(scaler.factorFor(1080, 2340), 1.5f);
    scaler.match = 1.0f;
    EXPECT_FLOAT_EQ(scaler.factorFor(1080, 2340), 2340.0f / 1280.0f);
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    // The width asks for 1080 / 720 = 1.5 and the height for 2340 / 1280, about 1.83. Expand takes
    // the smaller factor and Shrink the larger, whatever the match value left from above.
    EXPECT_FLOAT_EQ(scaler.factorFor(1080, 2340), 1.5f);
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler.factorFor(1080, 2340), 2340.0f / 1280.0f);
    scaler.scaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    // With a constant pixel size the screen plays no part, so even 10 by 10 gives the set factor.
    EXPECT_FLOAT_EQ(scaler.factorFor(10, 10), 2.0f);

    EngineSettings landscape;
    landscape.referenceWidth = 1920;
    landscape.referenceHeight = 1080;
    EngineSettings::use(landscape);
    // A new scaler is needed to see the new settings. Both ratios are 0.5 here, so the result does
    // not depend on how width and height are weighed.
    CanvasScaler wide;
    EXPECT_EQ(wide.referenceResolution, Vector2(1920, 1080));
    EXPECT_FLOAT_EQ(wide.factorFor(960, 540), 0.5f);
}

TEST(ScreenSize, IsTheApplicationsCanvasUntilThePlatformSetsIt) {
    roadlet::testing::ScopedEngineSettings portrait;
    // The reset comes after the settings are in place, because the startup size is taken from
    // them.
    Screen::resetToStartup();
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Screen::setSize(1080, 0);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1) << "at least one pixel";
    Screen::resetToStartup();
    EXPECT_EQ(Screen::height(), 1280);
}

class Lists : public UiFixture {
protected:
    ListView* makeList(ListView::Direction direction) {
        GameObject* view = box("list", 0, 0, 100, 80, Color::white());
        view->addComponent<RectMask>();
        auto* list = view->addComponent<ListView>();
        list->direction = direction;
        list->itemSize = 20;
        list->spacing = 0;
        // Direction, item size and spacing are set before this call. The callback builds an item
        // on demand under the list's content and keeps the fixture pointer, so the list must not
        // outlive the fixture.
        list->init(1000, [this](ListView& lv, int index) {
            made++;
            GameObject* item = GameObject::createUI("row" + std::to_string(index), lv.content());
            item->addComponent<Image>();
            return item;
        });
        return list;
    }
    // Counts the items ever built, including those gone again, so a test can limit the work
    // scrolling causes and not just the rows present.
    int made = 0;
};

TEST_F(Lists, OnlyTheVisibleItemsExistAndDraggingScrolls) {
    ListView* list = makeList(ListView::Direction::Vertical);
    step();
    // Four rows of 20 fill the 80 units; a spare on each side brings the most to six.
    EXPECT_LE(list->shownItemCount(), 6) << "80 units of 20-unit rows, one spare";
    EXPECT_NE(list->shownItem(0), nullptr);
    EXPECT_EQ(list->shownItem(50), nullptr);
    // Drag up by 100 pixels: rows move up, the list scrolls on.
    Input::pressAt(at(0, -30));
    step();
    // Ten moves of 10 pixels, one a frame, carry the pointer from y -30 to 70, as a finger would,
    // instead of in one leap.
    for (int i = 1; i <= 10; ++i) {
        Input::moveTo(at(0, -30 + 10.0f * i));
        step();
    }
    Input::releaseAt(at(0, 70));
    step();
    EXPECT_GT(list->scrollPosition(), 80.0f);
    // Row 0 ends at 20 and the list has scrolled beyond 80, so the row is far out of view and must
    // have been taken away.
    EXPECT_EQ(list->shownItem(0), nullptr);
    list->jumpTo(500);
    step();
    // Row 500 starts at 10000 and now lies at the edge of the view. Row 499 is the spare before
    // it, and 498 is one too many.
    EXPECT_NE(list->shownItem(500), nullptr);
    EXPECT_NE(list->shownItem(499), nullptr) << "one spare row on each side";
    EXPECT_EQ(list->shownItem(498), nullptr);
    EXPECT_LT(made, 60);
    list->jumpTo(5000);
    // All rows take 20000 units and the view shows 80, so the furthest position is 19920. The
    // clamping is immediate: no step comes before the check.
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1000 * 20.0f - 80.0f) << "clamped at the end";
}

TEST_F(Lists, SnappingSettlesTheNearestItemOnTheCentre) {
    ListView* list = makeList(ListView::Direction::Horizontal);
    list->snap = true;
    int snappedTo = -1;
    list->onSnapped = [&](ListView&, int index) { snappedTo = index; };
    list->setScrollPosition(47.0f); // centre of the view at 97: between items 4 (90..110) and 3
    // The centre at 47 + 50 = 97 is 7 units past the middle of item 4, at 90, and 13 short of that
    // of item 5, at 110. Item 4 is therefore the nearest.
    list->snapTo(list->nearestToSnapCenter(), 0.2f);
    // Snapping is spread over a duration of 0.2, so the list needs several frames before it
    // settles and reports the item.
    for (int i = 0; i < 20; ++i) {
        step();
    }
    EXPECT_EQ(snappedTo, 4);
    EXPECT_NEAR(list->distanceToSnapCenter(4), 0.0f, 1e-3f);
    // Distances carry a sign: the next item lies one item size further on, so plus 20.
    EXPECT_NEAR(list->distanceToSnapCenter(5), 20.0f, 1e-3f);
}

TEST(InputAndAudio, AKeyIsDownForExactlyTheFrameAfterItsPressWhateverThePointerDoes) {
    Input::resetToStartup();
    Input::pressAt({5, 5});
    Input::releaseAt({7, 7}); // not a tap: the release waits a frame, the key does not
    Input::pressKey(Input::Key::Escape);
    EXPECT_FALSE(Input::keyPressed(Input::Key::Escape)) << "seen only at the next input phase";
    Input::beginFrame();
    EXPECT_TRUE(Input::keyPressed(Input::Key::Escape));
    EXPECT_FALSE(Input::keyPressed(Input::Key::Back));
    Input::pressKey(Input::Key::Back);
    // Both presses are queued before the same frame, and must merge instead of the second waiting
    // for a frame of its own.
    Input::pressKey(Input::Key::Back);
    Input::beginFrame();
    EXPECT_FALSE(Input::keyPressed(Input::Key::Escape)) << "one frame only";
    EXPECT_TRUE(Input::keyPressed(Input::Key::Back));
    // The pointer's press took the first frame and its release this one, while the keys kept their
    // own timing.
    EXPECT_TRUE(Input::pointerReleased());
    Input::beginFrame();
    EXPECT_FALSE(Input::keyPressed(Input::Key::Back)) << "two presses in one frame are one key-down";
    Input::pressKey(Input::Key::Escape);
    Input::resetToStartup();
    Input::beginFrame();
    EXPECT_FALSE(Input::keyPressed(Input::Key::Escape)) << "a reset forgets a queued press";
}

TEST(InputAndAudio, AQuickTapIsSeenAsPressAndReleaseInOneFrame) {
    roadlet::testing::ScopedEngineSettings portrait; // canvas units of a 720-wide canvas
    Input::resetToStartup();
    Input::pressAt({5, 5});
    Input::releaseAt({5, 5});
    // Queued behind a complete tap. One frame cannot show two presses, so this one has to stay in
    // the queue.
    Input::pressAt({6, 6});
    Input::beginFrame();
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_FALSE(Input::pointerHeld());
    // Sent after the second press, so it must not shift the place of that press, which is still
    // waiting to be seen.
    Input::moveTo({9, 9});
    Input::beginFrame();
    EXPECT_TRUE(Input::pointerPressed()) << "the second press waited for its own frame";
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vector2(6, 6)) << "a move after a press waits for the next frame";
    Input::beginFrame();
    EXPECT_EQ(Input::pointerPosition(), Vector2(9, 9));
    EXPECT_TRUE(Input::pointerMoved());
    // The canvas is 720 wide and the screen now 360, so the pointer at 9 pixels is at 18 canvas
    // units.
    Screen::setSize(360, 640);
    EXPECT_EQ(Input::pointerCanvasPosition(), Vector2(18, 18))
        << "half-size screen: canvas units are doubled";
    Screen::resetToStartup();
    Input::resetToStartup();

    Audio::resetToStartup();
    Audio::playSound("click");
    // Muting covers sounds and not music: of the two clicks just the first is logged, while the
    // music started afterwards still appears.
    Audio::setSoundsMuted(true);
    Audio::playSound("click");
    Audio::playMusic("garage");
    Audio::pauseMusic();
    EXPECT_EQ(Audio::silentLog(), (std::vector<std::string>{"sound click", "music garage loop", "pause"}));
    EXPECT_TRUE(Audio::musicPaused());
    Audio::resetToStartup();
}

TEST(ResourcesByPath, MissingResourcesLogOnceAndGiveNull) {
    LogCapture log;
    Resources::resetToStartup();
    EXPECT_EQ(Resources::loadSprite("no/such/picture"), nullptr);
    // Asks for the same missing picture again to show that the failure is remembered: one log line
    // for two requests.
    EXPECT_EQ(Resources::loadSprite("no/such/picture"), nullptr);
    int lines = 0;
    for (const auto& line : log.lines()) {
        lines += line.text.find("no/such/picture") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Resources::loadPrefab("JumpScore/Nothing"), nullptr);
    // Stops the test if the sprite is missing, since the next line reads its width through the
    // pointer.
    ASSERT_NE(Resources::loadSprite("128x128"), nullptr);
    EXPECT_EQ(Resources::loadSprite("128x128")->width, 128);
    EXPECT_EQ(Resources::loadSprite("128x128"), Resources::loadSprite("128x128")) << "cached";
    EXPECT_NE(Resources::defaultFont(), nullptr);
    EXPECT_TRUE(Resources::loadMaterial("VexilMatUIDefaultGray")->grayscale);
}

} // namespace
