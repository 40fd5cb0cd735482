/*
 * Ties an interstitial to its own bridge: the constructor makes the bridge and introduces the
 * object to it, and later calls are passed straight on. Dispose ends the host side once, whether
 * the game or the destructor calls it first.
 */
#include "bridge/InterstitialAd.h"

#include "bridge/InterstitialAdBridge.h"

namespace roadlet {

InterstitialAd::InterstitialAd(int pid)
    : objInterstitialAdBridge(InterstitialAdBridge::createInstance()),
      m_Link(std::make_shared<LiveLink<InterstitialAd>>(this)) {
    objInterstitialAdBridge->Create(pid, this);
}

InterstitialAd::~InterstitialAd() {
    Dispose();
    // Comes after Dispose and blocks until no link function is using the object, so it must not be
    // reached from inside one.
    m_Link->sever();
}

void InterstitialAd::FillAd() {
    objInterstitialAdBridge->Fill();
}

void InterstitialAd::ShowAd() {
    objInterstitialAdBridge->Show();
}

void InterstitialAd::Dispose() {
    if (m_Disposed) {
        return;
    }
    m_Disposed = true;
    objInterstitialAdBridge->Destroy();
}

void InterstitialAd::InterstitialAdDismissed(InterstitialAdBridgeCallback callback) {
    // The field takes a copy because the parameter is moved into the bridge on the next line and
    // cannot be relied on afterwards.
    interstitialAdDismissed = callback;
    objInterstitialAdBridge->OnAdDismissed(std::move(callback));
}

void InterstitialAd::InterstitialAdPresent(InterstitialAdBridgeCallback callback) {
    interstitialAdPresent = callback;
    objInterstitialAdBridge->OnAdPresent(std::move(callback));
}

void InterstitialAd::InterstitialAdClicked(InterstitialAdBridgeCallback callback) {
    interstitialAdClicked = callback;
    objInterstitialAdBridge->OnAdClicked(std::move(callback));
}

void InterstitialAd::InterstitialAdShowError(InterstitialAdErrorCallback callback) {
    interstitialAdShowError = callback;
    objInterstitialAdBridge->OnAdShowError(std::move(callback));
}

} // namespace roadlet
