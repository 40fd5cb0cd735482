/*
 * Opens and closes UI panels through UIPanelManager and through the panels themselves, steps
 * simulated time, and checks position, lock, events, cover, stack and pool counts. A typical test
 * calls registerPanels to build the container and its pools, then show to get a panel, then run to
 * let the slide finish. Registration is process-wide and the first container wins, so a test that
 * loops over cases calls resetProcessState at the start of each pass. A slide ends within 0.26 s,
 * which is why a wait of 0.1 s looks into a slide and one of 0.3 s looks past it.
 */
#include "ui/UIPanel.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelEffect.h"
#include "ui/UIPanelManager.h"

#include "UiTestFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "ui/PoolController.h"
#include "ui/PoolManager.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roadlet;
using namespace roadlet::testing;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Counts the "Start" messages a reused panel hears.
struct StartCounter : engine::Component {
    // Goes up for messages alone: there is no Start override, so the engine's own first start
    // leaves it at 0. A value of 1 therefore means one reuse or reopening.
    int starts = 0;
    bool OnMessage(std::string_view message) override {
        if (message == "Start") {
            ++starts;
            return true;
        }
        return false;
    }
};

// Counts "Start" on the panel root in the same way as StartCounter does on the content child, so a
// test can tell whether a message reached the root, the child or both.
class TestPanel : public UIPanel {
public:
    // Needs the "content" child that panelTemplate builds. The lookup result is dereferenced
    // unchecked, so renaming that child breaks the tests that read it.
    StartCounter* content() const {
        return transform()->find("content")->gameObject()->getComponent<StartCounter>();
    }
    int starts = 0;
    bool OnMessage(std::string_view message) override {
        if (message == "Start") {
            ++starts;
            return true;
        }
        return false;
    }
};

// A panel class that no template here adds to an object. Asking for it by a registered name is how
// the class mismatch is produced.
class OtherPanel : public UIPanel {};

// A 600 x 800 panel with a content child and a close button at its top right corner.
template <class P>
engine::Prefab panelTemplate(const std::string& name) {
    // The first flag makes the root a UI object, which the builder relies on: it uses
    // rectTransform() without a null check. The lambda runs for each object made from the
    // template, so every instance gets its own content child and close button.
    return {name, true, true, [](GameObject& root) {
                root.rectTransform()->setSizeDelta({600, 800});
                root.addComponent<engine::Image>();
                auto* panel = root.addComponent<P>();
                GameObject::createUI("content", &root.transform())->addComponent<StartCounter>();
                GameObject* close = GameObject::createUI("close", &root.transform());
                // Must agree with kCloseButton, which taps the same offset. With a size of 80 the
                // button spans 210 to 290 across and 310 to 390 up, just inside the panel's half
                // extents of 300 and 400.
                close->rectTransform()->setAnchoredPosition({250, 350});
                close->rectTransform()->setSizeDelta({80, 80});
                close->addComponent<engine::Image>();
                panel->closeButton = close->addComponent<UIButton>();
            }};
}

// Fits a panel resting at (0, 0). The button is a child of the panel and moves with it, so during
// a slide it is somewhere else on the screen.
const Vector2 kCloseButton = screenAt(250, 350);

class Panels : public UiTest {
protected:
    // Builds a registration entry that keeps the UIPanelDetail defaults. configure runs last, so
    // it can override anything set here, the name and template included; an empty function is
    // skipped.
    static UIPanelDetail entry(const std::string& name,
                               const std::function<void(UIPanelDetail&)>& configure = {}) {
        UIPanelDetail d;
        d.panelName = name;
        d.panel = panelTemplate<TestPanel>(name);
        if (configure) {
            configure(d);
        }
        return d;
    }
    // Has to come before show, which finds nothing until a container has registered its list. The
    // ASSERT leaves this helper and not the calling test, and it needs the void return type.
    void registerPanels(std::vector<UIPanelDetail> list, PanelShowType type = PanelShowType::cover) {
        container =
            GameObject::create("UIPanelContainer")->addComponent<UIPanelContainer>(std::move(list), type);
        step(); // the cover is built when the container starts
        ASSERT_NE(container->coverImage(), nullptr);
    }
    // Gives nullptr for an unknown name or for a panel of another class, so tests that expect a
    // failure can compare the result directly.
    static TestPanel* show(const std::string& name) { return UIPanelManager::Show<TestPanel>(name); }
    engine::Image* cover() const { return container->coverImage(); }
    static Vector2 at(const UIPanel* p) { return p->rectTransform()->anchoredPosition(); }
    static int index(const UIPanel* p) { return p->transform()->siblingIndex(); }
    int coverIndex() const { return cover()->transform()->siblingIndex(); }
    // Copies the shown panels from bottom to top, the last element being the top one. Panels
    // waiting in turn mode are included, since they keep their entry while hidden.
    static std::vector<UIPanel*> stack() {
        std::vector<UIPanel*> out;
        for (const UIPanelShow& s : UIPanelManager::m_PanelIsShown()) {
            out.push_back(s.panel.get());
        }
        return out;
    }
    // Checks the parent as well as the active flag, because an inactive panel may merely be
    // waiting in turn mode or be a scene panel that was hidden. Needs a PoolManager whose uiPool
    // exists.
    static bool backInPool(const UIPanel* p) {
        return !p->gameObject()->activeSelf() &&
               p->transform()->parent() == &PoolManager::Instance()->uiPool->transform();
    }

    // Set by registerPanels and null before that, so cover() and coverIndex() may be called only
    // afterwards.
    UIPanelContainer* container = nullptr;
};

// ---------------------------------------------------------------- opening and closing

TEST_F(Panels, APanelSlidesInFromFullyOffScreenOnEveryScreenSize) {
    // The scale follows the width: 360 / 720 = 0.5 and 1080 / 720 = 1.5. Canvas units stay the
    // same, so the start position of -720 holds for all three sizes.
    for (Vector2 screen : {Vector2{720, 1280}, Vector2{360, 640}, Vector2{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        // Without this the second pass would meet the first pass's registration, which wins over a
        // later one, and would keep using its container.
        resetProcessState();
        engine::Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        registerPanels({entry("shopPanel")});
        std::vector<std::string> events;
        TestPanel* panel = show("shopPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name(), "shopPanel");
        EXPECT_EQ(panel->poolName, "shopPanel");
        EXPECT_EQ(panel->transform()->parent(), UICanvas::Instance()->uiLayer);
        // The canvas is 720 units wide on every screen: one screen width left of its place.
        EXPECT_NEAR(at(panel).x, -720.0f, 1e-3f);
        EXPECT_TRUE(panel->isLock());
        EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 1);
        // Adding the handler after show is early enough, as the finish event comes at the end of
        // the slide. A handler for the start event would be too late here, because that one fires
        // inside show.
        panel->onOpenFinish.add([&] { events.push_back("openFinish"); });
        run(0.26f);
        EXPECT_EQ(at(panel), Vector2(0, 0));
        EXPECT_FALSE(panel->isLock());
        EXPECT_EQ(events, std::vector<std::string>{"openFinish"});
        EXPECT_TRUE(cover()->gameObject()->activeSelf());
        EXPECT_NEAR(cover()->color.a, 0.65f, 1e-4f);
        EXPECT_LT(coverIndex(), index(panel)) << "the cover is right under the panel";
    }
}

TEST_F(Panels, OpenFiresItsEventsAroundTheSlide) {
    registerPanels({entry("taskPanel")});
    std::vector<std::string> events;
    // The pool made the panel at registration; hook its events on the idle instance.
    TestPanel* panel = show("taskPanel");
    // The panel is still sliding in and locked. The lock holds back the close button but not a
    // direct ClosePanel call, so the panel does reach the pool.
    panel->ClosePanel();
    run(0.5f);
    ASSERT_TRUE(backInPool(panel));
    // std::to_string turns the bool into "1" or "0", so each event string also records the lock
    // state at the moment it fired: locked at the start, unlocked by the time the finish handler
    // runs.
    panel->onOpenStart.add([&] { events.push_back("openStart:" + std::to_string(panel->isLock())); });
    panel->onOpenFinish.add([&] { events.push_back("openFinish:" + std::to_string(panel->isLock())); });
    EXPECT_EQ(show("taskPanel"), panel) << "the pool gives the same object again";
    EXPECT_EQ(events, std::vector<std::string>{"openStart:1"});
    run(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"openStart:1", "openFinish:0"}));
}

TEST_F(Panels, AnUnknownNameOpensNothing) {
    engine::LogCapture logged;
    EXPECT_EQ(show("shopPanel"), nullptr) << "nothing registered yet";
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "不存在界面 shopPanel"));
    EXPECT_EQ(UICanvas::Instance(), nullptr) << "not even the UI root was made";
    registerPanels({entry("shopPanel")});
    logged.clear();
    EXPECT_EQ(show("ghostPanel"), nullptr);
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "不存在界面 ghostPanel"));
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 0);
    EXPECT_FALSE(cover()->gameObject()->activeSelf());
}

TEST_F(Panels, ClosingFiresFinishThenTheCallbackAndReturnsThePanelFiveFramesLater) {
    registerPanels({entry("signInPanel")});
    TestPanel* panel = show("signInPanel");
    run(0.3f);
    std::vector<std::string> events;
    // Taken inside the handler because run covers several frames and the slide may end before its
    // last one. Counting from this frame makes the five-frame check independent of where run
    // stops.
    std::uint64_t finishedAt = 0;
    panel->onCloseStart.add([&] { events.push_back("closeStart"); });
    panel->onCloseFinish.add([&] {
        events.push_back("closeFinish");
        finishedAt = engine::Time::frameCount();
    });
    panel->ClosePanel([&] { events.push_back("callback"); });
    // The start event and the removal from the stack happen inside the ClosePanel call; the finish
    // event and the callback wait for the slide-out.
    EXPECT_EQ(events, std::vector<std::string>{"closeStart"});
    EXPECT_TRUE(panel->isLock());
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 0) << "off the stack while it slides out";
    run(0.26f);
    EXPECT_EQ(events, (std::vector<std::string>{"closeStart", "closeFinish", "callback"}));
    EXPECT_NEAR(at(panel).x, 720.0f, 1e-3f) << "out at the right edge";
    EXPECT_EQ(panel->alpha(), 1.0f);
    // The bound of 20 frames ends the loop if the panel is never deactivated, so that the
    // comparison with 5 fails instead of the test hanging.
    while (panel->gameObject()->activeSelf() && engine::Time::frameCount() < finishedAt + 20) {
        step(0.02f);
    }
    EXPECT_EQ(engine::Time::frameCount() - finishedAt, 5u) << "five frame times";
    EXPECT_TRUE(backInPool(panel));
    EXPECT_EQ(PoolController::GetIdleNums("signInPanel"), 1);
    EXPECT_EQ(PoolController::GetShownNums("signInPanel"), 0);
}

TEST_F(Panels, TheCloseButtonClosesThePanelOnceItHasOpened) {
    registerPanels({entry("OptionPanel")});
    TestPanel* panel = show("OptionPanel");
    run(0.1f);
    tap(kCloseButton);
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 1) << "locked while it slides in";
    // Now 0.4 s after opening, so the lock is gone and the same tap works.
    run(0.3f);
    tap(kCloseButton);
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 0);
    EXPECT_TRUE(panel->isLock());
    run(0.5f);
    EXPECT_TRUE(backInPool(panel));
}

TEST_F(Panels, ClosingTheLastPanelFadesTheCoverOutThenHidesIt) {
    registerPanels({entry("WinPanel")});
    TestPanel* panel = show("WinPanel");
    run(0.3f);
    panel->ClosePanel();
    // About half way through the fade. The bounds 0.2 and 0.45 bracket half of the full alpha
    // (0.65 / 2 = 0.325) with room for frame steps; by 0.12 + 0.14 = 0.26 s the fade has to be
    // over.
    run(0.12f);
    EXPECT_TRUE(cover()->gameObject()->activeSelf());
    EXPECT_GT(cover()->color.a, 0.2f);
    EXPECT_LT(cover()->color.a, 0.45f);
    run(0.14f);
    EXPECT_FALSE(cover()->gameObject()->activeSelf());
    EXPECT_EQ(cover()->color, Color(0, 0, 0, 0));
}

TEST_F(Panels, APanelOpenedWhileTheCoverFadesOutKeepsIt) {
    // Opened in the frame of the close (the cover still has the very colour asked for) or later.
    for (float later : {0.0f, 0.1f}) {
        SCOPED_TRACE(later);
        resetProcessState();
        registerPanels({entry("WinPanel"), entry("FinishPanel")});
        TestPanel* win = show("WinPanel");
        run(0.3f);
        win->ClosePanel();
        run(later);
        show("FinishPanel");
        // Half a second outlasts the fade-out begun by the close. If its final hide were still
        // pending, it would have struck by now.
        run(0.5f);
        EXPECT_TRUE(cover()->gameObject()->activeSelf())
            << "the fade-out must not hide it under the new panel";
        EXPECT_NEAR(cover()->color.a, 0.65f, 1e-4f);
    }
}

TEST_F(Panels, APanelWithoutTheCoverLeavesItAlone) {
    registerPanels({entry("NoOilPanel", [](UIPanelDetail& d) { d.useBlock = false; })});
    show("NoOilPanel");
    run(0.3f);
    EXPECT_FALSE(cover()->gameObject()->activeSelf());
}

TEST_F(Panels, TheCoverSwallowsTouchesUnlessTheDetailSaysOtherwise) {
    for (bool blockTouch : {true, false}) {
        SCOPED_TRACE(blockTouch ? "blocking" : "see-through");
        resetProcessState();
        registerPanels({entry("RevivePanel", [&](UIPanelDetail& d) { d.blockTouch = blockTouch; })});
        // A HUD button beside where the panel will be.
        GameObject* hud = GameObject::createUI("hudButton", UICanvas::Instance()->uiLayer);
        // The button covers -600 to -500, below the panel's lower edge at -400. The tap can
        // therefore meet the cover or the button, but not the panel itself.
        hud->rectTransform()->setAnchoredPosition({0, -550});
        hud->rectTransform()->setSizeDelta({200, 100});
        hud->addComponent<engine::Image>();
        int clicks = 0;
        hud->addComponent<UIButton>()->onClick.add([&] { ++clicks; });
        show("RevivePanel");
        run(0.3f);
        tap(screenAt(0, -550));
        EXPECT_EQ(clicks, blockTouch ? 0 : 1);
        // Both parts have to follow blockTouch: the cover's image as a touch target and the button
        // that sits on the cover.
        EXPECT_EQ(cover()->raycastTarget, blockTouch);
        EXPECT_EQ(cover()->gameObject()->getComponent<UIButton>()->enabled(), blockTouch);
    }
}

// ---------------------------------------------------------------- the stack

TEST_F(Panels, ReopeningTheTopPanelReturnsItAsItIs) {
    registerPanels({entry("shopPanel")});
    TestPanel* panel = show("shopPanel");
    run(0.3f);
    int opens = 0;
    // Added after the first opening, so it would count nothing but a replay.
    panel->onOpenStart.add([&] { ++opens; });
    EXPECT_EQ(show("shopPanel"), panel);
    EXPECT_EQ(opens, 0) << "no slide-in replayed";
    EXPECT_EQ(at(panel), Vector2(0, 0));
    EXPECT_FALSE(engine::Tweens::isTweening(cover())) << "the cover is not touched";
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 1);
}

TEST_F(Panels, ReopeningAPanelBelowTheTopMovesThatInstanceUp) {
    for (bool sendMessage : {true, false}) {
        SCOPED_TRACE(sendMessage ? "with Start" : "without Start");
        resetProcessState();
        registerPanels(
            {entry("shopPanel", [&](UIPanelDetail& d) { d.sendMessage = sendMessage; }), entry("taskPanel")});
        TestPanel* shop = show("shopPanel");
        run(0.3f);
        TestPanel* task = show("taskPanel");
        run(0.3f);
        // The panel is found below the top and its entry is moved. Its counters stood at 0 after
        // the first opening, so with sendMessage on the 1 checked below comes from this call
        // alone.
        EXPECT_EQ(show("shopPanel"), shop);
        EXPECT_EQ(stack(), (std::vector<UIPanel*>{task, shop})) << "one entry for it, now on top";
        EXPECT_NEAR(at(shop).x, -720.0f, 1e-3f) << "the slide-in is replayed";
        EXPECT_EQ(shop->starts, sendMessage ? 1 : 0);
        EXPECT_EQ(shop->content()->starts, sendMessage ? 1 : 0) << "to its children too";
        EXPECT_GT(index(shop), index(task));
        run(0.3f);
        EXPECT_FALSE(shop->isLock());
    }
}

TEST_F(Panels, WithoutInstanceReuseASecondObjectComesFromThePool) {
    // With instance off, the second show does not look for the open panel. The pool's one idle
    // object went to the first call, so the pool has to make another.
    registerPanels({entry("ramdomGiftPanel", [](UIPanelDetail& d) { d.instance = false; })});
    TestPanel* first = show("ramdomGiftPanel");
    TestPanel* second = show("ramdomGiftPanel");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(stack(), (std::vector<UIPanel*>{first, second}));
    EXPECT_EQ(PoolController::GetShownNums("ramdomGiftPanel"), 2);
}

TEST_F(Panels, InCoverModeTheCoverMovesUnderTheHighestPanelBelowThatWantsIt) {
    const Color lowColor(0.2f, 0.1f, 0.0f, 0.5f);
    registerPanels({entry("low", [&](UIPanelDetail& d) { d.blockColor = lowColor; }),
                    entry("middle", [](UIPanelDetail& d) { d.useBlock = false; }),
                    entry("upper", [](UIPanelDetail& d) { d.useBlock = false; }), entry("top")});
    TestPanel* low = show("low");
    TestPanel* middle = show("middle");
    TestPanel* upper = show("upper");
    TestPanel* top = show("top");
    run(0.3f);
    // Leaves low as the highest open panel that wants the cover, since upper and middle have
    // useBlock off. The expected order from bottom to top is middle, cover, low, upper, top.
    top->ClosePanel();
    EXPECT_LT(index(middle), coverIndex()) << "the panel between them ends up under the cover";
    EXPECT_LT(coverIndex(), index(low));
    EXPECT_LT(index(low), index(upper));
    EXPECT_LT(index(upper), index(top)) << "the closing panel stays above while it slides out";
    run(0.3f);
    // The cover takes the colour of the panel it now serves, so its alpha ends at 0.5 and not at
    // the default 0.65.
    EXPECT_EQ(cover()->color, lowColor);
    EXPECT_TRUE(cover()->gameObject()->activeSelf());
}

TEST_F(Panels, InCoverModeTheCoverGoesWhenNoPanelLeftWantsIt) {
    registerPanels({entry("plain", [](UIPanelDetail& d) { d.useBlock = false; }), entry("dim")});
    show("plain");
    TestPanel* dim = show("dim");
    run(0.3f);
    ASSERT_TRUE(cover()->gameObject()->activeSelf());
    // The stack is not empty after this, but the panel left on it does not use the cover. The
    // decision rests on useBlock and not on the number of open panels.
    dim->ClosePanel();
    run(0.3f);
    EXPECT_FALSE(cover()->gameObject()->activeSelf());
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 1);
}

TEST_F(Panels, HideFixOfAPanelNotShownKeepsTheStack) {
    registerPanels({entry("shopPanel")});
    TestPanel* shop = show("shopPanel");
    run(0.3f);
    // Instantiated straight from the template, so neither the stack nor the pools know it. HideFix
    // must then leave both the stack and the cover of the open panel as they are.
    GameObject* loose = panelTemplate<TestPanel>("loose").instantiate(UICanvas::Instance()->uiLayer);
    UIPanelManager::HideFix(loose->getComponent<UIPanel>());
    EXPECT_EQ(stack(), std::vector<UIPanel*>{shop});
    EXPECT_TRUE(cover()->gameObject()->activeSelf());
    EXPECT_EQ(loose->transform().siblingIndex(), UICanvas::Instance()->uiLayer->childCount() - 1);
    UIPanelManager::Hide(shop);
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 0);
}

// ---------------------------------------------------------------- turn mode

TEST_F(Panels, InTurnModeTheOlderPanelWaitsAndReopensAfterTheNewerSlidOut) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(timeScale));
        resetProcessState();
        // With a scale of 0 the same real-time waits must still work, so neither the slide nor the
        // delay before the reopening may depend on scaled game time.
        engine::Time::setTimeScale(timeScale);
        registerPanels({entry("A"), entry("B")}, PanelShowType::turn);
        TestPanel* a = show("A");
        run(0.3f);
        TestPanel* b = show("B");
        EXPECT_FALSE(a->gameObject()->activeSelf());
        EXPECT_TRUE(a->inPanelWaitLine);
        run(0.3f);
        b->ClosePanel();
        EXPECT_TRUE(a->gameObject()->activeSelf()) << "shown again at once, where it was";
        EXPECT_FALSE(a->inPanelWaitLine);
        EXPECT_EQ(stack(), std::vector<UIPanel*>{a});
        // The delay has to end between 0.28 s and 0.28 + 0.04 = 0.32 s after the close. Until then
        // A is visible at rest; afterwards it jumps to the left edge and needs the next 0.3 s to
        // come back in.
        run(0.28f);
        EXPECT_EQ(at(a), Vector2(0, 0)) << "waits for the newer panel's slide-out";
        run(0.04f);
        EXPECT_LT(at(a).x, -100.0f) << "then slides in from the left again";
        run(0.3f);
        EXPECT_EQ(at(a), Vector2(0, 0));
        EXPECT_FALSE(a->isLock());
    }
}

TEST_F(Panels, InTurnModeReopeningAWaitingPanelStartsItOnce) {
    registerPanels({entry("A"), entry("B")}, PanelShowType::turn);
    TestPanel* a = show("A");
    run(0.3f);
    TestPanel* b = show("B");
    run(0.3f);
    // A leaves its place below and becomes the top, which makes B the one that has to wait. B
    // keeps its stack entry, now under A.
    EXPECT_EQ(show("A"), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "now B waits";
    EXPECT_EQ(stack(), (std::vector<UIPanel*>{b, a}));
    EXPECT_EQ(a->starts, 1) << "once: from its pool as it is shown again, not from the manager as well";
}

TEST_F(Panels, InTurnModeAPanelThatMustWaitAgainDoesNotReopen) {
    registerPanels({entry("A"), entry("B"), entry("C")}, PanelShowType::turn);
    TestPanel* a = show("A");
    run(0.3f);
    TestPanel* b = show("B");
    run(0.3f);
    b->ClosePanel();
    run(0.1f);
    // Opened 0.1 s after B's close, while A is still waiting out B's slide-out. The reopening
    // already planned for A must be dropped; the 0.5 s that follow would reveal it.
    TestPanel* c = show("C");
    run(0.5f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(a->inPanelWaitLine);
    EXPECT_EQ(stack(), (std::vector<UIPanel*>{a, c}));
    c->ClosePanel();
    // Long enough for the delay of about 0.3 s and A's own slide-in after it.
    run(0.7f);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(a->isLock());
}

// ---------------------------------------------------------------- panels outside the registry

TEST_F(Panels, AScenePanelOpensAndClosesWithoutTheStack) {
    registerPanels({entry("shopPanel")});
    TestPanel* shop = show("shopPanel");
    GameObject* object = panelTemplate<TestPanel>("scenePanel").instantiate(UICanvas::Instance()->uiLayer);
    auto* panel = object->getComponent<TestPanel>();
    EXPECT_FALSE(object->activeSelf()) << "hidden until opened";
    // Called on the panel itself and not through the manager, so no stack entry is made and shop
    // stays the only one.
    panel->OpenPanel();
    run(0.3f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(stack(), std::vector<UIPanel*>{shop});
    panel->ClosePanel();
    EXPECT_EQ(stack(), std::vector<UIPanel*>{shop});
    run(0.5f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform().parent(), UICanvas::Instance()->uiLayer) << "only hidden, not pooled";

    panel->OpenPanel();
    run(0.3f);
    panel->ClosePanel();
    // Enough for the slide-out to end, but not for the five frames after it. The next call falls
    // into that gap, when the removal is already planned.
    run(0.26f);
    panel->OpenPanel(); // opened again within the five frames before its removal
    run(0.5f);
    EXPECT_TRUE(object->activeSelf()) << "a removal planned by the earlier close leaves it alone";
}

TEST_F(Panels, OpenPanelAtAPositionPinsTheSlide) {
    // Nothing is registered in this test, so the canvas has to be made here; Instance() would
    // still be null.
    GameObject* object = panelTemplate<TestPanel>("scenePanel").instantiate(UICanvas::CreateUI()->uiLayer);
    auto* panel = object->getComponent<TestPanel>();
    panel->OpenPanel(Vector2{40, -60});
    // The start is one screen width left of the centre, whatever the target x: it is -720 and not
    // 40 - 720 = -680. The target y applies from the first frame, so the slide is purely
    // horizontal.
    EXPECT_NEAR(at(panel).x, -720.0f, 1e-3f);
    EXPECT_EQ(at(panel).y, -60.0f);
    run(0.3f);
    EXPECT_EQ(at(panel), Vector2(40, -60));
}

// ---------------------------------------------------------------- registration

TEST_F(Panels, TheWrongPanelClassGivesNullAndLeavesNothingOpen) {
    registerPanels({entry("shopPanel")});
    engine::LogCapture logged;
    EXPECT_EQ(UIPanelManager::Show<OtherPanel>("shopPanel"), nullptr);
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "shopPanel"));
    // The caller gets no pointer and could not close a panel left open, so both the stack and the
    // pool's shown count have to be back at zero.
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 0);
    EXPECT_EQ(PoolController::GetShownNums("shopPanel"), 0);
    EXPECT_NE(UIPanelManager::Show<UIPanel>("shopPanel"), nullptr) << "a base class is fine";
}

TEST_F(Panels, TheFirstRegistrationOfTheProcessWinsAndDuplicatesAreReported) {
    engine::LogCapture logged;
    UIPanelDetail duplicate = entry("shopPanel");
    // The differing flag shows which of the two entries was kept. Within one list the later one
    // replaces the earlier, while between containers the first one wins.
    duplicate.instance = false;
    registerPanels({entry("shopPanel"), entry("taskPanel"), duplicate});
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "shopPanel"));
    EXPECT_FALSE(UIPanelManager::detail("shopPanel")->instance) << "the later entry is kept, as by the pools";
    EXPECT_EQ(PoolController::GetIdleNums("shopPanel"), 1);
    EXPECT_EQ(PoolController::GetIdleNums("taskPanel"), 1) << "one idle instance per panel at once";

    // The whole list of a second container is ignored, even for a name that nobody has registered
    // yet.
    GameObject::create("second")->addComponent<UIPanelContainer>(
        std::vector<UIPanelDetail>{entry("latePanel")});
    EXPECT_EQ(UIPanelManager::detail("latePanel"), nullptr);
    EXPECT_EQ(show("latePanel"), nullptr);
}

TEST_F(Panels, AnEmptyNameIsTakenFromTheTemplate) {
    UIPanelDetail d;
    d.panel = panelTemplate<TestPanel>("unlockElePanel");
    registerPanels({d});
    EXPECT_NE(show("unlockElePanel"), nullptr);
}

TEST_F(Panels, TheDefaultLayerIsTheHudsPanelLayerWhenItIsSet) {
    registerPanels({entry("shopPanel"), entry("taskPanel")});
    GameObject* pannelLayer = GameObject::createUI("pannelLayer", UICanvas::Instance()->uiLayer);
    pannelLayer->rectTransform()->stretchToParent();
    // Captures the local by reference, so it must be replaced before this test returns; the
    // assignment below does that. A null result from the function means the canvas's own uiLayer.
    UIPanelManager::s_DefaultLayer = [&] { return &pannelLayer->transform(); };
    EXPECT_EQ(show("shopPanel")->transform()->parent(), &pannelLayer->transform());
    UIPanelManager::s_DefaultLayer = [] { return static_cast<engine::Transform*>(nullptr); };
    // Uses the second panel because shopPanel is already on top and would be returned where it is,
    // without asking for a layer.
    EXPECT_EQ(show("taskPanel")->transform()->parent(), UICanvas::Instance()->uiLayer);
}

TEST_F(Panels, AnExplicitLayerAndPositionPlaceThePanel) {
    registerPanels({entry("shopPanel")});
    GameObject* layer = GameObject::createUI("layer", UICanvas::Instance()->uiLayer);
    layer->rectTransform()->stretchToParent();
    TestPanel* panel = UIPanelManager::Show<TestPanel>("shopPanel", &layer->transform(), Vector2{30, 50});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), &layer->transform());
    EXPECT_EQ(at(panel).y, 50.0f);
    run(0.3f);
    EXPECT_EQ(at(panel), Vector2(30, 50));
}

TEST_F(Panels, PanelsDestroyedWithTheirSceneLeaveTheStack) {
    registerPanels({entry("shopPanel")});
    TestPanel* shop = show("shopPanel");
    GameObject::destroy(shop->gameObject());
    // The destruction takes effect with this step, and the dead panel then drops out of the count.
    // The next show needs a fresh object, as the pool's only one is gone.
    step();
    EXPECT_EQ(UIPanelManager::CountOfShownPanel(), 0);
    EXPECT_NE(show("shopPanel"), nullptr);
}

} // namespace
