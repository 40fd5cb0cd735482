#pragma once
// The do-nothing bridge for a rewarded video: what runs where no host is attached. `createInstance` makes
// a bridge of the implementation chosen at start-up (see BridgeImplementations); `Instance` is the
// one made on first use.

#include "bridge/IVideoAdBridge.h"

#include <memory>

namespace roadlet {

class VideoAdBridge : public IVideoAdBridge {
public:
    void Create(int /*pid*/, VideoAd* /*videoAd*/) override {}
    void Load() override {}
    void PlayAd() override {}
    void Destroy() override {}
    void OnAdEnd(VideoAdEndCallback /*callback*/) override {}
    void OnAdStart(VideoAdNormalCallback /*callback*/) override {}
    void OnAdClick(VideoAdNormalCallback /*callback*/) override {}
    void OnAdClose(VideoAdNormalCallback /*callback*/) override {}
    void OnVideoCompleted(VideoAdNormalCallback /*callback*/) override {}
    void OnAdError(VideoAdErrorCallback /*callback*/) override {}
    void OnAdPlayable(VideoAdNormalCallback /*callback*/) override {}

    static std::unique_ptr<IVideoAdBridge> createInstance();
    static IVideoAdBridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IVideoAdBridge> s_Instance;
};

} // namespace roadlet
