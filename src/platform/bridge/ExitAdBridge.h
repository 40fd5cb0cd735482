#pragma once
// The do-nothing bridge for the exit dialog: what runs where no host is attached. `createInstance` makes
// a bridge of the implementation chosen at start-up (see BridgeImplementations); `Instance` is the
// one made on first use.

#include "bridge/IExitAdBridge.h"

#include <memory>

namespace roadlet {

class ExitAdBridge : public IExitAdBridge {
public:
    void Create(int /*pid*/, ExitAd* /*exitAd*/) override {}
    void Show() override {}
    void Fill() override {}
    void Load() override {}
    void Close() override {}
    void Exit() override {}
    void OnAdExit(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdReceived(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdClicked(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdDismissed(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdPresent(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdCanceled(ExitAdBridgeCallback /*callback*/) override {}
    void OnAdError(ExitAdErrorCallback /*callback*/) override {}

    static std::unique_ptr<IExitAdBridge> createInstance();
    static IExitAdBridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IExitAdBridge> s_Instance;
};

} // namespace roadlet
