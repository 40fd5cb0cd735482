/*
 * Pairs the host's banner object with the listener that reports on it. Create fills both members,
 * and the remaining calls depend on objBannerAd being set.
 */
#pragma once
// The banner on the Android host: every call is made at once on the calling thread.

#include "bridge/IBannerAdBridge.h"
#include "bridge/android/BannerAdBridgeListenerProxy.h"
#include "bridge/jni/JavaCalls.h"

#include <memory>

namespace roadlet {

class BannerAdBridgeAndroid : public IBannerAdBridge {
public:
    void Create(int pid, AdPosition adPosition, BannerAd* bannerAd) override;
    void Create(int pid, int x, int y, BannerAd* bannerAd) override;
    void SetPosition(int x, int y) override;
    int GetWidthInPixels() override;
    int GetHeightInPixels() override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    // The three registrations are empty because the listener reads the callbacks from the
    // BannerAd's fields when an event arrives.
    void OnAdLoaded(BannerAdCallback) override {}
    void OnAdClicked(BannerAdCallback) override {}
    void OnAdError(BannerAdErrorCallback) override {}

private:
    void make(BannerAd* bannerAd, const jni::JavaArgs& placement);
    void call(const char* method, const jni::JavaArgs& args = {});
    int number(const char* method);

    jni::JavaObject objBannerAd;
    // Kept as a member so that the listener proxy lives on after make returns, for as long as this
    // bridge or until another Create replaces it.
    std::unique_ptr<BannerAdBridgeListenerProxy> m_Listener;
};

} // namespace roadlet
