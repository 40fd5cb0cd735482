#pragma once
// The do-nothing bridge for the promotional video window: what runs where no host is attached.
// `createInstance` makes a bridge of the implementation chosen at start-up (see BridgeImplementations);
// `Instance` is the one made on first use.

#include "bridge/IDLVideoAdBridge.h"

#include <memory>

namespace roadlet {

class DLVideoAdBridge : public IDLVideoAdBridge {
public:
    void Create(int /*x*/, int /*y*/, DLVideoAd* /*dlVideoAd*/) override {}
    void Load() override {}
    bool IsReadyToShow() override { return false; }
    void Show() override {}
    void SetPosition(int /*x*/, int /*y*/) override {}
    void Hide() override {}
    void Destroy() override {}
    void OnAdLoaded(DLVideoAdCallback /*callback*/) override {}
    void OnAdClicked(DLVideoAdCallback /*callback*/) override {}
    void OnAdError(DLVideoAdErrorCallback /*callback*/) override {}

    static std::unique_ptr<IDLVideoAdBridge> createInstance();
    static IDLVideoAdBridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IDLVideoAdBridge> s_Instance;
};

} // namespace roadlet
