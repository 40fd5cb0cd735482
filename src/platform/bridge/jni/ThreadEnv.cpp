/*
 * Finds the JNIEnv of the calling thread, attaching the thread to the VM if needed. A thread-local
 * guard remembers an attachment made here, and its destructor undoes it when the thread ends.
 */
#include "bridge/jni/ThreadEnv.h"

#include "bridge/jni/JavaHost.h"
#include "engine/Log.h"

namespace roadlet::jni {

namespace {
// Detaches, at the thread's end, a thread that get() attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread t_Attached;
} // namespace

jint ThreadEnv::attachCurrentThread(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

JNIEnv* ThreadEnv::get() {
    JavaVM* vm = JavaHost::vm();
    if (vm == nullptr) {
        engine::logError("host bridge: no Java VM is set up");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // An attached thread is answered here, which includes later calls from a thread that get()
    // attached earlier.
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return env;
    }
    if (status != JNI_EDETACHED || attachCurrentThread(vm, &env) != JNI_OK) {
        engine::logError("host bridge: this thread cannot reach the Java VM");
        return nullptr;
    }
    // Set only after our own attach succeeded, so threads attached elsewhere keep a null vm and
    // are not detached.
    t_Attached.vm = vm;
    return env;
}

bool ThreadEnv::attachedHere() {
    return t_Attached.vm != nullptr;
}

} // namespace roadlet::jni
