/*
 * Plays the host's side of the advertising bridges for tests. Requests from the ad objects become
 * text in one list on the FakeHost, while answers leave from a short-lived thread and are queued
 * for the main thread. The two directions meet in the links that each ad bridge's Create stores on
 * the FakeHost, so an answer has a target only once an ad object of that kind was created. A
 * callback waits until the Loom queue is run, so a test must step a frame before checking its
 * effect.
 */
#include "FakeHost.h"

#include "bridge/BannerAd.h"
#include "bridge/DLVideoAd.h"
#include "bridge/ExitAd.h"
#include "bridge/InterstitialAd.h"
#include "bridge/LiveLink.h"
#include "bridge/Loom.h"
#include "bridge/VideoAd.h"

#include <sstream>
#include <thread>

namespace roadlet::testing {

namespace {

// Builds the text that tests compare with, using commas and no spaces: call("Banner.Create", 7,
// 10, 20) gives Banner.Create(7,10,20), and a name alone gives empty brackets. Numbers take the
// stream's default format, so a float of 3 is written 3 and one of 7.5 is written 7.5.
template <class... Args>
std::string call(const char* name, const Args&... args) {
    std::ostringstream out;
    out << name << "(";
    // Empty before the first argument, a comma from then on. With no arguments the fold expands to
    // nothing and sep is not read, hence maybe_unused.
    [[maybe_unused]] const char* sep = "";
    ((out << sep << args, sep = ","), ...);
    out << ")";
    return out.str();
}

// What a listener proxy does with one host callback: on the host thread, look whether the field is
// set; if so queue an action that reads it again on the main thread and invokes it.
template <class T, class Fn, class... Args>
void answer(const std::shared_ptr<LiveLink<T>>& link, CallbackField<Fn> T::*field, Args... args) {
    // Without a link no ad of this kind was created yet, so the answer has no receiver and is
    // dropped.
    if (!link) {
        return;
    }
    // Everything is captured by value because the queued action outlives this call; a banner's
    // error message, for instance, travels as its own string.
    std::thread host([link, field, args...] {
        bool set = false;
        // The flag stays false unless `with` runs the lambda and finds a callback, so an unset
        // field queues nothing.
        link->with([&](T& ad) { set = static_cast<bool>(ad.*field); });
        if (!set) {
            return;
        }
        Loom::QueueOnMainThread([link, field, args...] {
            // A handler assigned after queueing is the one that runs, and one cleared meanwhile is
            // skipped. The callback is copied out first and invoked once `with` has returned, so
            // it does not run inside `with`.
            Fn fn;
            link->with([&](T& ad) { fn = (ad.*field).get(); });
            if (fn) {
                fn(args...);
            }
        });
    });
    // Joining makes the action sit in the queue before this returns, so successive answers keep
    // the order in which the test gave them.
    host.join();
}

// Works only inside members of classes derived from Base, since it names m_Host; it is undefined
// again after the last bridge.
#define RECORD(...) m_Host->calls.push_back(call(__VA_ARGS__))

// Shares ownership of the FakeHost, so the call list outlives whichever of bridge and test lets go
// first.
class Base {
public:
    explicit Base(std::shared_ptr<FakeHost> host) : m_Host(std::move(host)) {}

protected:
    std::shared_ptr<FakeHost> m_Host;
};

// Besides recording, this bridge changes the ad object itself, which is why it keeps a pointer
// next to the link that answers use.
class Video final : public IVideoAdBridge, Base {
public:
    using Base::Base;
    void Create(int pid, VideoAd* ad) override {
        RECORD("Video.Create", pid);
        m_Ad = ad;
        m_Host->video = ad->link();
    }
    void Load() override { RECORD("Video.Load"); }
    // Needs a preceding Create, which sets m_Ad. The flag drops at once on the calling thread,
    // without waiting for a frame.
    void PlayAd() override {
        RECORD("Video.PlayAd");
        // As the host does: the video on its way to the screen is no longer playable.
        m_Ad->isAdPlayable = false;
    }
    void Destroy() override { RECORD("Video.Destroy"); }
    // The callbacks handed over here and in the other bridges are ignored, because `answer` reads
    // the ad object's own fields instead.
    void OnAdEnd(VideoAdEndCallback) override {}
    void OnAdStart(VideoAdNormalCallback) override {}
    void OnAdClick(VideoAdNormalCallback) override {}
    void OnAdClose(VideoAdNormalCallback) override {}
    void OnVideoCompleted(VideoAdNormalCallback) override {}
    void OnAdError(VideoAdErrorCallback) override {}
    void OnAdPlayable(VideoAdNormalCallback) override {}

private:
    // Not owned: the ad must still exist when PlayAd is called.
    VideoAd* m_Ad = nullptr;
};

class Interstitial final : public IInterstitialAdBridge, Base {
public:
    using Base::Base;
    void Create(int pid, InterstitialAd* ad) override {
        RECORD("Interstitial.Create", pid);
        m_Host->interstitial = ad->link();
    }
    void Fill() override { RECORD("Interstitial.Fill"); }
    void Show() override { RECORD("Interstitial.Show"); }
    void Destroy() override { RECORD("Interstitial.Destroy"); }
    void OnAdDismissed(InterstitialAdBridgeCallback) override {}
    void OnAdPresent(InterstitialAdBridgeCallback) override {}
    void OnAdClicked(InterstitialAdBridgeCallback) override {}
    void OnAdShowError(InterstitialAdErrorCallback) override {}
};

class Banner final : public IBannerAdBridge, Base {
public:
    using Base::Base;
    // The position is recorded as its enum number, so this overload leaves two numbers in the text
    // and the pixel one three.
    void Create(int pid, AdPosition p, BannerAd* ad) override {
        RECORD("Banner.Create", pid, static_cast<int>(p));
        m_Host->banner = ad->link();
    }
    void Create(int pid, int x, int y, BannerAd* ad) override {
        RECORD("Banner.Create", pid, x, y);
        m_Host->banner = ad->link();
    }
    void SetPosition(int x, int y) override { RECORD("Banner.SetPosition", x, y); }
    // Fixed sizes that layout code can rely on. Size queries are not recorded, so they do not
    // disturb an exact comparison of the call list.
    int GetWidthInPixels() override { return 320; }
    int GetHeightInPixels() override { return 50; }
    void Load() override { RECORD("Banner.Load"); }
    void Show() override { RECORD("Banner.Show"); }
    void Hide() override { RECORD("Banner.Hide"); }
    void Destroy() override { RECORD("Banner.Destroy"); }
    void OnAdLoaded(BannerAdCallback) override {}
    void OnAdClicked(BannerAdCallback) override {}
    void OnAdError(BannerAdErrorCallback) override {}
};

class DLVideo final : public IDLVideoAdBridge, Base {
public:
    using Base::Base;
    void Create(int x, int y, DLVideoAd* ad) override {
        RECORD("DLVideo.Create", x, y);
        m_Host->dlVideo = ad->link();
    }
    void Load() override { RECORD("DLVideo.Load"); }
    // Read from the host on each query, so a test can flip the answer after the bridge exists. The
    // query leaves no entry in the list.
    bool IsReadyToShow() override { return m_Host->dlVideoReady; }
    void Show() override { RECORD("DLVideo.Show"); }
    void SetPosition(int x, int y) override { RECORD("DLVideo.SetPosition", x, y); }
    void Hide() override { RECORD("DLVideo.Hide"); }
    void Destroy() override { RECORD("DLVideo.Destroy"); }
    void OnAdLoaded(DLVideoAdCallback) override {}
    void OnAdClicked(DLVideoAdCallback) override {}
    void OnAdError(DLVideoAdErrorCallback) override {}
};

// Fill and Load are recorded under separate names, as are Close and Exit, so a test can tell which
// one was requested.
class ExitDialog final : public IExitAdBridge, Base {
public:
    using Base::Base;
    void Create(int pid, ExitAd* ad) override {
        RECORD("Exit.Create", pid);
        m_Host->exit = ad->link();
    }
    void Show() override { RECORD("Exit.Show"); }
    void Fill() override { RECORD("Exit.Fill"); }
    void Load() override { RECORD("Exit.Load"); }
    void Close() override { RECORD("Exit.Close"); }
    void Exit() override { RECORD("Exit.Exit"); }
    void OnAdExit(ExitAdBridgeCallback) override {}
    void OnAdReceived(ExitAdBridgeCallback) override {}
    void OnAdClicked(ExitAdBridgeCallback) override {}
    void OnAdDismissed(ExitAdBridgeCallback) override {}
    void OnAdPresent(ExitAdBridgeCallback) override {}
    void OnAdCanceled(ExitAdBridgeCallback) override {}
    void OnAdError(ExitAdErrorCallback) override {}
};

class Rater final : public IAppRaterBridge, Base {
public:
    using Base::Base;
    void ShowRatingDialog() override { RECORD("Rater.ShowRatingDialog"); }
    void SetFirstShowTime(int hours) override { RECORD("Rater.SetFirstShowTime", hours); }
};

class GA final : public IGABridge, Base {
public:
    using Base::Base;
    void HighestLevel(int level) override { RECORD("GA.HighestLevel", level); }
    void LevelStart(int level) override { RECORD("GA.LevelStart", level); }
    void Init() override { RECORD("GA.Init"); }
    // Scores are floats but whole ones print without a decimal point: 9 is recorded as
    // GA.HighestScore(9).
    void HighestScore(float score) override { RECORD("GA.HighestScore", score); }
    void LevelFail(int level, float score) override { RECORD("GA.LevelFail", level, score); }
    void LevelComplete(int level, float score) override { RECORD("GA.LevelComplete", level, score); }
};

#undef RECORD

} // namespace

// The flag is set even when no playable callback is assigned, because `answer` checks the callback
// separately. With no video created, neither happens.
void FakeHost::videoPlayable() {
    // The proxy marks the video playable on the host thread, before the callback is queued.
    if (video) {
        std::thread host([this] { video->with([](VideoAd& ad) { ad.isAdPlayable = true; }); });
        // The flag must be in place before the callback is queued, so this thread has to finish
        // before `answer` starts its own.
        host.join();
    }
    answer(video, &VideoAd::videoAdPlayable);
}
void FakeHost::videoStart() {
    answer(video, &VideoAd::videoAdStart);
}
void FakeHost::videoCompleted() {
    answer(video, &VideoAd::videoAdCompleted);
}
void FakeHost::videoClick() {
    answer(video, &VideoAd::videoAdClick);
}
void FakeHost::videoClose() {
    answer(video, &VideoAd::videoAdClose);
}
void FakeHost::videoError(int code) {
    answer(video, &VideoAd::videoAdError, code);
}
// Queues up to three actions in this order, skipping those whose field is unset; a click is not
// part of it.
void FakeHost::videoWatched() {
    videoStart();
    videoCompleted();
    videoClose();
}

void FakeHost::interstitialPresent() {
    answer(interstitial, &InterstitialAd::interstitialAdPresent);
}
void FakeHost::interstitialDismiss() {
    answer(interstitial, &InterstitialAd::interstitialAdDismissed);
}
void FakeHost::interstitialClick() {
    answer(interstitial, &InterstitialAd::interstitialAdClicked);
}
void FakeHost::interstitialShowFail(int code) {
    answer(interstitial, &InterstitialAd::interstitialAdShowError, code);
}

void FakeHost::bannerLoaded() {
    answer(banner, &BannerAd::bannerAdLoaded);
}
// The template deduces a plain string for the message, so the caller's string may be gone by the
// time the callback runs.
void FakeHost::bannerError(const std::string& message) {
    answer(banner, &BannerAd::bannerAdError, message);
}
void FakeHost::bannerClick() {
    answer(banner, &BannerAd::bannerAdClicked);
}

void FakeHost::dlVideoLoaded() {
    answer(dlVideo, &DLVideoAd::dlVideoAdLoaded);
}
void FakeHost::dlVideoError(const std::string& message) {
    answer(dlVideo, &DLVideoAd::dlVideoAdError, message);
}
void FakeHost::dlVideoClick() {
    answer(dlVideo, &DLVideoAd::dlVideoAdClicked);
}

// The exit answers do not all share their field's name: this one fires exitAdReceived, and
// exitFail fires exitAdError.
void FakeHost::exitLoaded() {
    answer(exit, &ExitAd::exitAdReceived);
}
void FakeHost::exitFail(int code) {
    answer(exit, &ExitAd::exitAdError, code);
}
void FakeHost::exitDismiss() {
    answer(exit, &ExitAd::exitAdDismissed);
}
void FakeHost::exitExit() {
    answer(exit, &ExitAd::exitAdExit);
}
void FakeHost::exitCancel() {
    answer(exit, &ExitAd::exitAdCancel);
}
void FakeHost::exitClick() {
    answer(exit, &ExitAd::exitAdClicked);
}
void FakeHost::exitPresent() {
    answer(exit, &ExitAd::exitAdPresent);
}

// Each factory call makes a new bridge, but all of them hold the same host, so calls to different
// kinds of ad land in one list in the order they were made.
BridgeImplementations fakeHostBridges(std::shared_ptr<FakeHost> host) {
    BridgeImplementations f;
    f.videoAd = [host] { return std::make_unique<Video>(host); };
    f.interstitialAd = [host] { return std::make_unique<Interstitial>(host); };
    f.bannerAd = [host] { return std::make_unique<Banner>(host); };
    f.dlVideoAd = [host] { return std::make_unique<DLVideo>(host); };
    f.exitAd = [host] { return std::make_unique<ExitDialog>(host); };
    f.appRater = [host] { return std::make_unique<Rater>(host); };
    f.ga = [host] { return std::make_unique<GA>(host); };
    return f;
}

} // namespace roadlet::testing
