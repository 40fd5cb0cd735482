/*
 * Forwards banner calls to a bridge object made for the chosen platform and owns both that bridge
 * and a shared link to itself. The constructors create the host banner, callbacks are registered
 * next, and Dispose or the destructor ends it.
 */
#include "bridge/BannerAd.h"

#include "bridge/BannerAdBridge.h"

namespace roadlet {

BannerAd::BannerAd(int pid, AdPosition adPosition)
    : objBannerAdBridge(BannerAdBridge::createInstance()),
      m_Link(std::make_shared<LiveLink<BannerAd>>(this)) {
    // Runs in the body, when the bridge and the link both exist, because the bridge receives this
    // object.
    objBannerAdBridge->Create(pid, adPosition, this);
}

BannerAd::BannerAd(int pid, int x, int y)
    : objBannerAdBridge(BannerAdBridge::createInstance()),
      m_Link(std::make_shared<LiveLink<BannerAd>>(this)) {
    objBannerAdBridge->Create(pid, x, y, this);
}

BannerAd::~BannerAd() {
    Dispose();
    // Severed explicitly, since other holders of the shared pointer can keep the link alive after
    // this object is gone.
    m_Link->sever();
}

void BannerAd::LoadAd() {
    objBannerAdBridge->Load();
}

void BannerAd::Show() {
    objBannerAdBridge->Show();
}

void BannerAd::HideAd() {
    objBannerAdBridge->Hide();
}

void BannerAd::SetPosition(int x, int y) {
    objBannerAdBridge->SetPosition(x, y);
}

int BannerAd::GetWidthInPixels() {
    return objBannerAdBridge->GetWidthInPixels();
}

int BannerAd::GetHeightInPixels() {
    return objBannerAdBridge->GetHeightInPixels();
}

void BannerAd::Dispose() {
    if (m_Disposed) {
        return;
    }
    // Set before Destroy, so a nested call returns at once. The bridge itself stays until the
    // BannerAd is destroyed.
    m_Disposed = true;
    objBannerAdBridge->Destroy();
}

void BannerAd::BannerAdLoaded(BannerAdCallback callback) {
    // Copied into the field first; the move below may leave the parameter empty.
    bannerAdLoaded = callback;
    objBannerAdBridge->OnAdLoaded(std::move(callback));
}

void BannerAd::BannerAdClicked(BannerAdCallback callback) {
    bannerAdClicked = callback;
    objBannerAdBridge->OnAdClicked(std::move(callback));
}

void BannerAd::BannerAdError(BannerAdErrorCallback callback) {
    bannerAdError = callback;
    objBannerAdBridge->OnAdError(std::move(callback));
}

} // namespace roadlet
