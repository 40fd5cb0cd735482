/*
 * Ties one ad object to one bridge made for it: the constructor creates both, and loading, playing
 * and callback registration are passed straight on. The destructor disposes first and then severs
 * the link, so holders of the link can outlive the ad object.
 */
#include "bridge/VideoAd.h"

#include "bridge/VideoAdBridge.h"

namespace roadlet {

VideoAd::VideoAd(int pid)
    : objVideoAdBridge(VideoAdBridge::createInstance()), m_Link(std::make_shared<LiveLink<VideoAd>>(this)) {
    // Done in the body because the bridge receives this and may ask for link(), which needs m_Link
    // to be built.
    objVideoAdBridge->Create(pid, this);
}

VideoAd::~VideoAd() {
    Dispose();
    m_Link->sever();
}

void VideoAd::LoadAd() {
    objVideoAdBridge->Load();
}

void VideoAd::PlayAdVideo() {
    objVideoAdBridge->PlayAd();
}

void VideoAd::Dispose() {
    if (m_Disposed) {
        return;
    }
    // Set before the call, so a repeated Dispose, the destructor's included, does not reach the
    // host again.
    m_Disposed = true;
    objVideoAdBridge->Destroy();
}

void VideoAd::VideoAdStart(VideoAdNormalCallback callback) {
    // The field is assigned first because the move below gives the callback away; the setters that
    // follow keep the same order.
    videoAdStart = callback;
    objVideoAdBridge->OnAdStart(std::move(callback));
}

void VideoAd::VideoAdClick(VideoAdNormalCallback callback) {
    videoAdClick = callback;
    objVideoAdBridge->OnAdClick(std::move(callback));
}

void VideoAd::VideoAdClose(VideoAdNormalCallback callback) {
    videoAdClose = callback;
    objVideoAdBridge->OnAdClose(std::move(callback));
}

void VideoAd::VideoCompleted(VideoAdNormalCallback callback) {
    videoAdCompleted = callback;
    objVideoAdBridge->OnVideoCompleted(std::move(callback));
}

void VideoAd::VideoAdError(VideoAdErrorCallback callback) {
    videoAdError = callback;
    objVideoAdBridge->OnAdError(std::move(callback));
}

void VideoAd::VideoAdEnd(VideoAdEndCallback callback) {
    videoAdEnd = callback;
    objVideoAdBridge->OnAdEnd(std::move(callback));
}

void VideoAd::VideoAdPlayable(VideoAdNormalCallback callback) {
    videoAdPlayable = callback;
    objVideoAdBridge->OnAdPlayable(std::move(callback));
}

} // namespace roadlet
