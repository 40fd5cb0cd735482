#pragma once
// A rewarded video on the desktop host. Requests go to the host thread; a request before Create is
// skipped, as on a phone. The callback registrations do nothing: the listener reads the ad object's
// fields.

#include "bridge/IVideoAdBridge.h"
#include "bridge/desktop/DesktopHost.h"

namespace roadlet {

class DesktopVideoAdBridge : public IVideoAdBridge {
public:
    explicit DesktopVideoAdBridge(DesktopHost& host) : m_Host(host) {}
    void Create(int pid, VideoAd* videoAd) override;
    void Load() override;
    void PlayAd() override;
    void Destroy() override;
    void OnAdEnd(VideoAdEndCallback /*callback*/) override {}
    void OnAdStart(VideoAdNormalCallback /*callback*/) override {}
    void OnAdClick(VideoAdNormalCallback /*callback*/) override {}
    void OnAdClose(VideoAdNormalCallback /*callback*/) override {}
    void OnVideoCompleted(VideoAdNormalCallback /*callback*/) override {}
    void OnAdError(VideoAdErrorCallback /*callback*/) override {}
    void OnAdPlayable(VideoAdNormalCallback /*callback*/) override {}

private:
    DesktopHost& m_Host;
    VideoAd* m_Ad = nullptr;
    int m_Slot = 0;
};

} // namespace roadlet
