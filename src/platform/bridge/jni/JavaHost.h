#pragma once
// The game's hold on the Java side: the VM, the class loader that sees the application's classes
// (FindClass on a thread the VM did not start only sees the system's), and global references to
// the classes and methods the bridge uses on every call, all taken once at set-up.
//
// On Android, attach runs in JNI_OnLoad with the activity's class loader; in the tests it runs once
// on the VM the test environment created.

#include <jni.h>

#include <string_view>

namespace roadlet::jni {

// What the bridge keeps of the Java side.
struct JavaCache {
    jobject classLoader = nullptr;
    jclass hostCalls = nullptr; // com.roadlet.bridge.HostCalls
    jmethodID find = nullptr;
    jmethodID callStatic = nullptr;
    jmethodID call = nullptr;
    jmethodID construct = nullptr;
    jmethodID getStatic = nullptr;
    jmethodID setStatic = nullptr;
    jmethodID newProxy = nullptr;
    jclass handler = nullptr; // com.roadlet.bridge.NativeInvocationHandler
    jclass object = nullptr;
    jmethodID toString = nullptr;
    jclass string = nullptr;
    jclass integer = nullptr;
    jmethodID integerValueOf = nullptr;
    jmethodID intValue = nullptr;
    jclass boolean = nullptr;
    jmethodID booleanValueOf = nullptr;
    jmethodID booleanValue = nullptr;
    jclass floatClass = nullptr;
    jmethodID floatValueOf = nullptr;
    jmethodID floatValue = nullptr;
};

class JavaHost {
public:
    using Cache = JavaCache;

    // Sets the bridge up on `vm` from a thread attached to it. `classLoader` null: the loader of the
    // bridge's own Java classes. False (logged) when those classes are missing; a second call
    // changes nothing and returns true.
    static bool attach(JavaVM* vm, jobject classLoader = nullptr);
    static bool attached() { return s_Vm != nullptr; }
    static JavaVM* vm() { return s_Vm; }
    static const Cache& cache() { return s_Cache; }

    // The class by its binary name ("pkg.Outer$Inner") through the cached loader, as a global
    // reference kept for the run. Null (logged, exception cleared) when it is not there.
    static jclass findClass(JNIEnv* env, std::string_view name);

    // When an exception is pending: clears it, logs "<what>: <exception>" as an error and returns
    // true. Every call into Java is followed by this.
    static bool failed(JNIEnv* env, std::string_view what);

private:
    static inline JavaVM* s_Vm = nullptr;
    static inline Cache s_Cache;
};

} // namespace roadlet::jni
