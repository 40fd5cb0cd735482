/*
 * Runs the Android bridges against Java host classes and checks both directions of the boundary.
 * Going out, an operation on an ad becomes host calls, made directly on the main thread or posted
 * to the UI thread, and the host log records them with arguments and thread. Coming back, a
 * listener is fired from a host thread and queues work in Loom, and the next frame, run by step,
 * calls the game's callback on the main thread. The log is shared static Java state, so the
 * fixture drains it before and after each test.
 */
#include "bridge/android/AndroidBridges.h"
#include "bridge/AppRater.h"
#include "bridge/BannerAd.h"
#include "bridge/DLVideoAd.h"
#include "bridge/ExitAd.h"
#include "bridge/HostClassNames.h"
#include "bridge/InterstitialAd.h"
#include "bridge/ShellGameAnalytics.h"
#include "bridge/VideoAd.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"
#include "platform/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace roadlet;
using engine::LogCapture;
using engine::LogLevel;
using jni::JavaCalls;
using jni::JavaObject;
using jni::JavaValue;
using Lines = std::vector<std::string>;

namespace {

const std::string kPkg = "com.roadlet.standin.";

// The bridges find these classes by name at run time, so a wrong name still compiles and shows up
// only as a logged error when the class is needed.
HostClassNames standInNames() {
    HostClassNames n;
    n.playerClass = kPkg + "RoadletPlayer";
    n.audienceClass = kPkg + "AdAudience";
    n.videoManagerClass = kPkg + "VideoManager";
    n.videoListenerInterface = kPkg + "VideoListener";
    n.interstitialClass = kPkg + "Interstitial";
    n.interstitialListenerInterface = kPkg + "InterstitialListener";
    n.bannerClass = kPkg + "Banner";
    n.bannerListenerInterface = kPkg + "BannerListener";
    n.promoVideoClass = kPkg + "PromoVideo";
    n.promoVideoListenerInterface = kPkg + "PromoVideoListener";
    n.exitDialogClass = kPkg + "ExitDialog";
    // Java's binary name for a nested type joins it to its outer class with $, and lookup by name
    // needs that form; a dot would name a different class.
    n.exitDialogListenerInterface = kPkg + "ExitDialog$ExitListener";
    n.ratingClass = kPkg + "Rating";
    n.analyticsClass = kPkg + "Analytics";
    return n;
}

class AndroidBridges : public roadlet::testing::BridgeFixture {
protected:
    // The order matters: the names must be in place before a bridge looks up a class, and the
    // activity is installed before the implementation is chosen. A failed ASSERT here keeps the
    // test body from running. The last call throws away traffic from the setup itself, so a test
    // starts with an empty log.
    void SetUp() override {
        roadlet::testing::BridgeFixture::SetUp();
        HostClassNames::use(standInNames());
        ASSERT_TRUE(JavaCalls::callStatic(kPkg + "HostActivity", "install"));
        ASSERT_STREQ(BridgeImplementations::chooseAtStartup(), "android");
        hostCalls();
    }
    // Work still queued for the UI thread is run while the names are valid, and only then are they
    // put back to default values for whatever test comes next.
    void TearDown() override {
        hostCalls();
        HostClassNames::use({});
        roadlet::testing::BridgeFixture::TearDown();
    }

    // What crossed into the host since the last look, once the UI thread has run its queue.
    static Lines hostCalls() {
        // Flushing comes first because posted calls reach the log only when the UI queue runs.
        // Draining first would miss them here and charge them to the next look.
        JavaCalls::callStatic(kPkg + "HostActivity", "flushCurrent");
        // A null reply is treated as empty text, which splits into no lines, so a quiet step
        // equals an empty expected list.
        std::string all = JavaCalls::callStatic(kPkg + "HostLog", "drain")->toText().value_or("");
        Lines lines;
        std::istringstream in(all);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    static JavaObject listenerOf(const std::string& hostClass) {
        // The host object may be created on the UI thread, so its queue must run before the static
        // field is read. There is one such field per class, so with two ads of a class alive only
        // one listener can be reached this way.
        JavaCalls::callStatic(kPkg + "HostActivity", "flushCurrent");
        auto host = JavaCalls::getStaticField(kPkg + hostClass, "last");
        return JavaCalls::callStatic(kPkg + "HostThreads", "listenerOf", {host->toObject()})->toObject();
    }
    static void fire(const JavaObject& listener, const char* method, const jni::JavaArgs& args = {},
                     const char* thread = "host-sdk") {
        // The Java side takes one flat list: listener, method, the callback's own arguments, then
        // the thread name. onShowFail with 3000 is sent as listener, "onShowFail", 3000,
        // "host-sdk". A failed ASSERT below leaves only this helper, and the calling test goes on.
        jni::JavaArgs all{listener, method};
        all.insert(all.end(), args.begin(), args.end());
        all.emplace_back(thread);
        ASSERT_TRUE(JavaCalls::callStatic(kPkg + "HostThreads", "fire", all)) << method;
    }
    static int showSid() { return *JavaCalls::getStaticField(kPkg + "AdAudience", "mCurShowSid")->toInt(); }
};

struct TrafficStep {
    const char* name;
    std::function<void()> run;
    Lines expected;
};

// Every operation of every Android bridge: what reaches the host, with which arguments, on which
// thread ("main" for direct calls, "host-ui" for those posted to the activity's UI thread).
TEST_F(AndroidBridges, EachOperationSendsItsHostTrafficOnItsThread) {
    // The ads live outside the table because later steps act on what earlier ones created, so the
    // steps can't be reordered or run alone.
    std::unique_ptr<VideoAd> video;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<BannerAd> banner;
    std::unique_ptr<DLVideoAd> dl;
    std::unique_ptr<ExitAd> exitAd;
    // Assigning a new banner builds it before the old one is destroyed. That is why the second and
    // third banner steps list the constructor and setBannerListener first and Banner.destroy()
    // last.
    const std::vector<TrafficStep> steps = {
        {"video Create",
         [&] { video = std::make_unique<VideoAd>(7); },
         {"HostActivity.getApplicationContext()@main", "VideoManager.getVideo(context,7)@host-ui",
          "VideoObject.setListener(listener)@host-ui"}},
        {"video Load", [&] { video->LoadAd(); }, {"VideoObject.load()@host-ui"}},
        {"video PlayAd", [&] { video->PlayAdVideo(); }, {"VideoObject.play(context)@host-ui"}},
        {"video registrations", [&] { video->VideoAdStart([] {}); }, {}},
        {"video Destroy", [&] { video->Dispose(); }, {"VideoObject.destroy()@host-ui"}},
        {"interstitial Create",
         [&] { interstitial = std::make_unique<InterstitialAd>(9); },
         {"HostActivity.getApplicationContext()@main", "Interstitial.<init>(context,9)@host-ui",
          "Interstitial.setInterstitialListener(listener)@host-ui"}},
        {"interstitial Fill", [&] { interstitial->FillAd(); }, {"Interstitial.fill()@host-ui"}},
        {"interstitial Show", [&] { interstitial->ShowAd(); }, {"Interstitial.show()@host-ui"}},
        {"interstitial Destroy", [&] { interstitial->Dispose(); }, {"Interstitial.destroy()@main"}},
        {"banner Create at an edge",
         [&] { banner = std::make_unique<BannerAd>(5, AdPosition::Top); },
         {"Banner.<init>(activity,5,0)@main", "Banner.setBannerListener(listener)@main"}},
        {"banner Create at the bottom",
         [&] { banner = std::make_unique<BannerAd>(6, AdPosition::Bottom); },
         {"Banner.<init>(activity,6,1)@main", "Banner.setBannerListener(listener)@main",
          "Banner.destroy()@main"}},
        {"banner Create at a point",
         [&] { banner = std::make_unique<BannerAd>(5, 10, 20); },
         {"Banner.<init>(activity,5,10,20)@main", "Banner.setBannerListener(listener)@main",
          "Banner.destroy()@main"}},
        {"banner Load, Show, Hide, SetPosition",
         [&] {
             banner->LoadAd();
             banner->Show();
             banner->HideAd();
             banner->SetPosition(3, 4);
         },
         {"Banner.load()@main", "Banner.show()@main", "Banner.hide()@main", "Banner.setPosition(3,4)@main"}},
        {"banner size",
         [&] {
             // These calls need the host's reply before they can return, so they run directly on
             // the main thread; 640 and 100 are what the host Banner answers.
             EXPECT_EQ(banner->GetWidthInPixels(), 640);
             EXPECT_EQ(banner->GetHeightInPixels(), 100);
         },
         {"Banner.getBannerWidth()@main", "Banner.getBannerHeight()@main"}},
        {"banner Destroy", [&] { banner->Dispose(); }, {"Banner.destroy()@main"}},
        {"promotional video Create",
         [&] { dl = std::make_unique<DLVideoAd>(200, 200); },
         {"PromoVideo.<init>(activity,200,200)@main", "PromoVideo.setListener(listener)@main"}},
        {"promotional video operations",
         [&] {
             dl->LoadAd();
             EXPECT_TRUE(dl->IsReadyToShow());
             dl->Show();
             dl->SetPosition(55, -500);
             dl->HideAd();
             dl->Dispose();
         },
         {"PromoVideo.load()@main", "PromoVideo.isReadyToShow()@main", "PromoVideo.show()@main",
          "PromoVideo.setPosition(55,-500)@main", "PromoVideo.hide()@main", "PromoVideo.destroy()@main"}},
        {"exit Create",
         [&] { exitAd = std::make_unique<ExitAd>(155458); },
         {"ExitDialog.<init>(activity,155458)@host-ui", "ExitDialog.setListener(listener)@host-ui"}},
        {"exit Load, Show",
         [&] {
             exitAd->Load();
             exitAd->Show();
         },
         {"ExitDialog.load()@host-ui", "ExitDialog.show()@host-ui"}},
        {"exit Fill, Close",
         [&] {
             // Fill and Close go straight to the host on the main thread, while Load and Show in
             // the step before are posted to the UI thread. Keeping them in separate steps keeps
             // the expected order independent of when the UI queue runs.
             exitAd->Fill();
             exitAd->Close();
         },
         {"ExitDialog.fill()@main", "ExitDialog.close()@main"}},
        {"exit Exit", [&] { exitAd->AppExit(); }, {"ExitDialog.destory()@host-ui"}},
        {"rating",
         [&] {
             AppRater::ShowRatingDialog();
             AppRater::SetFirstShowTime(24);
         },
         {"Rating.showRatingDialogUntilPermit(activity)@host-ui", "Rating.setFirstShowTime(24)@host-ui"}},
        {"analytics",
         [&] {
             // Levels cross as whole numbers and scores as floating point, so LevelFail(3, 3) is
             // logged as (3,3.0) and a high score of 12 as 12.0.
             ShellGameAnalytics::Init();
             ShellGameAnalytics::LevelStart(3);
             ShellGameAnalytics::LevelFail(3, 3);
             ShellGameAnalytics::LevelComplete(4, 4);
             ShellGameAnalytics::HighestLevel(4);
             ShellGameAnalytics::HighestScore(12);
         },
         {"Analytics.init(activity)@main", "Analytics.levelStart(3)@main", "Analytics.levelFail(3,3.0)@main",
          "Analytics.levelComplete(4,4.0)@main", "Analytics.highestLevel(4)@main",
          "Analytics.highestScore(12.0)@main"}},
    };
    LogCapture logged;
    for (const TrafficStep& s : steps) {
        s.run();
        // Each look empties the log, so a line is charged to the step that caused it. A mismatch
        // doesn't stop the loop, and later steps are still compared.
        EXPECT_EQ(hostCalls(), s.expected) << s.name;
        // Writing the static field leaves no line in the traffic, so it is read separately, right
        // after the step that sets it. The std::string makes this a comparison of text and not of
        // pointers.
        if (std::string(s.name) == "video PlayAd") {
            EXPECT_EQ(showSid(), 7);
        }
        if (std::string(s.name) == "interstitial Show") {
            EXPECT_EQ(showSid(), 9);
        }
    }
    // The message is built only on failure, when at least one line has been captured.
    EXPECT_FALSE(logged.contains(LogLevel::Error, "")) << logged.lines().front().text;
}

// One host callback and its trace. The two lists of reads tell apart values taken at once on the
// host thread from those fetched later, during the frame.
struct CallbackCase {
    const char* hostClass;
    const char* callback;
    // A function and not a ready list, so the Java objects are made when the case runs. Left
    // empty, it means a callback without arguments.
    std::function<jni::JavaArgs()> args;
    std::string invoked;    // what the game's callback heard
    Lines readOnHostThread; // host calls the proxy made to read the values, before the frame
    Lines readOnMainThread; // ... and during the frame
};

// Each host callback, fired from a host thread, runs the matching callback field on the main thread
// in the next frame with the values read where the rules say.
TEST_F(AndroidBridges, EachHostCallbackReachesItsFieldOnTheMainThread) {
    VideoAd video(1);
    InterstitialAd interstitial(2);
    BannerAd banner(3, AdPosition::Bottom);
    DLVideoAd dl(4, 4);
    ExitAd exitAd(5);
    Loom::Current();
    std::vector<std::string> heard;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The thread goes into the text, so one comparison checks which callback ran, with what value,
    // and where.
    auto note = [&](std::string what) {
        heard.push_back(what + (std::this_thread::get_id() == mainThread ? "@main" : "@elsewhere"));
    };
    // The returned lambda copies name, since a reference to the parameter would dangle once plain
    // returns. It also copies note, whose own references still lead to the same heard list.
    auto plain = [&](const char* name) { return [=] { note(name); }; };
    auto withInt = [&](const char* name) {
        return [=](int v) { note(std::string(name) + "(" + std::to_string(v) + ")"); };
    };
    auto withText = [&](const char* name) {
        return [=](const std::string& v) { note(std::string(name) + "(" + v + ")"); };
    };
    video.VideoAdStart(plain("videoAdStart"));
    video.VideoAdPlayable(plain("videoAdPlayable"));
    video.VideoAdClick(plain("videoAdClick"));
    video.VideoAdClose(plain("videoAdClose"));
    video.VideoCompleted(plain("videoAdCompleted"));
    video.VideoAdEnd([=](bool s, bool c) {
        note(std::string("videoAdEnd(") + (s ? "1" : "0") + "," + (c ? "1" : "0") + ")");
    });
    video.VideoAdError(withInt("videoAdError"));
    interstitial.InterstitialAdDismissed(plain("interstitialAdDismissed"));
    interstitial.InterstitialAdPresent(plain("interstitialAdPresent"));
    interstitial.InterstitialAdClicked(plain("interstitialAdClicked"));
    interstitial.InterstitialAdShowError(withInt("interstitialAdShowError"));
    banner.BannerAdLoaded(plain("bannerAdLoaded"));
    banner.BannerAdClicked(plain("bannerAdClicked"));
    banner.BannerAdError(withText("bannerAdError"));
    dl.DLVideoAdLoaded(plain("dlVideoAdLoaded"));
    dl.DLVideoAdClicked(plain("dlVideoAdClicked"));
    dl.DLVideoAdError(withText("dlVideoAdError"));
    exitAd.ExitAdExit(plain("exitAdExit"));
    exitAd.ExitAdReceived(plain("exitAdReceived"));
    exitAd.ExitAdClicked(plain("exitAdClicked"));
    exitAd.ExitAdDismissed(plain("exitAdDismissed"));
    exitAd.ExitAdPresent(plain("exitAdPresent"));
    exitAd.ExitAdCanceled(plain("exitAdCancel"));
    exitAd.ExitAdError(withInt("exitAdError"));
    // Drops the traffic of creating the ads, which would otherwise be counted in the first case.
    hostCalls();

    auto construct = [](const char* cls, const jni::JavaArgs& args) {
        return JavaCalls::construct(kPkg + cls, args)->toObject();
    };
    auto promo = [] { return JavaCalls::getStaticField(kPkg + "PromoVideo", "last")->toObject(); };
    // The flags of onEnd differ, true and false, so swapping them would give (0,1) and fail. An
    // AdError is read in two ways: the video takes its code on the host thread, while the
    // promotional video fetches its message during the frame.
    const std::vector<CallbackCase> cases = {
        {"VideoObject", "onStart", {}, "videoAdStart@main", {}, {}},
        {"VideoObject", "onPlayable", {}, "videoAdPlayable@main", {}, {}},
        {"VideoObject", "onClick", {}, "videoAdClick@main", {}, {}},
        {"VideoObject", "onClose", {}, "videoAdClose@main", {}, {}},
        {"VideoObject", "onVideoCompleted", {}, "videoAdCompleted@main", {}, {}},
        {"VideoObject",
         "onEnd",
         [&] {
             return jni::JavaArgs{construct("AdResult", {true, false})};
         },
         "videoAdEnd(1,0)@main",
         {"AdResult.isSuccessfulView()@host-sdk", "AdResult.isCallToActionClicked()@host-sdk"},
         {}},
        {"VideoObject",
         "onError",
         [&] {
             return jni::JavaArgs{construct("AdError", {1001, "no fill"})};
         },
         "videoAdError(1001)@main",
         {"AdError.getErrorCode()@host-sdk"},
         {}},
        {"Interstitial", "onDismissed", {}, "interstitialAdDismissed@main", {}, {}},
        {"Interstitial", "onPresent", {}, "interstitialAdPresent@main", {}, {}},
        {"Interstitial", "onClicked", {}, "interstitialAdClicked@main", {}, {}},
        {"Interstitial",
         "onShowFail",
         [] { return jni::JavaArgs{3000}; },
         "interstitialAdShowError(3000)@main",
         {},
         {}},
        {"Banner", "onLoaded", {}, "bannerAdLoaded@main", {}, {}},
        {"Banner", "onClick", {}, "bannerAdClicked@main", {}, {}},
        {"Banner",
         "onError",
         [] { return jni::JavaArgs{"网络 down"}; },
         "bannerAdError(网络 down)@main",
         {},
         {}},
        {"PromoVideo", "onLoaded", [&] { return jni::JavaArgs{promo()}; }, "dlVideoAdLoaded@main", {}, {}},
        {"PromoVideo", "onClicked", [&] { return jni::JavaArgs{promo()}; }, "dlVideoAdClicked@main", {}, {}},
        {"PromoVideo",
         "onError",
         [&] {
             return jni::JavaArgs{promo(), construct("AdError", {7, "gone"})};
         },
         "dlVideoAdError(gone)@main",
         {},
         {"AdError.getErrorMessage()@main"}},
        {"ExitDialog", "onExit", {}, "exitAdExit@main", {}, {}},
        {"ExitDialog", "onLoaded", {}, "exitAdReceived@main", {}, {}},
        {"ExitDialog", "onClicked", {}, "exitAdClicked@main", {}, {}},
        {"ExitDialog", "onDismissed", {}, "exitAdDismissed@main", {}, {}},
        {"ExitDialog", "onPresent", {}, "exitAdPresent@main", {}, {}},
        {"ExitDialog", "onCancel", {}, "exitAdCancel@main", {}, {}},
        {"ExitDialog", "onFail", [] { return jni::JavaArgs{1002}; }, "exitAdError(1002)@main", {}, {}},
    };
    for (const CallbackCase& c : cases) {
        const std::string name = std::string(c.hostClass) + "." + c.callback;
        heard.clear();
        fire(listenerOf(c.hostClass), c.callback, c.args ? c.args() : jni::JavaArgs{});
        // This look has to come before step. It collects the reads made on the host thread, so the
        // look after the frame holds only those made on the main thread.
        EXPECT_EQ(hostCalls(), c.readOnHostThread) << name;
        EXPECT_TRUE(heard.empty()) << name << ": ran before the frame";
        step();
        // An exact match of the whole list also shows that the callback ran once and that no other
        // ad's callback ran with it.
        EXPECT_EQ(heard, Lines{c.invoked}) << name;
        EXPECT_EQ(hostCalls(), c.readOnMainThread) << name;
    }
}

TEST_F(AndroidBridges, APlayableReportMarksTheVideoAtOnceAndPlayingClearsItFirst) {
    VideoAd video(11);
    bool playableWhenCalled = false;
    video.VideoAdPlayable([&] { playableWhenCalled = video.IsAdPlayable(); });
    JavaObject listener = listenerOf("VideoObject");
    EXPECT_FALSE(video.IsAdPlayable());
    fire(listener, "onPlayable");
    EXPECT_TRUE(video.IsAdPlayable()) << "set on the host thread, before any frame";
    // The flag is already set while the callback still waits in the queue, so the game can see a
    // playable video one frame before it is told.
    EXPECT_EQ(Loom::queuedCount(), 1u);
    step();
    EXPECT_TRUE(playableWhenCalled);

    hostCalls();
    // No frame is run after this call, so the flag checked below was cleared by the request itself
    // and not by an answer from the host.
    video.PlayAdVideo();
    EXPECT_EQ(hostCalls(), Lines{"VideoObject.play(context)@host-ui"});
    EXPECT_FALSE(video.IsAdPlayable()) << "a second request during playback finds nothing playable";
}

TEST_F(AndroidBridges, AnEndWithoutAnEndCallbackQueuesNothing) {
    VideoAd video(12);
    // Another callback is registered, so the listener has to look for the end callback in
    // particular and not just for any.
    video.VideoAdClose([] {});
    fire(listenerOf("VideoObject"), "onEnd",
         {JavaCalls::construct(kPkg + "AdResult", {true, true})->toObject()});
    EXPECT_EQ(Loom::queuedCount(), 0u);
}

// A broken host: it calls twice, from a thread nobody knows, with null or with the wrong type, or
// after the game let the ad object go. Nothing runs off the main thread, nothing crashes, the odd
// calls are logged.
TEST_F(AndroidBridges, ABrokenHostIsLoggedAndNeverRunsGameCodeOffTheMainThread) {
    Loom::Current();
    auto video = std::make_unique<VideoAd>(13);
    InterstitialAd interstitial(14);
    std::vector<std::string> heard;
    const std::thread::id mainThread = std::this_thread::get_id();
    auto onMain = [&](std::string what) {
        heard.push_back(what + (std::this_thread::get_id() == mainThread ? "@main" : "@elsewhere"));
    };
    video->VideoAdClick([&] { onMain("click"); });
    video->VideoAdEnd([&](bool, bool) { onMain("end"); });
    video->VideoAdError([&](int) { onMain("error"); });
    interstitial.InterstitialAdShowError([&](int code) { onMain("showError " + std::to_string(code)); });
    JavaObject videoListener = listenerOf("VideoObject");
    JavaObject interstitialListener = listenerOf("Interstitial");

    fire(videoListener, "onClick");
    // Both clicks are expected below: this path passes a repeated callback on, and an unknown
    // calling thread makes no difference to where the game code runs.
    fire(videoListener, "onClick", {}, "stranger");
    step();
    EXPECT_EQ(heard, (Lines{"click@main", "click@main"}));

    LogCapture logged;
    heard.clear();
    fire(videoListener, "onEnd", {JavaValue()});
    fire(videoListener, "onError", {JavaValue()});
    // fireRaw serves for arguments of the wrong type: text where onShowFail takes an int, and an
    // Integer where onError takes an object. The list has the same layout as in fire.
    ASSERT_TRUE(JavaCalls::callStatic(kPkg + "HostThreads", "fireRaw",
                                      {interstitialListener, "onShowFail", "oops", "host-sdk"}));
    ASSERT_TRUE(
        JavaCalls::callStatic(kPkg + "HostThreads", "fireRaw", {videoListener, "onError", 5, "host-sdk"}));
    // The four odd calls are turned away before anything is queued, so the frame that follows has
    // nothing to run.
    EXPECT_EQ(Loom::queuedCount(), 0u);
    step();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(logged.contains(LogLevel::Warning, "onEnd came with null where a host object belongs"));
    EXPECT_TRUE(
        logged.contains(LogLevel::Warning, "onShowFail came with String \"oops\" where an int belongs"));
    EXPECT_TRUE(
        logged.contains(LogLevel::Warning, "onError came with Integer 5 where a host object belongs"));

    // A callback queued just before the ad object goes, and one after: neither reaches it.
    fire(videoListener, "onClick");
    // The Java listener outlives the ad, so the host can still call it. The click fired before
    // this line is already queued and must be dropped when the frame runs; the one after it finds
    // no ad.
    video.reset();
    fire(videoListener, "onClick");
    step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AndroidBridges, AHostExceptionIsCaughtAtTheBoundaryLoggedAndReported) {
    // Banner calls run directly on the main thread, so the exception is raised and logged inside
    // LoadAd, with no queue to flush before the check.
    BannerAd banner(15, AdPosition::Top);
    hostCalls();
    LogCapture logged;
    // Makes one host call throw. That call leaves no line in the log, so after two loads the log
    // holds a single Banner.load(), from the second.
    ASSERT_TRUE(JavaCalls::setStaticField(kPkg + "Banner", "failNext", "sdk crashed"));
    banner.LoadAd();
    EXPECT_TRUE(logged.contains(LogLevel::Error, "IllegalStateException: sdk crashed"));
    banner.LoadAd();
    EXPECT_EQ(hostCalls(), Lines{"Banner.load()@main"}) << "the next call goes through";

    // A host without the class the settings name: logged, the game goes on.
    HostClassNames names = standInNames();
    // The name is changed before the ad is constructed, so there is no host object behind it.
    // Asking whether it is ready then gives false instead of failing, and TearDown puts the names
    // back.
    names.promoVideoClass = kPkg + "NoSuchPromo";
    HostClassNames::use(names);
    DLVideoAd dl(1, 1);
    EXPECT_FALSE(dl.IsReadyToShow());
    EXPECT_TRUE(logged.contains(LogLevel::Error, "no host class com.roadlet.standin.NoSuchPromo"));
}

} // namespace
