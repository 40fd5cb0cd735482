#pragma once
// A banner on the desktop host: a strip at the top or bottom edge of the game window, or at a point.
// A request before Create is skipped. Its size is the strip's, in screen pixels.

#include "bridge/IBannerAdBridge.h"
#include "bridge/desktop/DesktopHost.h"

namespace roadlet {

class DesktopBannerAdBridge : public IBannerAdBridge {
public:
    explicit DesktopBannerAdBridge(DesktopHost& host) : m_Host(host) {}
    void Create(int pid, AdPosition adPosition, BannerAd* bannerAd) override;
    void Create(int pid, int x, int y, BannerAd* bannerAd) override;
    void SetPosition(int x, int y) override;
    int GetWidthInPixels() override;
    int GetHeightInPixels() override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void OnAdLoaded(BannerAdCallback /*callback*/) override {}
    void OnAdClicked(BannerAdCallback /*callback*/) override {}
    void OnAdError(BannerAdErrorCallback /*callback*/) override {}

private:
    bool created(const char* what) const;
    DesktopHost& m_Host;
    int m_Slot = 0;
};

} // namespace roadlet
