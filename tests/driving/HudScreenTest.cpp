// The HUD as the game builds it on the garage scene, and its layers in both modes.

#include "driving/HudScreen.h"
#include "driving/HUD.h"
#include "driving/UIGas.h"
#include "driving/UIGoodsTip.h"
#include "driving/UILevelTip.h"
#include "driving/UIMenuBtnLayer.h"
#include "driving/UIStorage.h"
#include "driving/UITip.h"
#include "driving/UITouchTutorial.h"
#include "driving/UI_CountTime.h"
#include "driving/UI_GetRaceReward.h"

#include "HudFixture.h"
#include "engine/DataFolder.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ScreenRectOf.h"
#include "garage/BoardScreen.h"
#include "garage/UI_TIP.h"
#include "state/DictManger.h"
#include "ui/UIButton.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;
using engine::Rect;

// Adds nothing to UIPanel; it is the type that panelTemplate puts on its root and that Show is
// asked for.
class ScreenPanel : public UIPanel {};

// The scene goes through the same builders as the game, so the tests check the layer order and
// starting states those builders produce rather than an arrangement of their own.
class HudScreen : public UiTest {
protected:
    static engine::Prefab panelTemplate(const std::string& name) {
        return {name, true, true, [](GameObject& root) {
                    root.rectTransform()->setSizeDelta({400, 400});
                    root.addComponent<engine::Image>();
                    root.addComponent<ScreenPanel>();
                }};
    }
    // The garage scene as the game makes it: the UI root, the panels, the garage screen, the HUD.
    static void registerScenes() {
        engine::SceneManager::registerScene("MenuScene", [](engine::Scene&) {
            UICanvas* ui = UICanvas::CreateUI();
            std::vector<UIPanelDetail> panels;
            for (int i = 0; i < 4; ++i) {
                UIPanelDetail d;
                d.panelName = "panel" + std::to_string(i);
                d.panel = panelTemplate(d.panelName);
                panels.push_back(d);
            }
            // The container hangs under the UI root object itself, not under uiLayer. Its panels
            // and its cover still land on the HUD's panel layer, as the tests below check.
            GameObject::createUI("PanelContainer", &ui->gameObject()->transform())
                ->addComponent<UIPanelContainer>(std::move(panels), PanelShowType::cover);
            buildBoardScreen(*ui);
            // Built after the garage screen, yet the HUD's driving views must end up below it. The
            // order of these calls alone therefore does not tell the final sibling order.
            buildHud(*ui);
        });
        // The driving scene brings a UI root of its own.
        engine::SceneManager::registerScene(
            "RoadletScene", [](engine::Scene&) { UICanvas::CreateUI(); }, 0.0f);
    }
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(DictManger::loadFromFolder(engine::resolveAssetFolder()));
        registerScenes();
        ASSERT_TRUE(engine::SceneManager::loadSceneNow("MenuScene"));
        // One frame passes before HUD::Instance is read. Should it still be null, the assertion
        // ends SetUp and no test body runs with a null hud.
        frame();
        hud = HUD::Instance;
        ASSERT_NE(hud, nullptr);
    }
    // The counter moves on with each call, so a test never asks for a panel that is already up.
    // The scene registers four, which is the limit for one test.
    engine::Transform* newPanelParent() {
        UIPanel* panel = UIPanelManager::Show<ScreenPanel>("panel" + std::to_string(panels++));
        return panel != nullptr ? panel->transform()->parent() : nullptr;
    }
    static engine::Transform* newTipParent() {
        UI_TIP* tip = UI_TIP::Show("NO EMPTY POS", 0.0f);
        return tip != nullptr ? tip->transform()->parent() : nullptr;
    }
    // Into the driving mode, as its layer switch does it: the garage screen and its extras hidden.
    void drive(bool driving = true) {
        // This looks under the newest UI root, so it finds the garage only as long as the driving
        // scene's root has not been created.
        UICanvas::Instance()->uiLayer->find("BoardScreen")->gameObject()->setActive(!driving);
        hud->mergeUiShowyLayer->gameObject()->setActive(!driving);
        frame();
    }
    // A component without a screen rectangle counts as off screen. Touching an edge is allowed: a
    // right side at exactly 720 still passes.
    static bool onScreen(const engine::Component* c) {
        std::optional<Rect> r = engine::screenRectOf(*c->gameObject());
        return r && r->x >= 0 && r->y >= 0 && r->x + r->width <= 720 && r->y + r->height <= 1280;
    }
    HUD* hud = nullptr;
    int panels = 0;
};

TEST_F(HudScreen, EveryViewIsTheOneItsCallersReach) {
    drive();
    run(0.2f); // the free-diamond button wakes when the menu brings it in
    UIGas* gas = UIGas::Instance();
    UIStorage* storage = UIStorage::Instance();
    UITouchTutorial* hint = UITouchTutorial::Instance();
    UIMenuBtnLayer* menu = UIMenuBtnLayer::Instance();
    // All built by the HUD (no stand-in made on the way), all under its layer.
    for (engine::Component* view : std::vector<engine::Component*>{
             gas, storage, hint, menu, UILevelTip::Instance(), UITip::Instance(), UIGoodsTip::Instance(),
             UI_CountTime::Instance, UI_GetRaceReward::Instance}) {
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->transform()->isChildOf(hud->layer)) << view->name();
    }
    EXPECT_EQ(gas->m_BarCells.size(), static_cast<std::size_t>(kHudGaugeCells));
    EXPECT_EQ(storage->m_ProgressImages.size(), static_cast<std::size_t>(kHudStorageCells));
    EXPECT_FALSE(UILevelTip::Instance()->m_CanvasGroup->gameObject()->activeSelf());
    // The tip's object is inactive and Instance still returns it, so callers can show it without
    // having to activate it first.
    EXPECT_FALSE(UITip::Instance()->gameObject()->activeSelf());
    EXPECT_FALSE(hint->isShowing());
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    ASSERT_NE(menu->m_Hand, nullptr);
    EXPECT_FALSE(menu->m_Hand->activeSelf());
}

TEST_F(HudScreen, ViewsAndButtonsSitOnTheScreenWithoutCoveringEachOther) {
    UIMenuBtnLayer* menu = UIMenuBtnLayer::Instance();
    drive();
    run(1.2f); // the menu's buttons and logo are in
    UITouchTutorial::Instance()->Show();
    // The highest cell count makes the delivery bar as wide as it gets, which is the hardest case
    // for the overlap check.
    UIStorage::Instance()->setStorageNum(kHudStorageCells);
    run(0.6f);
    std::vector<engine::Component*> shown{menu->m_GarageBtn,          menu->m_SignBtn, menu->m_RankBtn,
                                          menu->m_RewardBtn,          menu->m_Logo,    UIStorage::Instance(),
                                          UITouchTutorial::Instance()};
    for (engine::Component* c : shown) {
        EXPECT_TRUE(onScreen(c)) << c->name();
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            Rect a = *engine::screenRectOf(*shown[i]->gameObject());
            Rect b = *engine::screenRectOf(*shown[j]->gameObject());
            // Two rectangles are apart when any one of the four sides separates them. The
            // comparisons include equality, so views may share an edge.
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                         b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << shown[i]->name() << " and " << shown[j]->name();
        }
    }
    // The delivery bar centres however many cells the level has.
    for (int n = 1; n <= kHudStorageCells; ++n) {
        UIStorage::Instance()->setStorageNum(n);
        float left = 1e9f;
        float right = -1e9f;
        // With n cells in use the first n images are the visible ones, so only those are measured.
        // The middle of their outer edges must be 360, half the screen's width, for odd and even
        // counts alike.
        for (int i = 0; i < n; ++i) {
            Rect r = *engine::screenRectOf(*UIStorage::Instance()->m_ProgressImages[i]->gameObject());
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
        }
        EXPECT_NEAR((left + right) * 0.5f, 360.0f, 0.5f) << n << " cells";
    }
}

TEST_F(HudScreen, TheDrivingViewsShowOnlyInTheDrivingMode) {
    GameObject* views = hud->m_DrivingViews;
    ASSERT_NE(views, nullptr);
    EXPECT_FALSE(views->activeInHierarchy()) << "the garage shows first";
    // Told what to show while hidden, they show it once the mode switches.
    UIGas* gas = UIGas::Instance();
    // A full gauge lights its last cell, so that cell being active later shows that a value set
    // while the views were hidden was kept.
    gas->setProgress(1.0f);
    UITouchTutorial::Instance()->Show();
    // The menu brings its buttons in while the garage still shows.
    run(0.3f);
    UIMenuBtnLayer* menu = UIMenuBtnLayer::Instance();
    // The second round repeats the switch after a return to the garage, to show that hiding the
    // views loses neither the gauge's value, nor the hint, nor the menu's buttons.
    for (int round = 0; round < 2; ++round) {
        drive();
        EXPECT_TRUE(views->activeInHierarchy());
        EXPECT_EQ(UIGas::Instance(), gas) << "the same gauge, not a stand-in";
        // activeInHierarchy also takes the parents into account; activeSelf would be true here
        // even with the driving views hidden.
        EXPECT_TRUE(gas->m_BarCells.back()->activeInHierarchy());
        EXPECT_TRUE(UITouchTutorial::Instance()->isShowing());
        EXPECT_TRUE(menu->m_GarageBtn->gameObject()->activeInHierarchy());
        EXPECT_TRUE(menu->m_RewardBtn->gameObject()->activeInHierarchy());
        drive(false);
        EXPECT_FALSE(views->activeInHierarchy());
        // Going back to the garage deactivates the gauge without replacing it, so callers still
        // reach the same object.
        EXPECT_EQ(UIGas::Instance(), gas);
    }
    // The pop-ups' layer stays up: it is not one of the driving views.
    EXPECT_TRUE(hud->layer->gameObject()->activeInHierarchy());
}

TEST_F(HudScreen, TheGarageCoversTheDrivingViewsAndPanelsAndTipsGoAboveBoth) {
    engine::Transform* top = UICanvas::Instance()->uiLayer;
    GameObject* garage = top->find("BoardScreen")->gameObject();
    ASSERT_NE(garage, nullptr);
    // From bottom to top the order is driving views, garage, garage extras, panels, tips. Sibling
    // indices can be compared only under one parent, so these layers must all stay direct children
    // of uiLayer.
    int drivingViews = hud->layer->siblingIndex();
    EXPECT_LT(drivingViews, garage->transform().siblingIndex());
    EXPECT_GT(hud->mergeUiShowyLayer->siblingIndex(), garage->transform().siblingIndex());
    EXPECT_GT(hud->pannelLayer->siblingIndex(), hud->mergeUiShowyLayer->siblingIndex());
    EXPECT_GT(hud->tipLayer->siblingIndex(), hud->pannelLayer->siblingIndex());
}

TEST_F(HudScreen, PanelsAndTipsLandOnTheHudsLayersInTheGarageAndWhileDriving) {
    // The garage.
    EXPECT_EQ(newPanelParent(), hud->pannelLayer);
    EXPECT_EQ(newTipParent(), hud->tipLayer);
    // The driving scene on top, with its own UI root.
    engine::SceneManager::loadScene("RoadletScene", engine::LoadSceneMode::Additive);
    frame();
    frame();
    ASSERT_NE(engine::SceneManager::getSceneByName("RoadletScene"), nullptr);
    // Without a newer root the checks below would prove nothing, since the HUD's layers would be
    // the only choice. HUD::Instance stays the same while UICanvas::Instance moves on.
    ASSERT_NE(UICanvas::Instance()->uiLayer, hud->layer->parent())
        << "the driving scene's root is the newest";
    EXPECT_EQ(HUD::Instance, hud);
    EXPECT_EQ(newPanelParent(), hud->pannelLayer);
    EXPECT_EQ(newTipParent(), hud->tipLayer);
    // Home again.
    engine::SceneManager::unloadSceneAsync("RoadletScene");
    frame();
    frame();
    EXPECT_EQ(engine::SceneManager::getSceneByName("RoadletScene"), nullptr);
    EXPECT_EQ(newPanelParent(), hud->pannelLayer);
    EXPECT_EQ(newTipParent(), hud->tipLayer);
}

TEST_F(HudScreen, TheCoverDimsWhatLiesUnderAPanelAndNeverThePanel) {
    drive();
    UIPanel* first = UIPanelManager::Show<ScreenPanel>("panel0");
    ASSERT_NE(first, nullptr);
    engine::Image* cover = UIPanelContainer::Instance()->coverImage();
    ASSERT_NE(cover, nullptr);
    // On the panels' own layer, so the panel's sibling order puts it above the cover.
    EXPECT_EQ(cover->transform()->parent(), hud->pannelLayer);
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_GT(first->transform()->siblingIndex(), cover->transform()->siblingIndex());
    UIPanel* second = UIPanelManager::Show<ScreenPanel>("panel1");
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->transform()->siblingIndex(), cover->transform()->siblingIndex());
    // Showing a second panel moves the cover up between the two, so the order is now first, cover,
    // second.
    EXPECT_GT(cover->transform()->siblingIndex(), first->transform()->siblingIndex())
        << "the older panel is dimmed with the rest";
    // Once it has slid in, a touch on the panel reaches the panel, not the cover.
    run(0.4f);
    std::vector<engine::RaycastHit> hits;
    // The panels are 400 by 400 and centred, so they reach 200 from the middle: (0, 0) hits the
    // panel, while (0, 500) below is well outside it. The first hit is the topmost object.
    engine::EventSystem::raycastAll(screenAt(0, 0), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, second->gameObject());
    // Beside it, the cover swallows the touch.
    engine::EventSystem::raycastAll(screenAt(0, 500), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, cover->gameObject());
}

TEST_F(HudScreen, TouchesGoThroughTheDrivingViewsButNotTheMenusButtons) {
    drive();
    run(1.2f);
    UITouchTutorial::Instance()->Show();
    // The tip is given 5 seconds and only 1.2 run before the checks, so it is still up when the
    // pointer is moved over it.
    UITip::Instance()->Show("HOLD TO DRIVE", 5.0f);
    UILevelTip::Instance()->Show();
    UI_CountTime::Instance->Show();
    UIGas::Instance()->setShow(true);
    UIGas::Instance()->setProgress(1.0f);
    run(1.2f);
    // The pointer goes to the component's centre, and a frame runs so that the UI sees the move
    // before it is asked. Only that point is tested, so nothing else that takes touches may lie
    // there either.
    auto over = [](const engine::Component* c) {
        engine::Input::moveTo(engine::screenRectOf(*c->gameObject())->center());
        frame();
        return Utils::isPointerOverUIObject();
    };
    // A finger held on any of these still drives the car.
    for (engine::Component* view : std::vector<engine::Component*>{
             UITouchTutorial::Instance(), UITip::Instance(), UILevelTip::Instance()->m_CanvasGroup,
             UI_CountTime::Instance, UIGas::Instance(), UIStorage::Instance()}) {
        EXPECT_FALSE(over(view)) << view->name();
    }
    UIMenuBtnLayer* menu = UIMenuBtnLayer::Instance();
    for (engine::Component* button : std::vector<engine::Component*>{menu->m_GarageBtn, menu->m_SignBtn,
                                                                     menu->m_RankBtn, menu->m_RewardBtn}) {
        EXPECT_TRUE(over(button)) << button->name();
    }
    // Hiding the menu leaves its button with a screen rectangle, so the same spot can be aimed at
    // again.
    menu->Hide();
    EXPECT_FALSE(over(menu->m_GarageBtn)) << "a hidden menu lets the touch through";
}

TEST_F(HudScreen, ItsButtonsAreOnItsOwnCanvasWhileTheDrivingSceneHasANewerRoot) {
    engine::Canvas* garageCanvas = UICanvas::Instance()->canvas;
    EXPECT_EQ(hud->rootCanvas(), garageCanvas);
    engine::SceneManager::loadScene("RoadletScene", engine::LoadSceneMode::Additive);
    // drive has to come directly after the load request, before a frame runs: it finds the garage
    // through the newest root, which is still the garage's own here. The frame inside drive then
    // lets the load go ahead.
    drive();
    run(0.3f);
    ASSERT_NE(UICanvas::Instance()->canvas, garageCanvas);
    // The newest root is the driving scene's; a touch test against the HUD's canvas finds the button.
    UIButton* garage = UIMenuBtnLayer::Instance()->m_GarageBtn;
    engine::Input::moveTo(engine::screenRectOf(*garage->gameObject())->center());
    frame();
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll(Utils::getTouchPosition(), hits);
    bool onHud = false;
    // Every hit is examined, not just the topmost, because an object on the driving scene's root
    // may be in front. One hit under the HUD's canvas is enough.
    for (const engine::RaycastHit& hit : hits) {
        onHud = onHud || hit.gameObject->transform().isChildOf(hud->rootCanvas()->transform());
    }
    EXPECT_TRUE(onHud);
}

} // namespace
} // namespace roadlet
