#pragma once
// The rewarded video on the Android host. Create remembers what it needs at once and makes the host
// video object on the host's UI thread; load, play and destroy run there too, after it, in order.
// The UI-thread steps hold the bridge's state, not the bridge: they may run after it went.

#include "bridge/IVideoAdBridge.h"
#include "bridge/LiveLink.h"
#include "bridge/android/HostObjectSlot.h"
#include "bridge/android/VideoAdBridgeListenerProxy.h"

#include <memory>
#include <string>

namespace roadlet {

class VideoAdBridgeAndroid : public IVideoAdBridge {
public:
    void Create(int pid, VideoAd* videoAd) override;
    void Load() override;
    void PlayAd() override;
    void Destroy() override;
    // The listener proxy reads the ad object's fields itself: registrations change nothing.
    void OnAdEnd(VideoAdEndCallback) override {}
    void OnAdStart(VideoAdNormalCallback) override {}
    void OnAdClick(VideoAdNormalCallback) override {}
    void OnAdClose(VideoAdNormalCallback) override {}
    void OnVideoCompleted(VideoAdNormalCallback) override {}
    void OnAdError(VideoAdErrorCallback) override {}
    void OnAdPlayable(VideoAdNormalCallback) override {}

private:
    struct State {
        HostObjectSlot objVideoAdBridge;
        jni::JavaObject currentActivity;
        jni::JavaObject context;
        std::shared_ptr<LiveLink<VideoAd>> mVideoAd;
        int mPid = 0;
        std::string audienceClass;
        std::unique_ptr<VideoAdBridgeListenerProxy> listener; // UI thread
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace roadlet
