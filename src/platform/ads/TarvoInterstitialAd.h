#pragma once
// The interstitial as the game asks for it (TarvoAds::interstitialAd()). Two shows are at least
// `showTime` seconds of real time apart (measured from the request that reached the host), none is
// shown over a rewarded video (or within its wait after a completed one) or over another
// interstitial. A request ends in at most one of its callbacks: `onClosed` when the interstitial
// is dismissed, `onFail` when the host cannot show it.
//
// After each dismissal the host is asked to fill again at once; dismissals and show errors also
// start a retry fill `preloadTime` seconds later, at most `preLoadLimitTime` of them per budget.

#include "ads/TarvoPreload.h"
#include "bridge/InterstitialAd.h"

#include <functional>
#include <memory>
#include <string>

namespace roadlet {

class TarvoInterstitialAd : public TarvoPreload {
public:
    using Callback = std::function<void()>;

    void Init(int pid, bool usePreload, float preloadTime, int preLoadLimitTime, float showTime);
    void Show(bool isNoAds, Callback onFail = {}, Callback onClosed = {});
    // Fills now and stops a running countdown; `reset` restores the retry budget, else it is spent.
    void Prepare(bool reset);
    void Dispose();
    // The root's per-frame step: the retry countdown.
    void Update();

    std::unique_ptr<InterstitialAd> interstitialAd;
    float showTime = 0.0f;
    // Real time since start-up of the last show asked of the host; -1 before any.
    double lastShowTime = -1.0;
    Callback showErrorCallback;
    Callback adClosedCallback;
    bool isShow = false;

private:
    void onPresent();
    void onClicked();
    void onDismissed();
    void onShowError(int code);
    std::string preloadState() const;
};

} // namespace roadlet
