// The HUD: where panels and tips go while it is there, and its floating pop-ups.

#include "driving/HUD.h"

#include "HudFixture.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "garage/GarageTemplates.h"
#include "garage/UI_TIP.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// An empty type is enough: Show needs a panel type to ask for, and the tests look only at the
// parent the panel is given.
class LayerPanel : public UIPanel {};

// The HUD is assembled by hand and only when a test calls makeHud, so a test can also look at the
// time before it exists and after it is destroyed.
class Hud : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        registerGaragePools();
        // A shown panel is not shown twice: one name for each panel a test opens.
        std::vector<UIPanelDetail> details;
        // Four names limit a test to four calls of parentOfNewPanel; the layer test uses three.
        for (int i = 0; i < 4; ++i) {
            UIPanelDetail detail;
            detail.panelName = "testPanel" + std::to_string(i);
            detail.panel = engine::Prefab{detail.panelName, true, true, [](GameObject& root) {
                                              root.rectTransform()->setSizeDelta({400, 400});
                                              root.addComponent<engine::Image>();
                                              root.addComponent<LayerPanel>();
                                          }};
            details.push_back(detail);
        }
        GameObject::create("UIPanelContainer")->addComponent<UIPanelContainer>(details, PanelShowType::cover);
        step();
    }
    RectTransform* stretched(const char* name) {
        GameObject* layer = node(name);
        layer->rectTransform()->stretchToParent();
        return layer->rectTransform();
    }
    HUD* makeHud() {
        GameObject* root = GameObject::createUI("HUD", ui->uiLayer);
        // The root stays inactive until every layer and template is assigned, so the HUD first
        // becomes active with its fields in place.
        root->setActive(false);
        root->rectTransform()->stretchToParent();
        auto* hud = root->addComponent<HUD>();
        hud->layer = root->rectTransform();
        // All three are made under the UI root's layer, and a later sibling lies above an earlier
        // one. Creating the tip layer after the panel layer is what keeps tips on top.
        hud->mergeUiShowyLayer = stretched("MergeUiShowyLayer");
        hud->pannelLayer = stretched("PannelLayer");
        hud->tipLayer = stretched("TipLayer");
        // The marker is a sibling of the HUD root, not its child, so a test must convert its
        // position before comparing it with a point on the HUD's layer.
        hud->demoPoint = node("DemoPoint", root->transform().parent());
        // The template carries no CanvasGroup, so the one the fading test reads comes from showing
        // the label, not from here.
        auto popUp = [](const char* name) {
            return engine::Prefab{name, true, true, [](GameObject& r) {
                                      r.rectTransform()->setSizeDelta({120, 60});
                                      r.addComponent<engine::Text>()->text = "+1";
                                  }};
        };
        hud->diamondText = popUp("DiamondText");
        hud->gasText = popUp("GasText");
        root->setActive(true);
        return hud;
    }
    // Each call takes the next name, even when the panel could not be shown. A null result then
    // fails the caller's comparison instead of crashing.
    engine::Transform* parentOfNewPanel() {
        UIPanel* panel = UIPanelManager::Show<LayerPanel>("testPanel" + std::to_string(panels++));
        return panel != nullptr ? panel->transform()->parent() : nullptr;
    }
    static engine::Transform* parentOfNewTip() {
        UI_TIP* tip = UI_TIP::Show("GOLD NO ENOUGH", 0.0f);
        return tip != nullptr ? tip->transform()->parent() : nullptr;
    }
    int panels = 0;
};

TEST_F(Hud, PanelsAndTipsGoOnItsLayersWhileItIsThere) {
    // Before a HUD exists: on the UI root's layer.
    EXPECT_EQ(parentOfNewPanel(), ui->uiLayer);
    EXPECT_EQ(parentOfNewTip(), ui->uiLayer);
    HUD* hud = makeHud();
    EXPECT_EQ(HUD::Instance, hud);
    EXPECT_EQ(parentOfNewPanel(), hud->pannelLayer);
    EXPECT_EQ(parentOfNewTip(), hud->tipLayer);
    // Panels stay under tips: the tip layer is above the panel layer.
    EXPECT_GT(hud->tipLayer->siblingIndex(), hud->pannelLayer->siblingIndex());
    GameObject::destroy(hud->gameObject());
    // The step lets the destruction take effect before the HUD's Instance is read again.
    step();
    EXPECT_EQ(HUD::Instance, nullptr);
    EXPECT_EQ(parentOfNewPanel(), ui->uiLayer);
    EXPECT_EQ(parentOfNewTip(), ui->uiLayer);
}

// In game time the checks fall at 0.5, 0.84, 1.1 and 1.4 seconds: full size and opaque, still at
// its starting height, risen by more than 10 and fading, then gone. The paused second at the start
// adds nothing to these times.
TEST_F(Hud, AFloatingLabelGrowsRisesFadesAndGoesOnGameTime) {
    HUD* hud = makeHud();
    RectTransform* label = hud->ShowDiamod(1, {100, 200});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), hud->layer);
    Vector2 start = label->anchoredPosition();
    // The scatter is up to 30 to either side and up to 30 upwards, never downwards: from (100,
    // 200) that gives x from 70 to 130 and y from 200 to 230.
    EXPECT_GE(start.x, 70.0f);
    EXPECT_LE(start.x, 130.0f);
    EXPECT_GE(start.y, 200.0f);
    EXPECT_LE(start.y, 230.0f);
    auto* group = label->gameObject()->getComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The label destroys itself, which would leave a plain pointer dangling; the handle turns
    // false instead.
    engine::Handle<GameObject> object(label->gameObject());

    // Paused, it waits.
    engine::Time::setTimeScale(0.0f);
    run(1.0f);
    // Exactly zero, the alpha the label begins with, since no game time has passed.
    EXPECT_EQ(group->alpha, 0.0f);
    engine::Time::setTimeScale(1.0f);
    run(0.5f);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(label->localScale().x, 1.0f, 1e-3f);
    run(0.34f);
    EXPECT_NEAR(label->anchoredPosition().y, start.y, 1e-3f);
    run(0.26f);
    EXPECT_GT(label->anchoredPosition().y, start.y + 10.0f);
    EXPECT_LT(group->alpha, 1.0f);
    run(0.3f);
    step();
    EXPECT_FALSE(object) << "gone once it has risen 150";
}

TEST_F(Hud, PopUpsScatterAroundTheirPoint) {
    HUD* hud = makeHud();
    float left = 1e9f;
    float right = -1e9f;
    for (int i = 0; i < 60; ++i) {
        // Alternating the two kinds holds both to the same scatter rule. The 60 labels can spread
        // over a width of 60, and more than 20 of it must be used.
        RectTransform* label = i % 2 == 0 ? hud->ShowDiamod(1, {0, 0}) : hud->ShowGas(2.0f, {0, 0});
        ASSERT_NE(label, nullptr);
        Vector2 at = label->anchoredPosition();
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LE(at.y, 30.0f);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    EXPECT_GE(left, -30.0f);
    EXPECT_LE(right, 30.0f);
    EXPECT_GT(right - left, 20.0f) << "the labels do not all stack on one spot";
    // Without a template nothing is made.
    hud->gasText.reset();
    EXPECT_EQ(hud->ShowGas(1.0f, {0, 0}), nullptr);
}

TEST_F(Hud, FindsWhereTheWorldCameraShowsATargetOnItsLayer) {
    HUD* hud = makeHud();
    GameObject* eye = GameObject::create("Main Camera");
    auto* camera = eye->addComponent<engine::Camera>();
    camera->orthographicMode = true;
    camera->orthoSize = 6.4f; // 100 pixels a metre on the 1280-pixel screen
    eye->transform().setPosition({0, 0, -10});
    GameObject* car = GameObject::create("Car");
    struct Case {
        engine::Vector3 world;
        Vector2 local;
    };
    // The layer's origin is the screen centre, so (1, 2) lands at (100, 200), and (-3.6, -6.4)
    // lands on the lower left corner at (-360, -640). The last case also has a depth of 5, which
    // must not shift the point under an orthographic camera.
    for (Case c :
         {Case{{0, 0, 0}, {0, 0}}, Case{{1, 2, 0}, {100, 200}}, Case{{-3.6f, -6.4f, 5}, {-360, -640}}}) {
        car->transform().setPosition(c.world);
        Vector2 at = hud->GetPosition(&car->transform(), camera);
        EXPECT_NEAR(at.x, c.local.x, 0.01f);
        EXPECT_NEAR(at.y, c.local.y, 0.01f);
    }
    // The debug marker shows only when asked for, at the point found.
    EXPECT_FALSE(hud->demoPoint->activeSelf());
    hud->useDemo = true;
    car->transform().setPosition({1, 2, 0});
    hud->GetPosition(&car->transform(), camera);
    EXPECT_TRUE(hud->demoPoint->activeSelf());
    Vector2 marker = hud->layer->inverseTransformPoint(hud->demoPoint->transform().position()).xy();
    EXPECT_NEAR(marker.x, 100.0f, 0.01f);
    EXPECT_NEAR(marker.y, 200.0f, 0.01f);
}

} // namespace
} // namespace roadlet
