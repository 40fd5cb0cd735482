/*
 * Abstract contract that InterstitialAd drives; the pid given to its constructor reaches the host
 * side through Create.
 */
#pragma once
// What an interstitial needs from the host.

#include "bridge/AdCallbacks.h"

namespace roadlet {

class InterstitialAd;

class IInterstitialAdBridge {
public:
    virtual ~IInterstitialAdBridge() = default;
    virtual void Create(int pid, InterstitialAd* interstitialAd) = 0;
    virtual void Fill() = 0;
    virtual void Show() = 0;
    // InterstitialAd sends this at most once, guarded by its m_Disposed flag.
    virtual void Destroy() = 0;
    virtual void OnAdDismissed(InterstitialAdBridgeCallback callback) = 0;
    virtual void OnAdPresent(InterstitialAdBridgeCallback callback) = 0;
    virtual void OnAdClicked(InterstitialAdBridgeCallback callback) = 0;
    virtual void OnAdShowError(InterstitialAdErrorCallback callback) = 0;
};

} // namespace roadlet
