#pragma once
// Implements the host's promotional video listener interface (by name) for one DLVideoAd: each host callback
// is read on the host's thread (the ad object held through its link, so a callback
// after the ad object went does nothing) and handed to the main thread (see ListenerQueue.h).

#include "bridge/DLVideoAd.h"
#include "bridge/LiveLink.h"
#include "bridge/jni/JavaProxy.h"

#include <memory>
#include <string_view>

namespace roadlet {

class DLVideoAdBridgeListenerProxy {
public:
    DLVideoAdBridgeListenerProxy(std::string_view interfaceName, std::shared_ptr<LiveLink<DLVideoAd>> ad);

    const jni::JavaObject& object() const { return m_Proxy.object(); }

private:
    jni::JavaProxy m_Proxy;
};

} // namespace roadlet
