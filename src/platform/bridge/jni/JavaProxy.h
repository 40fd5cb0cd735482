#pragma once
// A Java object implementing a host interface by name (java.lang.reflect.Proxy) whose calls reach
// a C++ handler, on whatever thread the host calls from. The handler must look after itself: it
// may run after the JavaProxy went (the host may hold the object longer), so it captures what it
// needs, not the owner. Letting the JavaProxy go cuts the handler off: later calls are logged and
// answered with null.

#include "bridge/jni/JavaObject.h"
#include "bridge/jni/ProxyRegistry.h"

#include <string>
#include <string_view>

namespace roadlet::jni {

class JavaProxy {
public:
    // An empty proxy (logged) when the interface or the host is missing.
    JavaProxy(std::string_view interfaceName, ProxyRegistry::Handler handler);
    ~JavaProxy();
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const JavaObject& object() const { return m_Object; }
    const std::string& interfaceName() const { return m_Interface; }

    // A Java object implementing `interfaceName` for a handle of the registry (null, logged, on
    // failure); the caller owns the handle.
    static JavaObject make(std::string_view interfaceName, jlong handle);

private:
    std::string m_Interface;
    jlong m_Handle = 0;
    JavaObject m_Object;
};

} // namespace roadlet::jni
