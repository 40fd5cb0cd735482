/*
 * Turns each operation on a bridge into one line of text in a shared log, so a test can compare
 * what was asked for, with its arguments and in order. The factories made at the end hand the same
 * log to every bridge they build, which keeps calls to different bridges in one sequence. Each
 * override formats its name and arguments and appends the result at once. Callbacks are noted but
 * neither kept nor called, so no ad event ever comes back from these bridges.
 */
#include "RecordingBridges.h"

#include <sstream>

namespace roadlet::testing {

namespace {

// Builds "name(a,b)" by folding over the arguments: the separator is empty before the first and a
// comma from then on. SetPosition(3, 4) on a banner gives "Banner.SetPosition(3,4)", with no space
// after the comma, and a call without arguments gives "Video.Load()". Expected strings in tests
// must match this exactly.
template <class... Args>
std::string call(const char* name, const Args&... args) {
    std::ostringstream out;
    out << name << "(";
    // With no arguments the fold expands to nothing and this is never read, hence the attribute.
    [[maybe_unused]] const char* sep = "";
    ((out << sep << args, sep = ","), ...);
    out << ")";
    return out.str();
}

// Works only inside a class that has m_Log, which it dereferences unchecked, so the log must not
// be null.
#define RECORD(...) m_Log->add(call(__VA_ARGS__))

// Holds the log for all the bridges below. They inherit its constructor, which lets make_unique
// pass the log straight in, and they inherit privately, so the log stays out of their public
// interface.
class Base {
public:
    explicit Base(std::shared_ptr<BridgeCalls> log) : m_Log(std::move(log)) {}

protected:
    // Shared ownership: a bridge can still write after the test has let go of its own pointer.
    std::shared_ptr<BridgeCalls> m_Log;
};

class Video final : public IVideoAdBridge, Base {
public:
    using Base::Base;
    void Create(int pid, VideoAd*) override { RECORD("Video.Create", pid); }
    void Load() override { RECORD("Video.Load"); }
    void PlayAd() override { RECORD("Video.PlayAd"); }
    void Destroy() override { RECORD("Video.Destroy"); }
    // A callback is logged only as set or empty: a callable one gives "Video.OnAdEnd(1)", an empty
    // one "Video.OnAdEnd(0)".
    void OnAdEnd(VideoAdEndCallback c) override { RECORD("Video.OnAdEnd", bool(c)); }
    void OnAdStart(VideoAdNormalCallback c) override { RECORD("Video.OnAdStart", bool(c)); }
    void OnAdClick(VideoAdNormalCallback c) override { RECORD("Video.OnAdClick", bool(c)); }
    void OnAdClose(VideoAdNormalCallback c) override { RECORD("Video.OnAdClose", bool(c)); }
    void OnVideoCompleted(VideoAdNormalCallback c) override { RECORD("Video.OnVideoCompleted", bool(c)); }
    void OnAdError(VideoAdErrorCallback c) override { RECORD("Video.OnAdError", bool(c)); }
    void OnAdPlayable(VideoAdNormalCallback c) override { RECORD("Video.OnAdPlayable", bool(c)); }
};

class Interstitial final : public IInterstitialAdBridge, Base {
public:
    using Base::Base;
    void Create(int pid, InterstitialAd*) override { RECORD("Interstitial.Create", pid); }
    void Fill() override { RECORD("Interstitial.Fill"); }
    void Show() override { RECORD("Interstitial.Show"); }
    void Destroy() override { RECORD("Interstitial.Destroy"); }
    void OnAdDismissed(InterstitialAdBridgeCallback c) override {
        RECORD("Interstitial.OnAdDismissed", bool(c));
    }
    void OnAdPresent(InterstitialAdBridgeCallback c) override { RECORD("Interstitial.OnAdPresent", bool(c)); }
    void OnAdClicked(InterstitialAdBridgeCallback c) override { RECORD("Interstitial.OnAdClicked", bool(c)); }
    void OnAdShowError(InterstitialAdErrorCallback c) override {
        RECORD("Interstitial.OnAdShowError", bool(c));
    }
};

class Banner final : public IBannerAdBridge, Base {
public:
    using Base::Base;
    // Both Create overloads log under the same name and differ by argument count: pid and position
    // here, pid, x and y below. The position appears as its integer value, so expected lines
    // depend on the enum's numbering.
    void Create(int pid, AdPosition p, BannerAd*) override {
        RECORD("Banner.Create", pid, static_cast<int>(p));
    }
    void Create(int pid, int x, int y, BannerAd*) override { RECORD("Banner.Create", pid, x, y); }
    void SetPosition(int x, int y) override { RECORD("Banner.SetPosition", x, y); }
    int GetWidthInPixels() override {
        RECORD("Banner.GetWidthInPixels");
        return 320;
    }
    int GetHeightInPixels() override {
        RECORD("Banner.GetHeightInPixels");
        return 50;
    }
    void Load() override { RECORD("Banner.Load"); }
    void Show() override { RECORD("Banner.Show"); }
    void Hide() override { RECORD("Banner.Hide"); }
    void Destroy() override { RECORD("Banner.Destroy"); }
    void OnAdLoaded(BannerAdCallback c) override { RECORD("Banner.OnAdLoaded", bool(c)); }
    void OnAdClicked(BannerAdCallback c) override { RECORD("Banner.OnAdClicked", bool(c)); }
    void OnAdError(BannerAdErrorCallback c) override { RECORD("Banner.OnAdError", bool(c)); }
};

class DLVideo final : public IDLVideoAdBridge, Base {
public:
    using Base::Base;
    void Create(int x, int y, DLVideoAd*) override { RECORD("DLVideo.Create", x, y); }
    void Load() override { RECORD("DLVideo.Load"); }
    // Ready from the start, whether or not Load was called, so code that asks before showing goes
    // on to Show.
    bool IsReadyToShow() override {
        RECORD("DLVideo.IsReadyToShow");
        return true;
    }
    void Show() override { RECORD("DLVideo.Show"); }
    void SetPosition(int x, int y) override { RECORD("DLVideo.SetPosition", x, y); }
    void Hide() override { RECORD("DLVideo.Hide"); }
    void Destroy() override { RECORD("DLVideo.Destroy"); }
    void OnAdLoaded(DLVideoAdCallback c) override { RECORD("DLVideo.OnAdLoaded", bool(c)); }
    void OnAdClicked(DLVideoAdCallback c) override { RECORD("DLVideo.OnAdClicked", bool(c)); }
    void OnAdError(DLVideoAdErrorCallback c) override { RECORD("DLVideo.OnAdError", bool(c)); }
};

// Its lines start with "Exit.", not with the class name.
class ExitDialog final : public IExitAdBridge, Base {
public:
    using Base::Base;
    void Create(int pid, ExitAd*) override { RECORD("Exit.Create", pid); }
    void Show() override { RECORD("Exit.Show"); }
    void Fill() override { RECORD("Exit.Fill"); }
    void Load() override { RECORD("Exit.Load"); }
    void Close() override { RECORD("Exit.Close"); }
    void Exit() override { RECORD("Exit.Exit"); }
    void OnAdExit(ExitAdBridgeCallback c) override { RECORD("Exit.OnAdExit", bool(c)); }
    void OnAdReceived(ExitAdBridgeCallback c) override { RECORD("Exit.OnAdReceived", bool(c)); }
    void OnAdClicked(ExitAdBridgeCallback c) override { RECORD("Exit.OnAdClicked", bool(c)); }
    void OnAdDismissed(ExitAdBridgeCallback c) override { RECORD("Exit.OnAdDismissed", bool(c)); }
    void OnAdPresent(ExitAdBridgeCallback c) override { RECORD("Exit.OnAdPresent", bool(c)); }
    void OnAdCanceled(ExitAdBridgeCallback c) override { RECORD("Exit.OnAdCanceled", bool(c)); }
    void OnAdError(ExitAdErrorCallback c) override { RECORD("Exit.OnAdError", bool(c)); }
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
    // Scores go through std::to_string, which gives six decimals: 12 is logged as "12.000000",
    // where the stream alone would print "12".
    void HighestScore(float score) override { RECORD("GA.HighestScore", std::to_string(score)); }
    void LevelFail(int level, float score) override { RECORD("GA.LevelFail", level, std::to_string(score)); }
    void LevelComplete(int level, float score) override {
        RECORD("GA.LevelComplete", level, std::to_string(score));
    }
};

#undef RECORD

} // namespace

// Each factory copies the shared pointer, so the log lives as long as the factories or any bridge
// made by them. Every factory call makes a new bridge, but all of them append to this one log.
BridgeImplementations recordingBridges(std::shared_ptr<BridgeCalls> log) {
    BridgeImplementations f;
    f.videoAd = [log] { return std::make_unique<Video>(log); };
    f.interstitialAd = [log] { return std::make_unique<Interstitial>(log); };
    f.bannerAd = [log] { return std::make_unique<Banner>(log); };
    f.dlVideoAd = [log] { return std::make_unique<DLVideo>(log); };
    f.exitAd = [log] { return std::make_unique<ExitDialog>(log); };
    f.appRater = [log] { return std::make_unique<Rater>(log); };
    f.ga = [log] { return std::make_unique<GA>(log); };
    return f;
}

} // namespace roadlet::testing
