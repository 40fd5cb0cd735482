/*
 * Makes a global reference and ties its release to a shared count.
 */
#include "bridge/jni/JavaObject.h"

#include "bridge/jni/ThreadEnv.h"

namespace roadlet::jni {

JavaObject::JavaObject(JNIEnv* env, jobject object) {
    if (env == nullptr || object == nullptr) {
        return;
    }
    jobject global = env->NewGlobalRef(object);
    m_Ref = std::shared_ptr<_jobject>(global, [](jobject ref) {
        // The last copy may go on another thread, and a JNIEnv belongs to one thread, so the
        // deleter fetches its own.
        if (JNIEnv* e = ThreadEnv::get()) {
            e->DeleteGlobalRef(ref);
        }
    });
}

} // namespace roadlet::jni
