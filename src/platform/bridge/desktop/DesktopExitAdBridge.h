#pragma once
// The exit dialog on the desktop host (shown on Escape or Back). A request before Create is skipped;
// Exit takes the host's dialog down for good.

#include "bridge/IExitAdBridge.h"
#include "bridge/desktop/DesktopHost.h"

namespace roadlet {

class DesktopExitAdBridge : public IExitAdBridge {
public:
    explicit DesktopExitAdBridge(DesktopHost& host) : m_Host(host) {}
    void Create(int pid, ExitAd* exitAd) override;
    void Show() override;
    void Fill() override;
    void Load() override;
    void Close() override;
    void Exit() override;
    void OnAdExit(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdReceived(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdClicked(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdDismissed(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdPresent(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdCanceled(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdError(ExitAdErrorCallback /*callback*/) override {}

private:
    bool created(const char* what) const;
    DesktopHost& m_Host;
    int m_Slot = 0;
};

} // namespace roadlet
