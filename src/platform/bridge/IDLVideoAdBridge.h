/*
 * Abstract contract that DLVideoAd drives: Create comes first, from its constructor, and Destroy
 * at most once, from Dispose.
 */
#pragma once
// What the small promotional video window needs from the host.

#include "bridge/AdCallbacks.h"

namespace roadlet {

class DLVideoAd;

class IDLVideoAdBridge {
public:
    // Virtual because DLVideoAd deletes its bridge through this interface.
    virtual ~IDLVideoAdBridge() = default;
    virtual void Create(int x, int y, DLVideoAd* dlVideoAd) = 0;
    virtual void Load() = 0;
    // The do-nothing bridge answers false, even after Load.
    virtual bool IsReadyToShow() = 0;
    virtual void Show() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void OnAdLoaded(DLVideoAdCallback callback) = 0;
    virtual void OnAdClicked(DLVideoAdCallback callback) = 0;
    virtual void OnAdError(DLVideoAdErrorCallback callback) = 0;
};

} // namespace roadlet
