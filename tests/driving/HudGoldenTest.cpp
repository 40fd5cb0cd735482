// The driving HUD as a player sees it, over a plain ground, drawn by the software renderer and
// compared with its reference pictures: before the first touch, and mid-level with little time left.

#include "driving/DrivingHud.h"
#include "driving/HUD.h"
#include "driving/HudScreen.h"
#include "driving/UIGas.h"
#include "driving/UILevelTip.h"
#include "driving/UIMenuBtnLayer.h"
#include "driving/UIStorage.h"
#include "driving/UITip.h"
#include "driving/UITouchTutorial.h"
#include "driving/UI_CountTime.h"

#include "core/ProcessReset.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "garage/GarageArt.h"
#include "garage/GarageTemplates.h"
#include "support/GoldenPicture.h"
#include "ui/UICanvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;

// Each test starts from the same seed, clock, store and frame length, so a picture depends only on
// the calls made and the number of frames run.
class HudGolden : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        // Pop-ups start at a scattered point, so a picture that contains one can repeat only from
        // a fixed seed.
        engine::Random::shared().initState(20261224u);
        engine::CalendarClock::setCurrent(std::make_shared<engine::ManualCalendarClock>(1798113600));
        engine::KeyValueStore::setShared(engine::KeyValueStore::openInMemory());
        engine::Resources::setRoot(engine::resolveAssetFolder());
        engine::PlatformConfig config;
        config.headless = true;
        config.audio = false;
        // With this frame length 45 frames make one second: frames(90) is two seconds and
        // frames(45) is one.
        config.fixedFrameTime = 1.0f / 45.0f;
        platform = std::make_unique<engine::Platform>(config);
        // A failed start ends SetUp here and the test body is skipped, so the bodies can use the
        // platform and the HUD without checks.
        ASSERT_TRUE(platform->start());
        UICanvas* ui = UICanvas::CreateUI();
        registerGaragePools();
        // A plain ground where the road would be.
        GameObject* ground = uiNode(ui->uiLayer, "Ground", {}, {720, 1280});
        ground->rectTransform()->stretchToParent();
        ground->addComponent<engine::Image>()->color = engine::Color::hex(0x6f9a7a);
        hud = buildHud(*ui);
        // First among its siblings means drawn first, so the ground ends up under whatever
        // buildHud has put on the same layer.
        ground->transform().setAsFirstSibling();
        // The driving mode: the garage's layer is hidden.
        hud->mergeUiShowyLayer->gameObject()->setActive(false);
        frames(2);
        // As a level's start leaves it: three parcels to deliver, the hint and the menu up.
        UIGas::Instance()->setShow(false);
        UI_CountTime::Instance->Init(30.0f);
        UI_CountTime::Instance->Hide();
        UIStorage::Instance()->setStorageNum(3);
        UIStorage::Instance()->setCurrentStorageProgress(0);
        UITouchTutorial::Instance()->Show();
        UIMenuBtnLayer::Instance()->Show();
        UITip::Instance()->Show("", -1.0f);
        DrivingHud::setOptionButtonVisible(false);
    }
    void TearDown() override {
        // The platform is destroyed while the process state it ran with is still in place; only
        // then is that state reset.
        platform.reset();
        resetProcessState();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform->frame();
        }
    }
    void expectLooksAsBefore(const char* name) {
        platform->drawNow();
        expectGoldenPicture(platform->renderer(), ROADLET_SOURCE_DIR, name);
    }
    std::unique_ptr<engine::Platform> platform;
    HUD* hud = nullptr;
};

TEST_F(HudGolden, BeforeTheFirstTouch) {
    frames(90);
    expectLooksAsBefore("hud-menu");
}

TEST_F(HudGolden, LateInALevel) {
    // The same two seconds as in the first test, so the level's views are switched on over the
    // state that the first picture shows.
    frames(90);
    UITouchTutorial::Instance()->Hide();
    UIMenuBtnLayer::Instance()->Hide();
    UI_CountTime::Instance->Show();
    UI_CountTime::Instance->Init(5.3f);
    UI_CountTime::Instance->ChangeColor();
    UIStorage::Instance()->setCurrentStorageProgress(2);
    UIGas::Instance()->setShow(true);
    UIGas::Instance()->setProgress(0.7f);
    UIGas::Instance()->speed(33.0f, 45.0f);
    UILevelTip::Instance()->setLevel(4);
    UILevelTip::Instance()->setTitle("Rush hour");
    UILevelTip::Instance()->setTip("");
    UILevelTip::Instance()->Show();
    UITip::Instance()->Show("HURRY UP!", 3.0f);
    // HudLayersTest finds such a label at full alpha after 0.5 seconds and gone after about 1.4,
    // so the single second run below catches it in the picture.
    hud->ShowDiamod(1, {0, -200});
    frames(45);
    expectLooksAsBefore("hud-late");
}

} // namespace
} // namespace roadlet
