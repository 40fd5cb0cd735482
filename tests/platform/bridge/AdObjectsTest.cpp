/*
 * Tests the thin ad objects that sit between the game and the host bridges. The fixture installs a
 * family of bridges that write every call as text into a shared log, and the tests compare that
 * log with the expected calls. Two tables do most of the work: one runs operations over the life
 * of an object, the other sets each callback property and fires the stored field. The remaining
 * tests cover the static rating and analytics calls and the default bridges that take over when no
 * host is chosen.
 */
#include "BridgeFixture.h"
#include "RecordingBridges.h"
#include "bridge/AppRater.h"
#include "bridge/AppRaterBridge.h"
#include "bridge/BannerAd.h"
#include "bridge/BannerAdBridge.h"
#include "bridge/DLVideoAd.h"
#include "bridge/ExitAd.h"
#include "bridge/GABridge.h"
#include "bridge/InterstitialAd.h"
#include "bridge/ShellGameAnalytics.h"
#include "bridge/VideoAd.h"
#include "bridge/VideoAdBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roadlet;
using Calls = std::vector<std::string>;

namespace {

class AdObjects : public roadlet::testing::BridgeFixture {
protected:
    void SetUp() override {
        roadlet::testing::BridgeFixture::SetUp();
        // Has to come before a test makes an ad object, as the objects get their bridges from the
        // family in use. The log is already there, because members are initialised before SetUp
        // runs.
        BridgeImplementations::use(roadlet::testing::recordingBridges(log));
    }
    // Shared with the bridges, so the entries stay readable here after an ad object and its bridge
    // are gone.
    std::shared_ptr<roadlet::testing::BridgeCalls> log = std::make_shared<roadlet::testing::BridgeCalls>();
};

struct OperationCase {
    const char* name;
    // The object lives inside the function, so its destructor has run, and logged, by the time the
    // caller compares.
    std::function<void()> run; // makes an ad object, uses it and lets it go
    Calls expected;
};

TEST_F(AdObjects, ForwardEachOperationToTheirOwnBridgeAndDestroyTheHostObjectOnce) {
    const std::vector<OperationCase> cases = {
        {"video",
         [] {
             VideoAd ad(155458);
             ad.LoadAd();
             ad.PlayAdVideo();
             // The query leaves no entry in the expected list, unlike DLVideo.IsReadyToShow()
             // further down.
             EXPECT_FALSE(ad.IsAdPlayable());
         },
         {"Video.Create(155458)", "Video.Load()", "Video.PlayAd()", "Video.Destroy()"}},
        {"video disposed twice, then finalised",
         [] {
             // Two explicit disposals and then the destructor, yet the host object may be
             // destroyed just once.
             VideoAd ad(1);
             ad.Dispose();
             ad.Dispose();
         },
         {"Video.Create(1)", "Video.Destroy()"}},
        {"interstitial",
         [] {
             InterstitialAd ad(160665);
             ad.FillAd();
             ad.ShowAd();
             // Disposed by hand while still in scope; the destructor that follows must not add a
             // second Destroy.
             ad.Dispose();
         },
         {"Interstitial.Create(160665)", "Interstitial.Fill()", "Interstitial.Show()",
          "Interstitial.Destroy()"}},
        {"banner at an edge",
         [] {
             // Top is passed on as 0 and Bottom as 1. Both objects die at the end of the scope,
             // which gives the two Destroy entries at the end of the list.
             BannerAd top(5, AdPosition::Top);
             BannerAd bottom(6, AdPosition::Bottom);
         },
         {"Banner.Create(5,0)", "Banner.Create(6,1)", "Banner.Destroy()", "Banner.Destroy()"}},
        {"banner at a point",
         [] {
             // Three numbers select the constructor for a point on the screen, so the creation
             // carries both coordinates instead of an edge.
             BannerAd ad(5, 10, 20);
             ad.LoadAd();
             ad.Show();
             ad.HideAd();
             ad.SetPosition(3, 4);
             // The size is passed through from the recording bridge, and each query has its own
             // entry in the log.
             EXPECT_EQ(ad.GetWidthInPixels(), 320);
             EXPECT_EQ(ad.GetHeightInPixels(), 50);
         },
         {"Banner.Create(5,10,20)", "Banner.Load()", "Banner.Show()", "Banner.Hide()",
          "Banner.SetPosition(3,4)", "Banner.GetWidthInPixels()", "Banner.GetHeightInPixels()",
          "Banner.Destroy()"}},
        {"promotional video",
         [] {
             DLVideoAd ad(200, 200);
             ad.LoadAd();
             EXPECT_TRUE(ad.IsReadyToShow());
             ad.Show();
             ad.SetPosition(55, -500);
             ad.HideAd();
         },
         {"DLVideo.Create(200,200)", "DLVideo.Load()", "DLVideo.IsReadyToShow()", "DLVideo.Show()",
          "DLVideo.SetPosition(55,-500)", "DLVideo.Hide()", "DLVideo.Destroy()"}},
        {"exit dialog (its host object goes by Exit)",
         [] {
             ExitAd ad(155458);
             ad.Load();
             ad.Fill();
             ad.Show();
             ad.Close();
             // Asks the host to exit, which logs the first Exit.Exit(). The second comes from the
             // object going out of scope, since this bridge releases its host object under the
             // same name.
             ad.AppExit();
         },
         {"Exit.Create(155458)", "Exit.Load()", "Exit.Fill()", "Exit.Show()", "Exit.Close()", "Exit.Exit()",
          "Exit.Exit()"}},
    };
    for (const OperationCase& c : cases) {
        // The log is shared by the cases, so it is emptied first; each list then starts with the
        // creation.
        log->calls.clear();
        c.run();
        // The case name is added to the message, because a failure inside the loop would otherwise
        // not tell which row it was.
        EXPECT_EQ(log->calls, c.expected) << c.name;
    }
}

struct PropertyCase {
    const char* name;
    // Returning the field's state instead of checking it inside keeps the table free of
    // assertions, and the loop can name the case that failed.
    std::function<bool()>
        setAndRead; // sets the property on a live ad object, says whether the field holds it
    std::string registration;
};

TEST_F(AdObjects, PropertiesStoreTheCallbackAndPassItToTheBridgesRegistration) {
    // One object of each kind serves all the cases. Their creation entries are wiped when the loop
    // clears the log for its first case.
    VideoAd video(1);
    InterstitialAd interstitial(2);
    BannerAd banner(3, AdPosition::Bottom);
    DLVideoAd dl(4, 4);
    ExitAd exitAd(5);
    int fired = 0;
    // One callback for each of the common signatures, all raising the same counter.
    auto plain = [&] { ++fired; };
    auto withInt = [&](int) { ++fired; };
    auto withText = [&](const std::string&) { ++fired; };
    // Each field is invoked once after being set, so a setter that stored into the wrong field
    // shows in the count as well as in the check.
    const std::vector<PropertyCase> cases = {
        {"VideoAdStart",
         [&] {
             video.VideoAdStart(plain);
             video.videoAdStart();
             return bool(video.videoAdStart);
         },
         "Video.OnAdStart(1)"},
        {"VideoAdClick",
         [&] {
             video.VideoAdClick(plain);
             video.videoAdClick();
             return bool(video.videoAdClick);
         },
         "Video.OnAdClick(1)"},
        {"VideoAdClose",
         [&] {
             video.VideoAdClose(plain);
             video.videoAdClose();
             return bool(video.videoAdClose);
         },
         "Video.OnAdClose(1)"},
        {"VideoCompleted",
         [&] {
             video.VideoCompleted(plain);
             // The field is not named after its setter here: VideoCompleted fills
             // videoAdCompleted.
             video.videoAdCompleted();
             return bool(video.videoAdCompleted);
         },
         "Video.OnVideoCompleted(1)"},
        {"VideoAdError",
         [&] {
             video.VideoAdError(withInt);
             video.videoAdError(1000);
             return bool(video.videoAdError);
         },
         "Video.OnAdError(1)"},
        {"VideoAdEnd",
         [&] {
             // The one callback that takes two flags, so it gets a lambda of its own.
             video.VideoAdEnd([&](bool, bool) { ++fired; });
             video.videoAdEnd(true, false);
             return bool(video.videoAdEnd);
         },
         "Video.OnAdEnd(1)"},
        {"VideoAdPlayable",
         [&] {
             video.VideoAdPlayable(plain);
             video.videoAdPlayable();
             return bool(video.videoAdPlayable);
         },
         "Video.OnAdPlayable(1)"},
        {"InterstitialAdDismissed",
         [&] {
             interstitial.InterstitialAdDismissed(plain);
             interstitial.interstitialAdDismissed();
             return bool(interstitial.interstitialAdDismissed);
         },
         "Interstitial.OnAdDismissed(1)"},
        {"InterstitialAdPresent",
         [&] {
             interstitial.InterstitialAdPresent(plain);
             interstitial.interstitialAdPresent();
             return bool(interstitial.interstitialAdPresent);
         },
         "Interstitial.OnAdPresent(1)"},
        {"InterstitialAdClicked",
         [&] {
             interstitial.InterstitialAdClicked(plain);
             interstitial.interstitialAdClicked();
             return bool(interstitial.interstitialAdClicked);
         },
         "Interstitial.OnAdClicked(1)"},
        {"InterstitialAdShowError",
         [&] {
             interstitial.InterstitialAdShowError(withInt);
             interstitial.interstitialAdShowError(2);
             return bool(interstitial.interstitialAdShowError);
         },
         "Interstitial.OnAdShowError(1)"},
        {"BannerAdLoaded",
         [&] {
             banner.BannerAdLoaded(plain);
             banner.bannerAdLoaded();
             return bool(banner.bannerAdLoaded);
         },
         "Banner.OnAdLoaded(1)"},
        {"BannerAdClicked",
         [&] {
             banner.BannerAdClicked(plain);
             banner.bannerAdClicked();
             return bool(banner.bannerAdClicked);
         },
         "Banner.OnAdClicked(1)"},
        {"BannerAdError",
         [&] {
             banner.BannerAdError(withText);
             banner.bannerAdError("x");
             return bool(banner.bannerAdError);
         },
         "Banner.OnAdError(1)"},
        {"DLVideoAdLoaded",
         [&] {
             dl.DLVideoAdLoaded(plain);
             dl.dlVideoAdLoaded();
             return bool(dl.dlVideoAdLoaded);
         },
         "DLVideo.OnAdLoaded(1)"},
        {"DLVideoAdClicked",
         [&] {
             dl.DLVideoAdClicked(plain);
             dl.dlVideoAdClicked();
             return bool(dl.dlVideoAdClicked);
         },
         "DLVideo.OnAdClicked(1)"},
        {"DLVideoAdError",
         [&] {
             dl.DLVideoAdError(withText);
             dl.dlVideoAdError("x");
             return bool(dl.dlVideoAdError);
         },
         "DLVideo.OnAdError(1)"},
        {"ExitAdReceived",
         [&] {
             exitAd.ExitAdReceived(plain);
             exitAd.exitAdReceived();
             return bool(exitAd.exitAdReceived);
         },
         "Exit.OnAdReceived(1)"},
        {"ExitAdClicked",
         [&] {
             exitAd.ExitAdClicked(plain);
             exitAd.exitAdClicked();
             return bool(exitAd.exitAdClicked);
         },
         "Exit.OnAdClicked(1)"},
        {"ExitAdDismissed",
         [&] {
             exitAd.ExitAdDismissed(plain);
             exitAd.exitAdDismissed();
             return bool(exitAd.exitAdDismissed);
         },
         "Exit.OnAdDismissed(1)"},
        {"ExitAdPresent",
         [&] {
             exitAd.ExitAdPresent(plain);
             exitAd.exitAdPresent();
             return bool(exitAd.exitAdPresent);
         },
         "Exit.OnAdPresent(1)"},
        {"ExitAdExit",
         [&] {
             exitAd.ExitAdExit(plain);
             exitAd.exitAdExit();
             return bool(exitAd.exitAdExit);
         },
         "Exit.OnAdExit(1)"},
        {"ExitAdCanceled",
         [&] {
             exitAd.ExitAdCanceled(plain);
             // Another pair with differing names: ExitAdCanceled fills exitAdCancel.
             exitAd.exitAdCancel();
             return bool(exitAd.exitAdCancel);
         },
         "Exit.OnAdCanceled(1)"},
        {"ExitAdError",
         [&] {
             exitAd.ExitAdError(withInt);
             exitAd.exitAdError(3);
             return bool(exitAd.exitAdError);
         },
         "Exit.OnAdError(1)"},
    };
    for (const PropertyCase& c : cases) {
        log->calls.clear();
        // The counter runs on through all the cases, so each one is measured against its value
        // just before.
        const int before = fired;
        EXPECT_TRUE(c.setAndRead()) << c.name;
        EXPECT_EQ(fired, before + 1) << c.name;
        // Comparing the whole log shows that setting the property registers once, under the right
        // name, and that firing the field sends nothing to the host.
        EXPECT_EQ(log->calls, Calls{c.registration}) << c.name;
    }
    // No case sets this field, so it must still be empty; a setter that wrote here by mistake
    // would be noticed.
    EXPECT_FALSE(exitAd.exitAdMore);
}

// These calls are static and need no ad object. Levels stay whole numbers while scores are turned
// into floats, so LevelFail(5, 6) is logged as 5,6.000000 and HighestScore(12) as 12.000000.
TEST_F(AdObjects, RatingAndAnalyticsGoThroughOneSharedBridgeWithScoresAsFloats) {
    AppRater::SetFirstShowTime(24);
    AppRater::ShowRatingDialog();
    ShellGameAnalytics::Init();
    ShellGameAnalytics::LevelStart(4);
    ShellGameAnalytics::LevelFail(5, 6);
    ShellGameAnalytics::LevelComplete(7, 8);
    ShellGameAnalytics::HighestLevel(3);
    ShellGameAnalytics::HighestScore(12);
    EXPECT_EQ(log->calls,
              (Calls{"Rater.SetFirstShowTime(24)", "Rater.ShowRatingDialog()", "GA.Init()",
                     "GA.LevelStart(4)", "GA.LevelFail(5,6.000000)", "GA.LevelComplete(7,8.000000)",
                     "GA.HighestLevel(3)", "GA.HighestScore(12.000000)"}));
    // Compares addresses: two calls have to return the very same bridge, not two equal ones.
    EXPECT_EQ(&GABridge::Instance(), &GABridge::Instance());
}

TEST_F(AdObjects, WithoutAHostTheStartUpChoiceIsTheDoNothingDefaults) {
    // Replaces the recording family that SetUp installed, so the objects made below get the
    // default bridges. STREQ compares the characters, where EQ would compare pointers.
    EXPECT_STREQ(BridgeImplementations::chooseAtStartup(), "default");
    EXPECT_NE(dynamic_cast<AppRaterBridge*>(&AppRaterBridge::Instance()), nullptr);
    // Each video gets a fresh bridge from createInstance, while the rater shares one. The
    // temporary lives until the end of the statement, long enough for the cast.
    EXPECT_NE(dynamic_cast<VideoAdBridge*>(VideoAdBridge::createInstance().get()), nullptr);
    VideoAd video(1);
    video.LoadAd();
    video.PlayAdVideo();
    // The defaults answer false or 0 instead of failing, so game code can run without a host and
    // finds no ad ready.
    EXPECT_FALSE(video.IsAdPlayable());
    BannerAd banner(1, AdPosition::Top);
    EXPECT_EQ(banner.GetWidthInPixels(), 0);
    DLVideoAd dl(1, 1);
    EXPECT_FALSE(dl.IsReadyToShow());
    ShellGameAnalytics::LevelComplete(1, 1);
    // The log is not cleared in this test, so an empty one also shows that installing the
    // recording family logs nothing by itself.
    EXPECT_TRUE(log->calls.empty()) << "the recording family is no longer in use";
}

} // namespace
