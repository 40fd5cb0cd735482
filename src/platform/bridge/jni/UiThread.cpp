/*
 * Wraps a C++ step in a one-shot registry handler and a Java Runnable, then passes that to the
 * activity. The handler is registered first because the proxy carries its handle, and the UI
 * thread may run it before post() returns.
 */
#include "bridge/jni/UiThread.h"

#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/JavaProxy.h"
#include "bridge/jni/ProxyRegistry.h"
#include "engine/Log.h"

namespace roadlet::jni {

bool UiThread::post(const JavaObject& activity, std::string what, std::function<void()> step) {
    if (!activity) {
        engine::logError("host bridge: no activity to run " + what + " on its UI thread");
        return false;
    }
    jlong handle = ProxyRegistry::add(
        what,
        [step = std::move(step)](std::string_view method, const std::vector<JavaValue>&) {
            if (method == "run") {
                step();
            }
            return JavaValue();
        },
        true);
    JavaObject runnable = JavaProxy::make("java.lang.Runnable", handle);
    if (!runnable || !JavaCalls::call(activity, "runOnUiThread", {JavaValue(runnable)})) {
        // The runnable will not use up its one-shot entry, so it is removed here, releasing the
        // step.
        ProxyRegistry::remove(handle);
        engine::logError("host bridge: the host did not take " + what + " for its UI thread");
        return false;
    }
    return true;
}

} // namespace roadlet::jni
