/*
 * Checks when an interstitial request reaches the host, when it is refused, and how the wrapper
 * refills after a dismissal or an error. Each test starts from a default root with the start-up
 * calls cleared. It then calls Show or Prepare, plays host answers, and counts Interstitial.Show()
 * and Interstitial.Fill() entries. Refusals are silent, so they are seen as a count that does not
 * grow. A request that was accepted ends in at most one callback, and the refill countdown of 3 s
 * runs apart from it.
 */
#include "ads/TarvoInterstitialAd.h"
#include "AdsFixture.h"
#include "ads/TarvoVideoAd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet::testing {
namespace {

class InterstitialTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        makeRoot();
        interstitial = TarvoAds::interstitialAd();
        // Start-up already created and filled the interstitial; without this the fill counts below
        // would be off by one.
        host->clear();
    }
    int shows() const { return host->count("Interstitial.Show()"); }
    // One interstitial shown and dismissed.
    void showOnce() {
        // The request goes out before the frame, so one frame of the minimum gap has already
        // passed when this returns.
        interstitial->Show(false);
        host->interstitialPresent();
        host->interstitialDismiss();
        frame();
    }
    TarvoInterstitialAd* interstitial = nullptr;
};

struct GapCase {
    const char* name;
    // The 5.0 case fixes the limit as inclusive: one frame in showOnce plus 4.875 s is exactly 5
    // s, and the request goes through, while 4.9 s is refused.
    float gap; // seconds of real time after the previous show
    bool shown;
};

class InterstitialGap : public InterstitialTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(InterstitialGap, IsShownOnlyAfterTheMinimumGap) {
    showOnce();
    ASSERT_EQ(shows(), 1);
    // The gap runs from the request that reached the host, one frame before the dismissal.
    step(GetParam().gap - kFrame);
    int failed = 0;
    interstitial->Show(false, [&] { ++failed; });
    EXPECT_EQ(shows(), GetParam().shown ? 2 : 1);
    EXPECT_EQ(failed, 0) << "a refused interstitial is refused silently";
}

INSTANTIATE_TEST_SUITE_P(Throttle, InterstitialGap,
                         ::testing::Values(GapCase{"At4_9s", 4.9f, false}, GapCase{"At5_0s", 5.0f, true},
                                           GapCase{"At7s", 7.0f, true}),
                         [](const ::testing::TestParamInfo<GapCase>& tested) {
                             // Test names cannot hold a dot, hence At4_9s in the table.
                             return std::string(tested.param.name);
                         });

// No interstitial has reached the host before, so the refusals here come from the video and not
// from the gap between interstitials.
TEST_F(InterstitialTest, IsRefusedWithin2SecondsAfterACompletedVideo) {
    TarvoVideoAd* video = TarvoAds::videoAd();
    host->videoPlayable();
    frame();
    video->Show([](bool) {}, [] {});
    host->videoStart();
    frame();
    interstitial->Show(false);
    EXPECT_EQ(shows(), 0) << "over a video on screen";
    host->videoCompleted();
    host->videoClose();
    frame(); // closed at this frame
    advance(2.0 - kFrame);
    interstitial->Show(false);
    EXPECT_EQ(shows(), 0) << "1.875 s after the completed video";
    frame();
    interstitial->Show(false);
    EXPECT_EQ(shows(), 1) << "2 s after it";
}

TEST_F(InterstitialTest, IsRefusedOverAnotherInterstitial) {
    interstitial->Show(false);
    host->interstitialPresent();
    frame();
    // Waits past the minimum gap, so the interstitial still on screen is the one reason left to
    // refuse.
    advance(10.0);
    interstitial->Show(false);
    EXPECT_EQ(shows(), 1);
    EXPECT_TRUE(interstitial->isShow);
}

// With the first argument true even the failure callback stays silent, so a caller must not wait
// for either callback.
TEST_F(InterstitialTest, NoAdsAsksNothingAndCallsNothing) {
    int calls = 0;
    interstitial->Show(
        true, [&] { ++calls; }, [&] { ++calls; });
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(InterstitialTest, WithoutAHostObjectFailsAtOnceAndOnlyOnce) {
    // With the host object gone no answer can ever arrive, so Show has to report the failure
    // itself before it returns.
    interstitial->Dispose();
    int failed = 0;
    interstitial->Show(false, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    host->interstitialShowFail(1001);
    frame();
    EXPECT_EQ(failed, 1);
}

TEST_F(InterstitialTest, ADismissalClosesTheRequestOnceFillsAtOnceAndRetries3SecondsLater) {
    int closed = 0;
    int failed = 0;
    interstitial->Show(
        false, [&] { ++failed; }, [&] { ++closed; });
    host->interstitialPresent();
    frame();
    EXPECT_TRUE(interstitial->isShow);
    host->clear();
    host->interstitialDismiss();
    frame();
    EXPECT_FALSE(interstitial->isShow);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(host->calls, std::vector<std::string>{"Interstitial.Fill()"});
    // Late answers about the finished request reach nobody.
    host->interstitialDismiss();
    host->interstitialShowFail(2000);
    frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(failed, 0);
    host->clear();
    // The late answers have restarted the countdown. Had the first one gone on, it would stand at
    // 0.25 + 2.75 = 3 s here and would have filled already; the restarted one stands at 2.875 s
    // and needs one more frame.
    advance(3.0 - 2 * kFrame);
    EXPECT_EQ(host->count("Interstitial.Fill()"), 0);
    frame();
    EXPECT_EQ(host->count("Interstitial.Fill()"), 1);
}

TEST_F(InterstitialTest, AShowErrorFailsTheRequestOnceAndRetriesAtMost5Times) {
    int failed = 0;
    int closed = 0;
    interstitial->Show(
        false, [&] { ++failed; }, [&] { ++closed; });
    host->interstitialShowFail(1001);
    // Two errors before one frame: the first ends the request, and the second finds no callback
    // left to call.
    host->interstitialShowFail(1001);
    frame();
    EXPECT_EQ(failed, 1);
    for (int i = 0; i < 8; ++i) {
        host->interstitialShowFail(1001);
        frame();
        advance(3.0);
    }
    EXPECT_EQ(host->count("Interstitial.Fill()"), 5);
    EXPECT_EQ(closed, 0);
    // Only Prepare(true) gives the budget back.
    interstitial->Prepare(true);
    // Prepare fills by itself and that fill is not taken from the budget, so the next failure
    // still earns a retry, the seventh fill.
    EXPECT_EQ(host->count("Interstitial.Fill()"), 6);
    host->interstitialShowFail(1001);
    frame();
    advance(3.0);
    EXPECT_EQ(host->count("Interstitial.Fill()"), 7);
}

TEST_F(InterstitialTest, PrepareFillsAtOnceAndStopsTheCountdown) {
    // Starts a countdown, so that there is one for Prepare to stop.
    host->interstitialShowFail(1001);
    frame();
    ASSERT_TRUE(interstitial->startPreload);
    interstitial->Prepare(false);
    EXPECT_EQ(host->count("Interstitial.Fill()"), 1);
    EXPECT_FALSE(interstitial->startPreload);
    EXPECT_EQ(interstitial->currentPreLoadLimitTime, 0);
    host->interstitialShowFail(1001);
    frame();
    advance(10.0);
    EXPECT_EQ(host->count("Interstitial.Fill()"), 1) << "no budget left after Prepare(false)";
}

} // namespace
} // namespace roadlet::testing
