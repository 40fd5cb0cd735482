/*
 * Holds one host video object and its listener, both set by Create; the commands go through call,
 * which skips them while there is no object.
 */
#pragma once
// The promotional video window on the Android host: every call is made at once.

#include "bridge/IDLVideoAdBridge.h"
#include "bridge/android/DLVideoAdBridgeListenerProxy.h"
#include "bridge/jni/JavaCalls.h"

#include <memory>

namespace roadlet {

class DLVideoAdBridgeAndroid : public IDLVideoAdBridge {
public:
    void Create(int x, int y, DLVideoAd* dlVideoAd) override;
    void Load() override;
    bool IsReadyToShow() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    void Hide() override;
    void Destroy() override;
    // Nothing to register here: the listener looks up the DLVideoAd's callback fields at the time
    // of each event.
    void OnAdLoaded(DLVideoAdCallback) override {}
    void OnAdClicked(DLVideoAdCallback) override {}
    void OnAdError(DLVideoAdErrorCallback) override {}

private:
    void call(const char* method, const jni::JavaArgs& args = {});

    jni::JavaObject objDLVideoAd;
    std::unique_ptr<DLVideoAdBridgeListenerProxy> m_Listener;
};

} // namespace roadlet
