#pragma once
// The interstitial on the Android host: made, filled and shown on the host's UI thread, destroyed
// at once.

#include "bridge/IInterstitialAdBridge.h"
#include "bridge/LiveLink.h"
#include "bridge/android/HostObjectSlot.h"
#include "bridge/android/InterstitialAdBridgeListenerProxy.h"

#include <memory>
#include <string>

namespace roadlet {

class InterstitialAdBridgeAndroid : public IInterstitialAdBridge {
public:
    void Create(int pid, InterstitialAd* interstitialAd) override;
    void Fill() override;
    void Show() override;
    void Destroy() override;
    void OnAdDismissed(InterstitialAdBridgeCallback) override {}
    void OnAdPresent(InterstitialAdBridgeCallback) override {}
    void OnAdClicked(InterstitialAdBridgeCallback) override {}
    void OnAdShowError(InterstitialAdErrorCallback) override {}

private:
    struct State {
        HostObjectSlot objInterstitialAd;
        jni::JavaObject currentActivity;
        jni::JavaObject context;
        int mPid = 0;
        std::string audienceClass;
        std::unique_ptr<InterstitialAdBridgeListenerProxy> listener; // UI thread
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace roadlet
