#pragma once
// A scripted host for the advertising facade: bridges that write down what they are asked
// ("Video.Load()") and a test that answers like the host's SDK would: each answer leaves from a
// host thread, reads the ad object's callback field there and is queued through Loom, so it runs
// on the main thread during the next frame, as the listener proxies deliver the real ones.

#include "bridge/BridgeImplementations.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet {
class VideoAd;
class InterstitialAd;
class BannerAd;
class DLVideoAd;
class ExitAd;
template <class T>
class LiveLink;
} // namespace roadlet

namespace roadlet::testing {

class FakeHost {
public:
    std::vector<std::string> calls;
    // What the promotional video answers to IsReadyToShow.
    bool dlVideoReady = true;

    int count(std::string_view call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    void clear() { calls.clear(); }

    // The rewarded video. `videoPlayable` marks the video playable at once, on the host thread.
    void videoPlayable();
    void videoStart();
    void videoCompleted();
    void videoClick();
    void videoClose();
    void videoError(int code);
    // A whole showing watched to the end: start, completed, close.
    void videoWatched();

    void interstitialPresent();
    void interstitialDismiss();
    void interstitialClick();
    void interstitialShowFail(int code);

    void bannerLoaded();
    void bannerError(const std::string& message);
    void bannerClick();

    void dlVideoLoaded();
    void dlVideoError(const std::string& message);
    void dlVideoClick();

    void exitLoaded();
    void exitFail(int code);
    void exitDismiss();
    void exitExit();
    void exitCancel();
    void exitClick();
    void exitPresent();

    // The ad objects the bridges were made for (the latest of each kind).
    std::shared_ptr<LiveLink<VideoAd>> video;
    std::shared_ptr<LiveLink<InterstitialAd>> interstitial;
    std::shared_ptr<LiveLink<BannerAd>> banner;
    std::shared_ptr<LiveLink<DLVideoAd>> dlVideo;
    std::shared_ptr<LiveLink<ExitAd>> exit;
};

// Every contract's factory makes a bridge of `host`.
BridgeImplementations fakeHostBridges(std::shared_ptr<FakeHost> host);

} // namespace roadlet::testing
