#pragma once
// The do-nothing bridge for an interstitial: what runs where no host is attached. `createInstance` makes
// a bridge of the implementation chosen at start-up (see BridgeImplementations); `Instance` is the
// one made on first use.

#include "bridge/IInterstitialAdBridge.h"

#include <memory>

namespace roadlet {

class InterstitialAdBridge : public IInterstitialAdBridge {
public:
    void Create(int /*pid*/, InterstitialAd* /*interstitialAd*/) override {}
    void Fill() override {}
    void Show() override {}
    void Destroy() override {}
    void OnAdDismissed(InterstitialAdBridgeCallback /*callback*/) override {}
    void OnAdPresent(InterstitialAdBridgeCallback /*callback*/) override {}
    void OnAdClicked(InterstitialAdBridgeCallback /*callback*/) override {}
    void OnAdShowError(InterstitialAdErrorCallback /*callback*/) override {}

    static std::unique_ptr<IInterstitialAdBridge> createInstance();
    static IInterstitialAdBridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IInterstitialAdBridge> s_Instance;
};

} // namespace roadlet
