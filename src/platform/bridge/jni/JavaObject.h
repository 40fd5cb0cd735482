#pragma once
// A Java object held by the game across calls and threads: one global reference, shared by the
// copies, released when the last copy goes.

#include <jni.h>

#include <memory>

namespace roadlet::jni {

class JavaObject {
public:
    JavaObject() = default;
    // Takes a new global reference to `object` (null stays null).
    JavaObject(JNIEnv* env, jobject object);

    jobject get() const { return m_Ref ? m_Ref.get() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const JavaObject& other) const { return get() == other.get(); }

private:
    std::shared_ptr<_jobject> m_Ref;
};

} // namespace roadlet::jni
