#pragma once
// The exit dialog on the Android host: made, loaded, shown and destroyed on the host's UI thread;
// filled and closed at once.

#include "bridge/IExitAdBridge.h"
#include "bridge/android/ExitAdBridgeListenerProxy.h"
#include "bridge/android/HostObjectSlot.h"

#include <memory>

namespace roadlet {

class ExitAdBridgeAndroid : public IExitAdBridge {
public:
    void Create(int pid, ExitAd* exitAd) override;
    void Show() override;
    void Fill() override;
    void Load() override;
    void Close() override;
    void Exit() override;
    void OnAdExit(ExitAdBridgeCallback) override {}
    void OnAdReceived(ExitAdBridgeCallback) override {}
    void OnAdClicked(ExitAdBridgeCallback) override {}
    void OnAdDismissed(ExitAdBridgeCallback) override {}
    void OnAdPresent(ExitAdBridgeCallback) override {}
    void OnAdCanceled(ExitAdBridgeCallback) override {}
    void OnAdError(ExitAdErrorCallback) override {}

private:
    void onUiThread(const char* what, const char* method);
    void direct(const char* method);

    struct State {
        HostObjectSlot objExitAd;
        jni::JavaObject activity;
        std::unique_ptr<ExitAdBridgeListenerProxy> listener; // UI thread
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace roadlet
