#pragma once
// The promotional video window on the desktop host, at a point of the game window. A request before
// Create is skipped; IsReadyToShow answers at once from what the host last said.

#include "bridge/IDLVideoAdBridge.h"
#include "bridge/desktop/DesktopHost.h"

namespace roadlet {

class DesktopDLVideoAdBridge : public IDLVideoAdBridge {
public:
    explicit DesktopDLVideoAdBridge(DesktopHost& host) : m_Host(host) {}
    void Create(int x, int y, DLVideoAd* dlVideoAd) override;
    void Load() override;
    bool IsReadyToShow() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    void Hide() override;
    void Destroy() override;
    void OnAdLoaded(DLVideoAdCallback /*callback*/) override {}
    void OnAdClicked(DLVideoAdCallback /*callback*/) override {}
    void OnAdError(DLVideoAdErrorCallback /*callback*/) override {}

private:
    bool created(const char* what) const;
    DesktopHost& m_Host;
    int m_Slot = 0;
};

} // namespace roadlet
