#pragma once
// The small promotional video window of the host's promotional video service. The callbacks are set by the
// game and run on the main thread; the host's listener reads them on its own thread only to decide whether to
// queue anything.

#include "bridge/AdCallbacks.h"
#include "bridge/CallbackField.h"
#include "bridge/IDLVideoAdBridge.h"
#include "bridge/LiveLink.h"

#include <memory>

namespace roadlet {

class DLVideoAd {
public:
    DLVideoAd(int x, int y);
    // Asks the host to destroy its object, as Dispose does (once).
    ~DLVideoAd();
    DLVideoAd(const DLVideoAd&) = delete;
    DLVideoAd& operator=(const DLVideoAd&) = delete;

    void LoadAd();
    bool IsReadyToShow();
    void Show();
    void SetPosition(int x, int y);
    void HideAd();
    void Dispose();

    // Each stores the callback and hands it to the bridge's registration.
    void DLVideoAdLoaded(DLVideoAdCallback callback);
    void DLVideoAdClicked(DLVideoAdCallback callback);
    void DLVideoAdError(DLVideoAdErrorCallback callback);

    CallbackField<DLVideoAdCallback> dlVideoAdLoaded;
    CallbackField<DLVideoAdCallback> dlVideoAdClicked;
    CallbackField<DLVideoAdErrorCallback> dlVideoAdError;
    std::unique_ptr<IDLVideoAdBridge> objDLVideoAdBridge;

    // For work on other threads that must not outlive this object.
    std::shared_ptr<LiveLink<DLVideoAd>> link() const { return m_Link; }

private:
    std::shared_ptr<LiveLink<DLVideoAd>> m_Link;
    bool m_Disposed = false;
};

} // namespace roadlet
