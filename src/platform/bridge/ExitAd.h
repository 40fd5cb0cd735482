#pragma once
// The host's exit dialog (shown on the Back key). The callbacks are set by the game and run on the main
// thread; the host's listener reads them on its own thread only to decide whether to queue anything.

#include "bridge/AdCallbacks.h"
#include "bridge/CallbackField.h"
#include "bridge/IExitAdBridge.h"
#include "bridge/LiveLink.h"

#include <memory>

namespace roadlet {

class ExitAd {
public:
    explicit ExitAd(int pid);
    // Asks the host to destroy its object, as Dispose does (once).
    ~ExitAd();
    ExitAd(const ExitAd&) = delete;
    ExitAd& operator=(const ExitAd&) = delete;

    void Load();
    void Fill();
    void Close();
    void Show();
    void AppExit();
    void Dispose();

    // Each stores the callback and hands it to the bridge's registration.
    void ExitAdReceived(ExitAdBridgeCallback callback);
    void ExitAdClicked(ExitAdBridgeCallback callback);
    void ExitAdDismissed(ExitAdBridgeCallback callback);
    void ExitAdPresent(ExitAdBridgeCallback callback);
    void ExitAdExit(ExitAdBridgeCallback callback);
    void ExitAdCanceled(ExitAdBridgeCallback callback);
    void ExitAdError(ExitAdErrorCallback callback);

    CallbackField<ExitAdBridgeCallback> exitAdReceived;
    CallbackField<ExitAdBridgeCallback> exitAdClicked;
    CallbackField<ExitAdBridgeCallback> exitAdDismissed;
    CallbackField<ExitAdBridgeCallback> exitAdPresent;
    CallbackField<ExitAdBridgeCallback> exitAdExit;
    CallbackField<ExitAdBridgeCallback> exitAdCancel;
    CallbackField<ExitAdErrorCallback> exitAdError;
    // Part of the host's listener, never set by the game.
    CallbackField<ExitAdBridgeCallback> exitAdMore;
    std::unique_ptr<IExitAdBridge> objExitAd;

    // For work on other threads that must not outlive this object.
    std::shared_ptr<LiveLink<ExitAd>> link() const { return m_Link; }

private:
    std::shared_ptr<LiveLink<ExitAd>> m_Link;
    bool m_Disposed = false;
};

} // namespace roadlet
