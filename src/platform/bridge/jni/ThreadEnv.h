#pragma once
// The JNI environment of the calling thread. A thread the VM does not know yet is attached on first
// use and detached when it ends; threads the VM started (the host's), or that were attached by
// someone else, are never detached by us.

#include <jni.h>

namespace roadlet::jni {

class ThreadEnv {
public:
    // Null (logged) when no VM is set up or the thread cannot be attached.
    static JNIEnv* get();
    // Whether this thread was attached by get().
    static bool attachedHere();

private:
    // Android's AttachCurrentThread takes JNIEnv**, the desktop JDK's void**.
    static jint attachCurrentThread(JavaVM* vm, JNIEnv** env);
};

} // namespace roadlet::jni
