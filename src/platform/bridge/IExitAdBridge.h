/*
 * Abstract contract that ExitAd drives, starting with Create in its constructor and then
 * forwarding requests and callbacks.
 */
#pragma once
// What the exit dialog needs from the host.

#include "bridge/AdCallbacks.h"

namespace roadlet {

class ExitAd;

class IExitAdBridge {
public:
    virtual ~IExitAdBridge() = default;
    // The ExitAd owns this bridge, so the pointer back to it must not be deleted here.
    virtual void Create(int pid, ExitAd* exitAd) = 0;
    virtual void Show() = 0;
    virtual void Fill() = 0;
    virtual void Load() = 0;
    virtual void Close() = 0;
    // Serves both AppExit and Dispose, so an implementation can receive it more than once.
    virtual void Exit() = 0;
    virtual void OnAdExit(ExitAdBridgeCallback callback) = 0;
    virtual void OnAdReceived(ExitAdBridgeCallback callback) = 0;
    virtual void OnAdClicked(ExitAdBridgeCallback callback) = 0;
    virtual void OnAdDismissed(ExitAdBridgeCallback callback) = 0;
    virtual void OnAdPresent(ExitAdBridgeCallback callback) = 0;
    virtual void OnAdCanceled(ExitAdBridgeCallback callback) = 0;
    virtual void OnAdError(ExitAdErrorCallback callback) = 0;
};

} // namespace roadlet
