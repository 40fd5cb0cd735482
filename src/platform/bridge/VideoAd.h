#pragma once
// A rewarded video of the host's advertising service. The callbacks are set by the game (through
// the capitalised setters) and run on the main thread; the host's listener reads them on its own
// thread to decide whether to queue anything, and marks the video playable from there.

#include "bridge/AdCallbacks.h"
#include "bridge/CallbackField.h"
#include "bridge/IVideoAdBridge.h"
#include "bridge/LiveLink.h"

#include <atomic>
#include <memory>

namespace roadlet {

class VideoAd {
public:
    explicit VideoAd(int pid);
    // Asks the host to destroy its object, as Dispose does (once).
    ~VideoAd();
    VideoAd(const VideoAd&) = delete;
    VideoAd& operator=(const VideoAd&) = delete;

    void LoadAd();
    void PlayAdVideo();
    bool IsAdPlayable() const { return isAdPlayable.load(); }
    void Dispose();

    // Each stores the callback and hands it to the bridge's registration.
    void VideoAdStart(VideoAdNormalCallback callback);
    void VideoAdClick(VideoAdNormalCallback callback);
    void VideoAdClose(VideoAdNormalCallback callback);
    void VideoCompleted(VideoAdNormalCallback callback);
    void VideoAdError(VideoAdErrorCallback callback);
    void VideoAdEnd(VideoAdEndCallback callback);
    void VideoAdPlayable(VideoAdNormalCallback callback);

    CallbackField<VideoAdNormalCallback> videoAdStart;
    CallbackField<VideoAdNormalCallback> videoAdClick;
    CallbackField<VideoAdNormalCallback> videoAdClose;
    CallbackField<VideoAdNormalCallback> videoAdCompleted;
    CallbackField<VideoAdErrorCallback> videoAdError;
    CallbackField<VideoAdEndCallback> videoAdEnd;
    CallbackField<VideoAdNormalCallback> videoAdPlayable;
    // Written by the host's listener thread, read by the game.
    std::atomic<bool> isAdPlayable{false};
    std::unique_ptr<IVideoAdBridge> objVideoAdBridge;

    // For work on other threads that must not outlive this object.
    std::shared_ptr<LiveLink<VideoAd>> link() const { return m_Link; }

private:
    std::shared_ptr<LiveLink<VideoAd>> m_Link;
    bool m_Disposed = false;
};

} // namespace roadlet
