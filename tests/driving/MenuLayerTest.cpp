// The menu layer before the first touch and its free-diamond button.

#include "driving/UIMenuBtnLayer.h"
#include "driving/UI_GetRaceReward.h"

#include "HudFixture.h"
#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "engine/CalendarClock.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "garage/GarageTemplates.h"
#include "garage/UI_TIP.h"
#include "platform/ads/FakeHost.h"
#include "state/G.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;
using engine::Vector2;

// 2026-12-24 12:00:00 UTC; the tests run with the zone of the machine, which the button's
// local times follow either way.
constexpr std::int64_t kNoon = 1798113600;

// Two kinds of time are at work here. The manual calendar clock decides how long ago a claim was
// made and moves when a test advances it; run() moves frames and animations and leaves that clock
// alone. A test of the wait therefore needs both: advance the clock, then run long enough for the
// label to catch up.
class DrivingMenu : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Kept in the fixture as well as made current, so a test can move the same clock that the
        // button reads.
        clock = std::make_shared<engine::ManualCalendarClock>(kNoon);
        engine::CalendarClock::setCurrent(clock);
        registerGaragePools();
    }
    // The bridges are shared by the whole process. startAds replaces them with ones that talk to a
    // fake host, so the defaults go back in for the tests that follow.
    void TearDown() override {
        HudTest::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }
    // The fake host has to be in place before the ad component is added, so that the component
    // finds it from its first frame on. Tests that reset the process have to call this again.
    void startAds() {
        Loom::resetToStartup();
        host = std::make_shared<FakeHost>();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        GameObject::create("TarvoAds")->addComponent<TarvoAds>();
        frame();
    }
    // The anchored position is also where a tap is aimed: pointOf reads it back, so a button can
    // be moved here without touching the tests.
    UIButton* button(const std::string& name, engine::Transform* parent, Vector2 at) {
        GameObject* b = node(name, parent);
        b->rectTransform()->setAnchoredPosition(at);
        b->rectTransform()->setSizeDelta({120, 120});
        b->addComponent<engine::Image>();
        return b->addComponent<UIButton>();
    }
    UI_GetRaceReward* rewardButton(engine::Transform* parent) {
        GameObject* b = node("Reward", parent);
        // The tests of the single button tap this place by its numbers, so a change here has to be
        // made there too.
        b->rectTransform()->setAnchoredPosition({200, -400});
        b->rectTransform()->setSizeDelta({160, 160});
        b->addComponent<engine::Image>();
        auto* reward = b->addComponent<UI_GetRaceReward>();
        reward->m_LeftTime = label("LeftTime", &b->transform());
        reward->m_GetDiamond = label("Diamond", &b->transform());
        return reward;
    }
    // The layer as the HUD lays it out: the bottom buttons and the logo start hidden and small.
    UIMenuBtnLayer* makeLayer() {
        GameObject* root = GameObject::createUI("MenuBtnLayer", ui->uiLayer);
        // Switched off while it is being put together, so that the layer does not start before its
        // buttons and logo are assigned.
        root->setActive(false);
        root->rectTransform()->stretchToParent();
        auto* layer = root->addComponent<UIMenuBtnLayer>();
        layer->m_GarageBtn = button("Garage", &root->transform(), {-200, -400});
        // The hand is not assigned to the layer. It is a child of the garage button, and the first
        // test expects the layer to have found it by itself.
        node("Hand", layer->m_GarageBtn->transform());
        layer->m_SignBtn = button("Sign", &root->transform(), {0, -400});
        layer->m_RankBtn = button("Rank", &root->transform(), {-250, 300});
        layer->m_RewardBtn = rewardButton(&root->transform());
        layer->m_Logo = node("Logo", &root->transform())->addComponent<engine::Image>();
        layer->m_Logo->transform()->setLocalScale(engine::Vector3::zero());
        // The rank button is left out on purpose: it is visible from the start. The logo is not
        // switched off either but waits at scale zero.
        for (engine::Component* hidden :
             std::vector<engine::Component*>{layer->m_GarageBtn, layer->m_SignBtn, layer->m_RewardBtn}) {
            hidden->gameObject()->setActive(false);
        }
        root->setActive(true);
        return layer;
    }
    // Takes the anchored position as a place on the screen, which holds for the layer's buttons
    // because their parent is stretched over the whole of its own parent.
    static Vector2 pointOf(const engine::Component* c) {
        Vector2 at = c->gameObject()->rectTransform()->anchoredPosition();
        return screenAt(at.x, at.y);
    }
    // The texts of the tips now standing under the UI layer. Comparing the whole list also catches
    // a tip too many.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        std::vector<UI_TIP*> shown;
        UICanvas::Instance()->uiLayer->gameObject()->getComponentsInChildren(shown);
        for (UI_TIP* tip : shown) {
            out.push_back(tip->text->text);
        }
        return out;
    }

    std::shared_ptr<engine::ManualCalendarClock> clock;
    std::shared_ptr<FakeHost> host;
};

TEST_F(DrivingMenu, TheBottomButtonsAndTheLogoComeInAMomentAfterItStarts) {
    UIMenuBtnLayer* layer = makeLayer();
    ASSERT_NE(layer->m_Hand, nullptr);
    EXPECT_EQ(layer->m_Hand->name(), "Hand");
    EXPECT_FALSE(layer->m_Hand->activeSelf());
    EXPECT_EQ(UIMenuBtnLayer::Instance(), layer);
    // The entrance comes between 0.06 s and 0.14 s after the start, so the buttons are still off
    // here and on after the next run.
    run(0.06f);
    EXPECT_FALSE(layer->m_GarageBtn->gameObject()->activeSelf());
    run(0.08f);
    EXPECT_TRUE(layer->m_GarageBtn->gameObject()->activeSelf());
    EXPECT_TRUE(layer->m_SignBtn->gameObject()->activeSelf());
    EXPECT_TRUE(layer->m_RewardBtn->gameObject()->activeSelf());
    // The free-diamond button was set up: ready, as nothing was ever claimed.
    EXPECT_EQ(layer->m_RewardBtn->m_GetDiamond->text, "x5");
    EXPECT_EQ(layer->m_RewardBtn->m_LeftTime->text, "READY");
    // Caught in mid-growth: the logo has begun together with the buttons but needs longer to reach
    // full size.
    EXPECT_GT(scaleOf(layer->m_Logo), 0.0f);
    EXPECT_LT(scaleOf(layer->m_Logo), 1.0f);
    run(1.0f);
    EXPECT_NEAR(scaleOf(layer->m_Logo), 1.0f, 1e-3f);
}

TEST_F(DrivingMenu, ShowsAndHidesWithTheHandOnTheGarageButton) {
    UIMenuBtnLayer* layer = makeLayer();
    run(0.2f);
    layer->setShowTutorialHand(true);
    EXPECT_TRUE(layer->m_Hand->activeSelf());
    layer->Hide();
    EXPECT_FALSE(layer->gameObject()->activeSelf());
    layer->Show();
    EXPECT_TRUE(layer->gameObject()->activeSelf());
    // The wish to show the hand outlives hiding the layer; it was set before Hide and is not set
    // again after Show.
    EXPECT_TRUE(layer->m_Hand->activeSelf());
    layer->setShowTutorialHand(false);
    EXPECT_FALSE(layer->m_Hand->activeSelf());
}

TEST_F(DrivingMenu, TheGarageButtonGoesHomeATenthOfASecondLater) {
    UIMenuBtnLayer* layer = makeLayer();
    int quits = 0;
    // Leaving for home goes through this static hook, so a counter can stand in for the change of
    // scene.
    UIMenuBtnLayer::s_QuitGame = [&quits] { ++quits; };
    run(0.2f);
    layer->setShowTutorialHand(true);
    tap(pointOf(layer->m_GarageBtn));
    // The tap itself takes the hand away at once but leaves the quit for a tenth of a second
    // later.
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(layer->m_Hand->activeSelf());
    run(0.12f);
    EXPECT_EQ(quits, 1);
    // A further second shows that the delayed call fires once and does not repeat.
    run(1.0f);
    EXPECT_EQ(quits, 1);
    // The sign-in button only clicks.
    tap(pointOf(layer->m_SignBtn));
    run(0.5f);
    EXPECT_EQ(quits, 1);
}

TEST_F(DrivingMenu, TheStripOfPromotionalVideoFollowsTheLayer) {
    startAds();
    // The host's report that the strip is loaded is followed by a frame so that the game can take
    // it in; the layer is made after that.
    host->dlVideoLoaded();
    frame();
    UIMenuBtnLayer* layer = makeLayer();
    run(0.2f);
    // Forgets what starting the layer has already asked of the host, so the counts below belong to
    // the explicit Show and Hide.
    host->clear();
    layer->Show();
    EXPECT_EQ(host->count("DLVideo.Show()"), 1);
    EXPECT_EQ(host->count("DLVideo.SetPosition(55,-500)"), 1);
    layer->Hide();
    EXPECT_EQ(host->count("DLVideo.Hide()"), 1);
}

// Works with the reward button alone, directly under the UI layer. OnInit is left to the tests,
// since the stored claim and the length of the wait have to be in place before it.
class FreeDiamonds : public DrivingMenu {
protected:
    UI_GetRaceReward* makeButton() {
        UI_GetRaceReward* reward = rewardButton(ui->uiLayer);
        // Gives the new component a frame to start before a test calls OnInit on it.
        frame();
        return reward;
    }
};

TEST_F(FreeDiamonds, AClaimFifteenSecondsAgoCountsDownToReady) {
    // A claim is nothing but a stored time text. Writing the present time and then moving the
    // clock makes it look 15 s old, which leaves 5 of the 20 s.
    engine::KeyValueStore::shared().setString("game.LastTime.reward",
                                              UI_GetRaceReward::timeText(UI_GetRaceReward::now()));
    clock->advanceSeconds(15);
    UI_GetRaceReward* reward = makeButton();
    reward->OnInit();
    EXPECT_EQ(reward->m_LeftTime->text, "00:05");
    EXPECT_TRUE(reward->m_NotReady);
    // A tap during the wait answers with a tip and nothing else; the button is not locked, it is
    // just not ready.
    tap(screenAt(200, -400));
    EXPECT_EQ(tips(), std::vector<std::string>{"It is Not Ready!"});
    // The label follows the clock on its own.
    clock->advanceSeconds(2.2);
    // Moving the clock redraws nothing by itself. After 17.2 s there are 2.8 s left and the label
    // drops the fraction, hence "00:02".
    run(0.6f);
    EXPECT_EQ(reward->m_LeftTime->text, "00:02");
    clock->advanceSeconds(3);
    run(0.6f);
    EXPECT_EQ(reward->m_LeftTime->text, "READY");
    EXPECT_FALSE(reward->m_NotReady);
}

TEST_F(FreeDiamonds, ShowsMinutesAndSecondsOfALongerWait) {
    struct Case {
        int countTime;
        int secondsAgo;
        const char* text;
    };
    const Case cases[] = {
        {20, 0, "00:20"},  {20, 19, "00:01"},  {20, 20, "READY"},  {20, 500, "READY"},
        {600, 0, "10:00"}, {600, 61, "08:59"}, {3600, 1, "59:59"},
    };
    // The text is minutes and seconds of the time left: 600 - 61 = 539 s gives 08:59. Exactly 20 s
    // after a claim with a 20 s wait the button is ready, so zero left does not show as 00:00.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.countTime) + " s wait, claimed " + std::to_string(c.secondsAgo) +
                     " s ago");
        // The reset takes the installed clock and the canvas with it, so both are set up again.
        // The clock is also put back to noon, because the pass before has moved it.
        resetProcessState();
        engine::CalendarClock::setCurrent(clock);
        clock->setUtcSeconds(kNoon);
        ui = UICanvas::CreateUI();
        engine::KeyValueStore::shared().setString("game.LastTime.reward",
                                                  UI_GetRaceReward::timeText(UI_GetRaceReward::now()));
        clock->advanceSeconds(c.secondsAgo);
        UI_GetRaceReward* reward = makeButton();
        // Set before OnInit, which works out the first label from it.
        reward->CountTime = c.countTime;
        reward->OnInit();
        EXPECT_EQ(reward->m_LeftTime->text, c.text);
    }
}

TEST_F(FreeDiamonds, AWatchedVideoPaysAndStartsTheWaitThatARestartRemembers) {
    struct Case {
        const char* name;
        bool watched;
        int diamonds;
        const char* tip;
    };
    const Case cases[] = {
        {"watched", true, 5, "DIAMOND + 5"},
        {"closed early", false, 0, "VIDEO PLAY FAILURE!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProcessState();
        engine::CalendarClock::setCurrent(clock);
        clock->setUtcSeconds(kNoon);
        ui = UICanvas::CreateUI();
        registerGaragePools();
        startAds();
        // Without this report there would be no video to play and the tap would end in another
        // tip.
        host->videoPlayable();
        frame();
        UI_GetRaceReward* reward = makeButton();
        reward->OnInit();
        int before = G::player.diamond();
        tap(screenAt(200, -400));
        EXPECT_FALSE(reward->m_CanClick) << "locked while the video plays";
        // The second tap falls while the button is locked. One PlayAd call in the host's record
        // shows that it started nothing.
        tap(screenAt(200, -400));
        EXPECT_EQ(host->count("Video.PlayAd()"), 1);
        if (c.watched) {
            host->videoWatched();
        } else {
            // A video that starts and closes without being watched to its end has to release the
            // button as well, but pay nothing.
            host->videoStart();
            host->videoClose();
        }
        // Two frames for the host's report to pass through the ad layer to the button before the
        // outcome is checked.
        frame();
        frame();
        EXPECT_TRUE(reward->m_CanClick);
        EXPECT_EQ(G::player.diamond(), before + c.diamonds);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        run(0.6f);
        // The clock has not moved since the claim, so the wait shows its full 20 s. A failed video
        // leaves no claim behind and the button stays ready.
        EXPECT_EQ(reward->m_LeftTime->text, c.watched ? "00:20" : "READY");
        // A new button (the next start of the game) reads the claim back.
        GameObject::destroy(reward->gameObject());
        // Lets the old button go before its successor is made, so that the later label can come
        // from nowhere but the store.
        frame();
        // 8 s of the 20 have passed, so the new button has to show 12 and not begin the wait
        // again.
        clock->advanceSeconds(8);
        UI_GetRaceReward* again = makeButton();
        again->OnInit();
        EXPECT_EQ(again->m_LeftTime->text, c.watched ? "00:12" : "READY");
    }
}

TEST_F(FreeDiamonds, NoVideoSaysSoAndPaysNothing) {
    UI_GetRaceReward* reward = makeButton();
    reward->OnInit();
    int before = G::player.diamond();
    // startAds was not called here, so there is no video to offer. The tap must still leave the
    // button unlocked and start no wait.
    tap(screenAt(200, -400));
    frame();
    EXPECT_EQ(G::player.diamond(), before);
    EXPECT_EQ(tips(), std::vector<std::string>{"NO AVAILABLE VIDEOS!"});
    EXPECT_TRUE(reward->m_CanClick);
    EXPECT_EQ(reward->m_LeftTime->text, "READY");
}

TEST_F(FreeDiamonds, AShowingOfTheMenuMidWaitKeepsTheLabelGoing) {
    engine::KeyValueStore::shared().setString("game.LastTime.reward",
                                              UI_GetRaceReward::timeText(UI_GetRaceReward::now()));
    UI_GetRaceReward* reward = makeButton();
    reward->OnInit();
    run(0.6f);
    // The next attempt's menu sets the button up again while it is still counting.
    clock->advanceSeconds(4);
    // Setting up a button that is already counting must neither restart the wait nor stop the
    // label: 4 s after the claim it shows 16.
    reward->OnInit();
    EXPECT_EQ(reward->m_LeftTime->text, "00:16");
    // 4 + 17 = 21 s since the claim, one more than the wait, and the label has to get there
    // without another OnInit.
    clock->advanceSeconds(17);
    run(0.6f);
    EXPECT_EQ(reward->m_LeftTime->text, "READY");
}

TEST_F(FreeDiamonds, ReadsOnlyTheTimesItWrites) {
    TimeUtils::DateTime noon = UI_GetRaceReward::now();
    // Writing and reading have to agree to the second, or a claim would come back from the store
    // with a different age.
    EXPECT_EQ(UI_GetRaceReward::parseTime(UI_GetRaceReward::timeText(noon)), noon);
    // The shape alone is not enough. A thirteenth month, the 30th of February, the hour 24 and a
    // stray letter at the end are refused and not rounded to something near.
    for (const char* bad : {"", "yesterday", "2026-13-01 00:00:00", "2026-02-30 10:00:00",
                            "2026-01-01 24:00:00", "2026-01-01 10:00:00x"}) {
        EXPECT_FALSE(UI_GetRaceReward::parseTime(bad).has_value()) << bad;
    }
    // Something unreadable in the store counts as never claimed.
    engine::KeyValueStore::shared().setString("game.LastTime.reward", "garbage");
    UI_GetRaceReward* reward = makeButton();
    reward->OnInit();
    EXPECT_EQ(reward->m_LeftTime->text, "READY");
}

} // namespace
} // namespace roadlet
