#pragma once
// The native side of every Java proxy the game made (listeners, UI-thread runnables): a handle
// per proxy, the handler it calls, and the native method the Java handler class reaches it by.
//
// A host may call a proxy on any thread, twice, with what it likes, or after the game let the proxy
// go: a handle that is gone is logged and answered with null; a C++ exception stops at the
// boundary (logged); every call runs inside its own local frame.

#include "bridge/jni/JavaValue.h"

#include <jni.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::jni {

class ProxyRegistry {
public:
    using Handler = std::function<JavaValue(std::string_view method, const std::vector<JavaValue>& args)>;

    // `once`: forgotten after its first call (runnables). `name` is for log lines.
    static jlong add(std::string name, Handler handler, bool once = false);
    static void remove(jlong handle);
    static std::size_t size();

    // Registers the native dispatch method on the Java handler class.
    static bool registerNatives(JNIEnv* env, jclass handlerClass);

private:
    static jobject JNICALL dispatch(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args);
};

} // namespace roadlet::jni
