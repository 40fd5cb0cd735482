#pragma once
// A banner of the host's advertising service. The callbacks are set by the game and run on the main thread;
// the host's listener reads them on its own thread only to decide whether to queue anything.

#include "bridge/AdCallbacks.h"
#include "bridge/AdPosition.h"
#include "bridge/CallbackField.h"
#include "bridge/IBannerAdBridge.h"
#include "bridge/LiveLink.h"

#include <memory>

namespace roadlet {

class BannerAd {
public:
    BannerAd(int pid, AdPosition adPosition);
    BannerAd(int pid, int x, int y);
    // Asks the host to destroy its object, as Dispose does (once).
    ~BannerAd();
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    void LoadAd();
    void Show();
    void HideAd();
    void SetPosition(int x, int y);
    int GetWidthInPixels();
    int GetHeightInPixels();
    void Dispose();

    // Each stores the callback and hands it to the bridge's registration.
    void BannerAdLoaded(BannerAdCallback callback);
    void BannerAdClicked(BannerAdCallback callback);
    void BannerAdError(BannerAdErrorCallback callback);

    CallbackField<BannerAdCallback> bannerAdLoaded;
    CallbackField<BannerAdCallback> bannerAdClicked;
    CallbackField<BannerAdErrorCallback> bannerAdError;
    std::unique_ptr<IBannerAdBridge> objBannerAdBridge;

    // For work on other threads that must not outlive this object.
    std::shared_ptr<LiveLink<BannerAd>> link() const { return m_Link; }

private:
    std::shared_ptr<LiveLink<BannerAd>> m_Link;
    bool m_Disposed = false;
};

} // namespace roadlet
