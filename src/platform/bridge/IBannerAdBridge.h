/*
 * Abstract contract between a banner and its host implementation, with registration calls for
 * loaded, clicked and error events.
 */
#pragma once
// What a banner needs from the host.

#include "bridge/AdCallbacks.h"
#include "bridge/AdPosition.h"

namespace roadlet {

class BannerAd;

class IBannerAdBridge {
public:
    virtual ~IBannerAdBridge() = default;
    // The overloads differ in placement: an AdPosition value here, x and y coordinates below.
    virtual void Create(int pid, AdPosition adPosition, BannerAd* bannerAd) = 0;
    virtual void Create(int pid, int x, int y, BannerAd* bannerAd) = 0;
    virtual void SetPosition(int x, int y) = 0;
    // The do-nothing bridge answers 0 for both sizes, so a caller must cope with that.
    virtual int GetWidthInPixels() = 0;
    virtual int GetHeightInPixels() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void OnAdLoaded(BannerAdCallback callback) = 0;
    virtual void OnAdClicked(BannerAdCallback callback) = 0;
    virtual void OnAdError(BannerAdErrorCallback callback) = 0;
};

} // namespace roadlet
