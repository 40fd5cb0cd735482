/*
 * Registers a C++ handler under a handle and has Java build a proxy object that carries it.
 */
#include "bridge/jni/JavaProxy.h"

#include "bridge/jni/JavaHost.h"
#include "bridge/jni/ThreadEnv.h"
#include "engine/Log.h"

namespace roadlet::jni {

// Members are initialised in declaration order, so the name and handle exist before make uses
// them. If make fails, the handler stays registered until the destructor.
JavaProxy::JavaProxy(std::string_view interfaceName, ProxyRegistry::Handler handler)
    : m_Interface(interfaceName), m_Handle(ProxyRegistry::add(m_Interface, std::move(handler))) {
    m_Object = make(m_Interface, m_Handle);
}

JavaProxy::~JavaProxy() {
    ProxyRegistry::remove(m_Handle);
}

JavaObject JavaProxy::make(std::string_view interfaceName, jlong handle) {
    if (!JavaHost::attached()) {
        engine::logError("host bridge: no host to implement " + std::string(interfaceName) + " for");
        return {};
    }
    JNIEnv* env = ThreadEnv::get();
    if (env == nullptr) {
        return {};
    }
    jclass type = JavaHost::findClass(env, interfaceName);
    if (type == nullptr) {
        return {};
    }
    const JavaHost::Cache& c = JavaHost::cache();
    jobject local = env->CallStaticObjectMethod(c.hostCalls, c.newProxy, type, handle);
    if (JavaHost::failed(env, "host bridge: implementing " + std::string(interfaceName))) {
        return {};
    }
    // JavaObject takes its own global reference, so the local one can go at once.
    JavaObject proxy(env, local);
    env->DeleteLocalRef(local);
    return proxy;
}

} // namespace roadlet::jni
