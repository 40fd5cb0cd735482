/*
 * Builds the promotional video object and its listener in Create, then drives the object by method
 * name. Create has to succeed first: until then commands do nothing and IsReadyToShow answers
 * false.
 */
#include "bridge/android/DLVideoAdBridgeAndroid.h"

#include "bridge/DLVideoAd.h"
#include "bridge/HostClassNames.h"
#include "bridge/Loom.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"

namespace roadlet {

using jni::JavaCalls;

void DLVideoAdBridgeAndroid::Create(int x, int y, DLVideoAd* dlVideoAd) {
    // Host callbacks only queue their work, so the dispatcher that drains it is made here, before
    // a listener is attached.
    Loom::Current();
    const HostClassNames& names = HostClassNames::current();
    m_Listener =
        std::make_unique<DLVideoAdBridgeListenerProxy>(names.promoVideoListenerInterface, dlVideoAd->link());
    auto made = JavaCalls::construct(names.promoVideoClass, {android::currentActivity(), x, y});
    if (!made || made->isNull()) {
        return;
    }
    objDLVideoAd = made->toObject();
    // Attached only once the object exists; m_Listener keeps the proxy alive beyond this call.
    call("setListener", {m_Listener->object()});
}

void DLVideoAdBridgeAndroid::call(const char* method, const jni::JavaArgs& args) {
    if (objDLVideoAd) {
        JavaCalls::call(objDLVideoAd, method, args);
    }
}

void DLVideoAdBridgeAndroid::Load() {
    call("load");
}

bool DLVideoAdBridgeAndroid::IsReadyToShow() {
    if (!objDLVideoAd) {
        return false;
    }
    auto ready = JavaCalls::call(objDLVideoAd, "isReadyToShow");
    // A missing answer and one that is not a bool both count as not ready.
    return ready && ready->toBool().value_or(false);
}

void DLVideoAdBridgeAndroid::Show() {
    call("show");
}

void DLVideoAdBridgeAndroid::SetPosition(int x, int y) {
    call("setPosition", {x, y});
}

void DLVideoAdBridgeAndroid::Hide() {
    call("hide");
}

void DLVideoAdBridgeAndroid::Destroy() {
    call("destroy");
}

} // namespace roadlet
