/*
 * Forwards the requests of the video window to a bridge of its own, made in the constructor, so a
 * later change of family does not touch it. Callbacks are both stored in the object and registered
 * with the bridge.
 */
#include "bridge/DLVideoAd.h"

#include "bridge/DLVideoAdBridge.h"

namespace roadlet {

DLVideoAd::DLVideoAd(int x, int y)
    : objDLVideoAdBridge(DLVideoAdBridge::createInstance()),
      m_Link(std::make_shared<LiveLink<DLVideoAd>>(this)) {
    // The link is built before this call, so the bridge can already take it from the object it
    // receives.
    objDLVideoAdBridge->Create(x, y, this);
}

DLVideoAd::~DLVideoAd() {
    Dispose();
    // Waits for running link functions to finish before the members they use are destroyed.
    m_Link->sever();
}

void DLVideoAd::LoadAd() {
    objDLVideoAdBridge->Load();
}

bool DLVideoAd::IsReadyToShow() {
    return objDLVideoAdBridge->IsReadyToShow();
}

void DLVideoAd::Show() {
    objDLVideoAdBridge->Show();
}

void DLVideoAd::SetPosition(int x, int y) {
    objDLVideoAdBridge->SetPosition(x, y);
}

void DLVideoAd::HideAd() {
    objDLVideoAdBridge->Hide();
}

void DLVideoAd::Dispose() {
    if (m_Disposed) {
        return;
    }
    m_Disposed = true;
    objDLVideoAdBridge->Destroy();
}

void DLVideoAd::DLVideoAdLoaded(DLVideoAdCallback callback) {
    dlVideoAdLoaded = callback;
    objDLVideoAdBridge->OnAdLoaded(std::move(callback));
}

void DLVideoAd::DLVideoAdClicked(DLVideoAdCallback callback) {
    dlVideoAdClicked = callback;
    objDLVideoAdBridge->OnAdClicked(std::move(callback));
}

void DLVideoAd::DLVideoAdError(DLVideoAdErrorCallback callback) {
    dlVideoAdError = callback;
    objDLVideoAdBridge->OnAdError(std::move(callback));
}

} // namespace roadlet
