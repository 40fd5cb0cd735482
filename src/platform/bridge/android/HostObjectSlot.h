#pragma once
// A host object made on the host's UI thread and used from there and from the main thread.

#include "bridge/jni/JavaObject.h"

#include <mutex>

namespace roadlet {

class HostObjectSlot {
public:
    jni::JavaObject get() const {
        std::lock_guard lock(m_Lock);
        return m_Object;
    }
    void set(jni::JavaObject object) {
        std::lock_guard lock(m_Lock);
        m_Object = std::move(object);
    }

private:
    mutable std::mutex m_Lock;
    jni::JavaObject m_Object;
};

} // namespace roadlet
