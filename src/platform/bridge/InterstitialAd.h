#pragma once
// An interstitial of the host's advertising service. The callbacks are set by the game and run on the main
// thread; the host's listener reads them on its own thread only to decide whether to queue anything.

#include "bridge/AdCallbacks.h"
#include "bridge/CallbackField.h"
#include "bridge/IInterstitialAdBridge.h"
#include "bridge/LiveLink.h"

#include <memory>

namespace roadlet {

class InterstitialAd {
public:
    explicit InterstitialAd(int pid);
    // Asks the host to destroy its object, as Dispose does (once).
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void FillAd();
    void ShowAd();
    void Dispose();

    // Each stores the callback and hands it to the bridge's registration.
    void InterstitialAdDismissed(InterstitialAdBridgeCallback callback);
    void InterstitialAdPresent(InterstitialAdBridgeCallback callback);
    void InterstitialAdClicked(InterstitialAdBridgeCallback callback);
    void InterstitialAdShowError(InterstitialAdErrorCallback callback);

    CallbackField<InterstitialAdBridgeCallback> interstitialAdDismissed;
    CallbackField<InterstitialAdBridgeCallback> interstitialAdPresent;
    CallbackField<InterstitialAdBridgeCallback> interstitialAdClicked;
    CallbackField<InterstitialAdErrorCallback> interstitialAdShowError;
    std::unique_ptr<IInterstitialAdBridge> objInterstitialAdBridge;

    // For work on other threads that must not outlive this object.
    std::shared_ptr<LiveLink<InterstitialAd>> link() const { return m_Link; }

private:
    std::shared_ptr<LiveLink<InterstitialAd>> m_Link;
    bool m_Disposed = false;
};

} // namespace roadlet
