#pragma once
// Implements the host's exit dialog listener interface (by name) for one ExitAd: each host callback
// is read on the host's thread (the ad object held through its link, so a callback
// after the ad object went does nothing) and handed to the main thread (see ListenerQueue.h).

#include "bridge/ExitAd.h"
#include "bridge/LiveLink.h"
#include "bridge/jni/JavaProxy.h"

#include <memory>
#include <string_view>

namespace roadlet {

class ExitAdBridgeListenerProxy {
public:
    ExitAdBridgeListenerProxy(std::string_view interfaceName, std::shared_ptr<LiveLink<ExitAd>> ad);

    const jni::JavaObject& object() const { return m_Proxy.object(); }

private:
    jni::JavaProxy m_Proxy;
};

} // namespace roadlet
