#pragma once
// The do-nothing bridge for a banner: what runs where no host is attached. `createInstance` makes
// a bridge of the implementation chosen at start-up (see BridgeImplementations); `Instance` is the
// one made on first use.

#include "bridge/IBannerAdBridge.h"

#include <memory>

namespace roadlet {

class BannerAdBridge : public IBannerAdBridge {
public:
    void Create(int /*pid*/, AdPosition /*adPosition*/, BannerAd* /*bannerAd*/) override {}
    void Create(int /*pid*/, int /*x*/, int /*y*/, BannerAd* /*bannerAd*/) override {}
    void SetPosition(int /*x*/, int /*y*/) override {}
    int GetWidthInPixels() override { return 0; }
    int GetHeightInPixels() override { return 0; }
    void Load() override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    void OnAdLoaded(BannerAdCallback /*callback*/) override {}
    void OnAdClicked(BannerAdCallback /*callback*/) override {}
    void OnAdError(BannerAdErrorCallback /*callback*/) override {}
    // Takes the banner off the screen for good (the default has nothing to remove).
    virtual void Remove() {}

    static std::unique_ptr<IBannerAdBridge> createInstance();
    static IBannerAdBridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IBannerAdBridge> s_Instance;
};

} // namespace roadlet
