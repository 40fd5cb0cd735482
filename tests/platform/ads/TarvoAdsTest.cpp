/*
 * Drives the ad root and its wrappers against a recording fake host and checks the text of the
 * calls that come out. A test builds the root with makeRoot, changing settings in the lambda if it
 * needs to, then plays host answers through `host` and moves time on with frame and advance.
 * Callbacks run in the frame after the answer, so a test steps a frame before it looks at their
 * effect. The call list grows from start-up on, and clearing it sets the point a test counts from.
 * Timings rest on a frame of 0.125 s and on countdowns that count the frame they start in.
 */
#include "AdsFixture.h"
#include "ads/AndroidManager.h"
#include "ads/TarvoAdError.h"
#include "ads/TarvoBannerAd.h"
#include "ads/TarvoDLVideoAd.h"
#include "ads/TarvoExitAd.h"
#include "ads/TarvoGA.h"
#include "ads/TarvoInterstitialAd.h"
#include "ads/TarvoRank.h"
#include "ads/TarvoRateUs.h"
#include "ads/TarvoVideoAd.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet::testing {
namespace {

using Calls = std::vector<std::string>;

class RootTest : public AdsFixture {
protected:
    // Keeps the text of each captured line and drops the rest, so that a test can compare a whole
    // log with one list. Unlike contains, that comparison also catches an extra line or a changed
    // order.
    Calls linesOf(const engine::LogCapture& log) const {
        Calls lines;
        for (const auto& line : log.lines()) {
            lines.push_back(line.text);
        }
        return lines;
    }
};

TEST_F(RootTest, StartsItsWrappersInOrderWithTheDefaultSettings) {
    // The accessors are static and have to answer null while no root exists.
    EXPECT_EQ(TarvoAds::interstitialAd(), nullptr);
    EXPECT_EQ(TarvoAds::videoAd(), nullptr);
    TarvoAds* root = makeRoot();
    // One list for the whole start-up, so it pins the order as well as the calls. The banner is
    // created but not loaded because isActiveBannerAD is off by default, and the 1 after its ID
    // stands for AdPosition::Bottom.
    EXPECT_EQ(host->calls,
              (Calls{"Interstitial.Create(160665)", "Interstitial.Fill()", "Video.Create(155458)",
                     "Video.Load()", "Exit.Create(155458)", "Exit.Load()", "Banner.Create(155458,1)",
                     "Rater.SetFirstShowTime(0)", "DLVideo.Create(200,200)", "DLVideo.Load()", "GA.Init()"}));
    EXPECT_EQ(TarvoAds::instance.get(), root);
    EXPECT_NE(TarvoAds::interstitialAd(), nullptr);
    EXPECT_NE(TarvoAds::videoAd(), nullptr);
    EXPECT_NE(TarvoAds::exitAd(), nullptr);
    EXPECT_NE(TarvoAds::bannerAd(), nullptr);
    EXPECT_NE(TarvoAds::rateUs(), nullptr);
    EXPECT_NE(TarvoAds::dlVideoAd(), nullptr);
    EXPECT_NE(TarvoAds::gaStatistics(), nullptr);
    EXPECT_NE(TarvoAds::rankTarvo(), nullptr);
    EXPECT_EQ(root->gameObject()->scene()->name(), "DontDestroyOnLoad");
    // The facade and its platform manager came with it, for the whole run.
    engine::GameObject* facade = engine::GameObject::find("MobileManager");
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->scene()->name(), "DontDestroyOnLoad");
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_NE(MobileManager::m_Instance.get(), nullptr);
    EXPECT_EQ(MobileManager::m_Instance->m_AndroidManager.get(), AndroidManager::m_Instance.get());
    ASSERT_NE(engine::GameObject::find("AndroidManager"), nullptr);
}

// The four IDs differ from each other, so an ID handed to the wrong wrapper shows in the list.
// Switching the banner on adds Banner.Load() right after its creation, and Top arrives as 0 where
// the default sent 1.
TEST_F(RootTest, HandsItsSettingsToTheWrappers) {
    makeRoot([](TarvoAds& ads) {
        ads.interstitialADPID = 1;
        ads.tarvoVideoAdPID = 2;
        ads.tarvoExitAdPID = 3;
        ads.tarvoBannerAdPID = 4;
        ads.bannnerAdPosition = AdPosition::Top;
        ads.isActiveBannerAD = true;
        ads.tarvoRateUsTime = 48;
        ads.videoADPreloadLimitTimes = 2;
        ads.videoADWaitTimes = 7.0f;
        ads.interstitialADShowTime = 9.0f;
    });
    EXPECT_EQ(host->calls, (Calls{"Interstitial.Create(1)", "Interstitial.Fill()", "Video.Create(2)",
                                  "Video.Load()", "Exit.Create(3)", "Exit.Load()", "Banner.Create(4,0)",
                                  "Banner.Load()", "Rater.SetFirstShowTime(48)", "DLVideo.Create(200,200)",
                                  "DLVideo.Load()", "GA.Init()"}));
    // These settings cause no host call, so they are read back from the wrappers instead.
    EXPECT_EQ(TarvoAds::videoAd()->currentPreLoadLimitTime, 2);
    EXPECT_EQ(TarvoAds::videoAd()->videoWaitTime, 7.0f);
    EXPECT_EQ(TarvoAds::interstitialAd()->showTime, 9.0f);
}

TEST_F(RootTest, ASecondRootIsDroppedAndTheFirstKeepsItsHostObjects) {
    TarvoAds* first = makeRoot();
    // Clearing here makes the zero counts below speak of the second root alone: it creates no
    // video object of its own, and its removal does not destroy the one the first root holds.
    host->clear();
    makeRoot();
    frame();
    EXPECT_EQ(TarvoAds::instance.get(), first);
    EXPECT_EQ(host->count("Video.Create(155458)"), 0);
    EXPECT_EQ(host->count("Video.Destroy()"), 0);
}

TEST_F(RootTest, StepsTheInterstitialVideoExitAndBannerInThatOrder) {
    makeRoot([](TarvoAds& ads) { ads.isActiveBannerAD = true; });
    // The four countdowns are lined up to end in one frame, so the order of the calls is the order
    // of stepping. This one has run 0.125 + 6.875 = 7 s when the other three start; after the next
    // frame it stands at 7.125 of 10 s and they at 0.125 of 3 s, which leaves 2.875 s for each.
    host->exitFail(1001); // 10 s countdown
    frame();
    advance(7.0 - kFrame);
    host->interstitialShowFail(1001); // 3 s countdowns from here, ending with the exit dialog's
    host->videoError(1001);
    host->bannerError("no ad");
    frame();
    host->clear();
    // The loads come 2.875 s into this stretch. The spare frame brings no second round, since
    // nothing has failed again.
    advance(3.0);
    EXPECT_EQ(host->calls, (Calls{"Interstitial.Fill()", "Video.Load()", "Exit.Load()", "Banner.Load()"}));
}

TEST_F(RootTest, ItsDestructionDisposesOfThePromotionalWindow) {
    TarvoAds* root = makeRoot([](TarvoAds& ads) { ads.showLog = true; });
    engine::LogCapture log;
    engine::GameObject::destroy(root->gameObject());
    // The checks wait a frame for the destruction to take effect.
    frame();
    EXPECT_EQ(host->count("DLVideo.Destroy()"), 1);
    EXPECT_TRUE(log.contains("带量广告 销毁"));
    EXPECT_EQ(TarvoAds::videoAd(), nullptr);
}

TEST_F(RootTest, TraceWritesOnlyWithShowLog) {
    engine::LogCapture log;
    // Without a root there is no showLog to consult, and the call has to write nothing rather than
    // fail.
    TarvoAds::Trace("before", 1);
    TarvoAds* root = makeRoot();
    TarvoAds::Trace("quiet", 2);
    EXPECT_FALSE(log.contains("before"));
    EXPECT_FALSE(log.contains("quiet"));
    EXPECT_FALSE(log.contains("视频广告 初始化"));
    // The flag counts at the moment of the call, so switching it on in a running root takes effect
    // with the next Trace.
    root->showLog = true;
    // The values are joined by commas without spaces, bools are written as words and 2.5f as 2.5.
    TarvoAds::Trace("视频广告展示中", true, "已经有插屏展示中", false, 2.5f);
    EXPECT_TRUE(log.contains("视频广告展示中,true,已经有插屏展示中,false,2.5"));
}

TEST_F(RootTest, TheVideoWritesItsOwnLogLines) {
    makeRoot([](TarvoAds& ads) { ads.showLog = true; });
    engine::LogCapture log;
    // Nothing is playable yet, so this request yields the no-fill line. The second Show, after the
    // playable report, yields the line about getting ready to play.
    TarvoAds::videoAd()->Show([](bool) {}, [] {});
    host->videoPlayable();
    frame();
    TarvoAds::videoAd()->Show([](bool) {}, [] {});
    host->videoStart();
    host->videoClick();
    host->videoCompleted();
    host->videoClose();
    // 1003 has to come out as the text that belongs to IMPRESSION_LIMIT_ERROR_CODE.
    host->videoError(1003);
    frame();
    EXPECT_EQ(linesOf(log),
              (Calls{"视频广告 没有填充", "视频广告已经准备好，可以调用PlayVideo()方法", "视频广告 准备播放",
                     "视频广告开始播放时回调", "视频广告 VideoAdClick", "视频广告 VideoCompleted",
                     "视频广告 VideoAdClose", "视频广告 错误 : 展示超出限制"}));
}

TEST_F(RootTest, TheInterstitialWritesItsOwnLogLines) {
    makeRoot([](TarvoAds& ads) { ads.showLog = true; });
    engine::LogCapture log;
    TarvoInterstitialAd* interstitial = TarvoAds::interstitialAd();
    interstitial->Show(false);
    host->interstitialPresent();
    host->interstitialClick();
    frame();
    // Refused because the first interstitial is still on screen. The line shows both flags that
    // can refuse it: video false, interstitial true.
    interstitial->Show(false);
    host->interstitialDismiss();
    frame();
    // Two frames after the first Show, so the line reports a gap of 2 x 0.125 = 0.25 s, too short
    // for another interstitial.
    interstitial->Show(false);
    host->interstitialShowFail(2001);
    frame();
    EXPECT_EQ(linesOf(log),
              (Calls{"插屏广告 显示", "插屏广告 点击", "视频广告展示中,false,已经有插屏展示中,true",
                     "插屏广告 关闭，是否预加载 : true，预加载次数 : 5", "两次插屏展示时间太短,0.25",
                     "插屏广告 错误: 服务器网络错误,是否预加载 : true，预加载次数 : 5"}));
}

// With the banner switched off (the game's setting), nothing of the banner reaches the host.
TEST_F(RootTest, AnInactiveBannerIsNeverLoadedAndLeftAlone) {
    // The call list is not cleared in this test, so the creation at start-up remains as the single
    // banner call.
    makeRoot();
    host->videoPlayable();
    frame();
    TarvoAds::videoAd()->Show([](bool) {}, [] {});
    host->videoWatched();
    frame();
    // Outlasts the wait after a watched video, which would otherwise refuse the interstitial and
    // leave its part of the test without effect.
    advance(10.0);
    TarvoAds::interstitialAd()->Show(false);
    host->interstitialPresent();
    host->interstitialDismiss();
    host->bannerError("no ad");
    frame();
    // Longer than the 3 s banner retry, so a countdown started by the error would show up as a
    // Banner.Load().
    advance(10.0);
    TarvoBannerAd* banner = TarvoAds::bannerAd();
    banner->Show();
    banner->SetPosition(0.0f, 0.0f);
    banner->Hide();
    Calls bannerCalls;
    for (const std::string& call : host->calls) {
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test.
        if (call.rfind("Banner.", 0) == 0) {
            bannerCalls.push_back(call);
        }
    }
    EXPECT_EQ(bannerCalls, Calls{"Banner.Create(155458,1)"});
    EXPECT_EQ(banner->width(), 0.0f);
    EXPECT_EQ(banner->height(), 0.0f);
}

TEST_F(RootTest, AnActiveBannerMakesWayForVideosAndInterstitials) {
    makeRoot([](TarvoAds& ads) { ads.isActiveBannerAD = true; });
    // Drops the Banner.Load() of start-up, so the list below holds one Hide and Show pair for the
    // video and one for the interstitial.
    host->clear();
    host->videoPlayable();
    frame();
    TarvoAds::videoAd()->Show([](bool) {}, [] {});
    host->videoStart();
    host->videoClose();
    frame();
    advance(10.0);
    TarvoAds::interstitialAd()->Show(false);
    host->interstitialPresent();
    host->interstitialDismiss();
    frame();
    Calls bannerCalls;
    for (const std::string& call : host->calls) {
        if (call.rfind("Banner.", 0) == 0) {
            bannerCalls.push_back(call);
        }
    }
    EXPECT_EQ(bannerCalls, (Calls{"Banner.Hide()", "Banner.Show()", "Banner.Hide()", "Banner.Show()"}));
}

TEST_F(RootTest, AnActiveBannerRetriesEvery3SecondsWithoutLimit) {
    makeRoot([](TarvoAds& ads) { ads.isActiveBannerAD = true; });
    host->clear();
    // Eight rounds go past the five retries at which the other ads stop.
    for (int i = 0; i < 8; ++i) {
        host->bannerError("no ad");
        frame();
        // The frame above has already counted 0.125 s, so this reaches 2.875 s and the next frame
        // completes the 3 s.
        advance(3.0 - 2 * kFrame);
        EXPECT_EQ(host->count("Banner.Load()"), i);
        frame();
        EXPECT_EQ(host->count("Banner.Load()"), i + 1);
    }
}

TEST_F(RootTest, ABannerPositionShowsABannerNotShownYet) {
    makeRoot([](TarvoAds& ads) { ads.isActiveBannerAD = true; });
    host->clear();
    TarvoBannerAd* banner = TarvoAds::bannerAd();
    banner->SetPosition(10.0f, 20.0f);
    // The banner is showing by now, so a second position must not ask the host to show it again.
    banner->SetPosition(30.0f, 40.0f);
    EXPECT_EQ(host->calls, Calls{"Banner.Show()"});
    EXPECT_TRUE(banner->isShow);
}

TEST_F(RootTest, TheExitDialogStopsRetryingAfter5FailedLoadsAndADismissalRestoresThem) {
    makeRoot();
    host->clear();
    host->exitFail(1000);
    frame();
    // 0.125 s from the frame above plus 9.75 s makes 9.875 s, one frame short of the 10 s
    // countdown.
    advance(10.0 - 2 * kFrame);
    EXPECT_EQ(host->count("Exit.Load()"), 0);
    frame();
    EXPECT_EQ(host->count("Exit.Load()"), 1);
    // One of the five retries is spent, so seven more failures can cause four loads at most, which
    // gives the total of 5.
    for (int i = 0; i < 7; ++i) {
        host->exitFail(1000);
        frame();
        advance(10.0);
    }
    EXPECT_EQ(host->count("Exit.Load()"), 5);
    EXPECT_EQ(TarvoAds::exitAd()->loadTimes, 0);
    host->exitDismiss();
    frame();
    advance(10.0);
    // The load that follows the dismissal makes 6. The restored budget then covers five of the
    // next seven failures, hence 11 at the end.
    EXPECT_EQ(host->count("Exit.Load()"), 6);
    for (int i = 0; i < 7; ++i) {
        host->exitFail(1000);
        frame();
        advance(10.0);
    }
    EXPECT_EQ(host->count("Exit.Load()"), 11);
}

TEST_F(RootTest, ALoadedExitDialogStopsTheCountdown) {
    makeRoot();
    host->clear();
    host->exitFail(1000);
    // Reported after the failure but before the same frame, so the later answer has to win over
    // the countdown that the failure starts.
    host->exitLoaded();
    frame();
    advance(20.0);
    EXPECT_EQ(host->count("Exit.Load()"), 0);
}

TEST_F(RootTest, TheBackKeyAsksForTheExitDialogAndItsExitQuitsTheGame) {
    makeRoot();
    bool back = false;
    // The hook reads the local flag by reference, so holding the flag true for a single frame
    // stands for one key press.
    TarvoExitAd::setBackKeyHook([&] { return back; });
    host->clear();
    frame();
    EXPECT_EQ(host->count("Exit.Show()"), 0);
    back = true;
    frame();
    back = false;
    frame();
    EXPECT_EQ(host->count("Exit.Show()"), 1);
    // Cancelling the dialog must leave the game running; the quit request may come from the exit
    // answer alone.
    host->exitCancel();
    frame();
    EXPECT_FALSE(engine::Application::quitRequested());
    host->exitExit();
    frame();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(RootTest, ThePromotionalWindowShowsOnlyWhenReadyAndReloadsAfterHiding) {
    makeRoot();
    TarvoDLVideoAd* window = TarvoAds::dlVideoAd();
    host->clear();
    host->dlVideoReady = false;
    window->Show(55.0f, -500.0f);
    // The refused Show left nothing on screen, so Hide must neither hide nor reload.
    window->Hide();
    EXPECT_TRUE(host->calls.empty());
    host->dlVideoReady = true;
    // The fractions tell rounding from truncation: -500.6 has to become -501, where cutting it off
    // would give -500.
    window->Show(55.4f, -500.6f);
    EXPECT_TRUE(window->m_HasShown);
    window->Hide();
    // A second Hide in a row adds nothing, so the list ends with a single Hide and Load pair.
    window->Hide();
    EXPECT_EQ(host->calls,
              (Calls{"DLVideo.Show()", "DLVideo.SetPosition(55,-501)", "DLVideo.Hide()", "DLVideo.Load()"}));
}

struct ErrorTextCase {
    int code;
    const char* text;
};

// Needs no root, as the texts come from a static lookup. The last three rows take the fallback,
// which repeats the number; 1004 shows that a code right after a known one is not matched by
// range.
TEST(TarvoAdErrorTest, NamesEveryKnownCodeAndSaysWhenACodeIsNotInTheList) {
    const std::vector<ErrorTextCase> cases = {
        {TarvoAdError::NETWORK_ERROR_CODE, "客户端网络错误"},
        {TarvoAdError::NO_FILL_ERROR_CODE, "没有获取到广告数据"},
        {TarvoAdError::LOAD_TOO_FREQUENTLY_ERROR_CODE, "请求接口过于频繁"},
        {TarvoAdError::IMPRESSION_LIMIT_ERROR_CODE, "展示超出限制"},
        {TarvoAdError::SERVER_ERROR_CODE, "服务器错误"},
        {TarvoAdError::INTERNAL_ERROR_CODE, "服务器网络错误"},
        {TarvoAdError::TIME_OUT_CODE, "获取广告数据等待时间超时"},
        {TarvoAdError::UNKNOW_ERROR_CODE, "未知错误"},
        {42, "超出错误列表 42"},
        {-7, "超出错误列表 -7"},
        {1004, "超出错误列表 1004"},
    };
    for (const ErrorTextCase& c : cases) {
        EXPECT_EQ(TarvoAdError::GetErrorCode(c.code), c.text) << c.code;
    }
    // Pins the numbers themselves, because the host answers in these tests pass plain integers
    // such as 1001.
    EXPECT_EQ(TarvoAdError::NO_FILL_ERROR_CODE, 1001);
    EXPECT_EQ(TarvoAdError::UNKNOW_ERROR_CODE, 3001);
}

} // namespace
} // namespace roadlet::testing
