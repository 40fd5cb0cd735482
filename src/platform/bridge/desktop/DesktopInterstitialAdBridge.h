#pragma once
// An interstitial on the desktop host. A request before Create is skipped.

#include "bridge/IInterstitialAdBridge.h"
#include "bridge/desktop/DesktopHost.h"

namespace roadlet {

class DesktopInterstitialAdBridge : public IInterstitialAdBridge {
public:
    explicit DesktopInterstitialAdBridge(DesktopHost& host) : m_Host(host) {}
    void Create(int pid, InterstitialAd* interstitialAd) override;
    void Fill() override;
    void Show() override;
    void Destroy() override;
    void OnAdDismissed(InterstitialAdBridgeCallback /*callback*/) override {}
    void OnAdPresent(InterstitialAdBridgeCallback /*callback*/) override {}
    void OnAdClicked(InterstitialAdBridgeCallback /*callback*/) override {}
    void OnAdShowError(InterstitialAdErrorCallback /*callback*/) override {}

private:
    DesktopHost& m_Host;
    int m_Slot = 0;
};

} // namespace roadlet
