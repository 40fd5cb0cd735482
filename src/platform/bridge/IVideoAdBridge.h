/*
 * Abstract contract for a rewarded video: requests go out through the plain calls, and events come
 * back through the registered callbacks.
 */
#pragma once
// What a rewarded video needs from the host.

#include "bridge/AdCallbacks.h"

namespace roadlet {

// A declaration is enough, since only a pointer to it is passed.
class VideoAd;

class IVideoAdBridge {
public:
    virtual ~IVideoAdBridge() = default;
    virtual void Create(int pid, VideoAd* videoAd) = 0;
    virtual void Load() = 0;
    virtual void PlayAd() = 0;
    virtual void Destroy() = 0;
    // The end event has a callback type of its own, unlike start, click, close, completed and
    // playable.
    virtual void OnAdEnd(VideoAdEndCallback callback) = 0;
    virtual void OnAdStart(VideoAdNormalCallback callback) = 0;
    virtual void OnAdClick(VideoAdNormalCallback callback) = 0;
    virtual void OnAdClose(VideoAdNormalCallback callback) = 0;
    virtual void OnVideoCompleted(VideoAdNormalCallback callback) = 0;
    virtual void OnAdError(VideoAdErrorCallback callback) = 0;
    virtual void OnAdPlayable(VideoAdNormalCallback callback) = 0;
};

} // namespace roadlet
