/*
 * Sets up and keeps the Java handles the rest of the bridge relies on. attach gathers classes,
 * method IDs and a class loader into a local cache and publishes it only when every step has
 * worked. After that, findClass looks up host classes through that loader and remembers them in a
 * map shared by all threads under a lock. failed is the common exception check, used by attach
 * itself as well as by later calls.
 */
#include "bridge/jni/JavaHost.h"

#include "bridge/jni/JavaValue.h"
#include "bridge/jni/ProxyRegistry.h"
#include "engine/Log.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace roadlet::jni {

namespace {

// Guards the class map only; it is not held during calls into Java.
std::mutex g_ClassesLock;
std::unordered_map<std::string, jclass>& classes() {
    static std::unordered_map<std::string, jclass> found;
    return found;
}

// FindClass wants names with slashes, unlike the dotted names findClass takes. The global
// reference is needed because a local one dies when the native call returns to Java.
jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (JavaHost::failed(env, std::string("host bridge: no class ") + name) || local == nullptr) {
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

} // namespace

bool JavaHost::failed(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable error = env->ExceptionOccurred();
    // The exception has to be fetched before it is cleared, and cleared before toString is called,
    // since JNI does not allow method calls while one is pending.
    env->ExceptionClear();
    std::string text = "(no description)";
    // Null until attach publishes the cache, so failures during set-up are logged as "(no
    // description)".
    if (s_Cache.toString != nullptr) {
        auto described = static_cast<jstring>(env->CallObjectMethod(error, s_Cache.toString));
        // toString can throw as well; that second exception is dropped and the placeholder text
        // stays.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (described != nullptr) {
            text = JavaValue::text(env, described);
            env->DeleteLocalRef(described);
        }
    }
    env->DeleteLocalRef(error);
    engine::logError(std::string(what) + ": " + text);
    return true;
}

bool JavaHost::attach(JavaVM* vm, jobject classLoader) {
    if (s_Vm != nullptr) {
        return true;
    }
    JNIEnv* env = nullptr;
    // GetEnv only reports the environment of a thread that is already attached; it does not attach
    // one.
    if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        engine::logError("host bridge: set up from a thread that is not attached to the Java VM");
        return false;
    }
    Cache c;
    c.object = globalClass(env, "java/lang/Object");
    c.string = globalClass(env, "java/lang/String");
    c.integer = globalClass(env, "java/lang/Integer");
    c.boolean = globalClass(env, "java/lang/Boolean");
    c.floatClass = globalClass(env, "java/lang/Float");
    c.hostCalls = globalClass(env, "com/roadlet/bridge/HostCalls");
    c.handler = globalClass(env, "com/roadlet/bridge/NativeInvocationHandler");
    // Checked before the method lookups, which must not be given a null class.
    if (c.object == nullptr || c.string == nullptr || c.integer == nullptr || c.boolean == nullptr ||
        c.floatClass == nullptr || c.hostCalls == nullptr || c.handler == nullptr) {
        engine::logError("host bridge: the bridge's Java classes are missing; the host stays unreachable");
        return false;
    }
    c.toString = env->GetMethodID(c.object, "toString", "()Ljava/lang/String;");
    c.integerValueOf = env->GetStaticMethodID(c.integer, "valueOf", "(I)Ljava/lang/Integer;");
    c.intValue = env->GetMethodID(c.integer, "intValue", "()I");
    c.booleanValueOf = env->GetStaticMethodID(c.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
    c.booleanValue = env->GetMethodID(c.boolean, "booleanValue", "()Z");
    c.floatValueOf = env->GetStaticMethodID(c.floatClass, "valueOf", "(F)Ljava/lang/Float;");
    c.floatValue = env->GetMethodID(c.floatClass, "floatValue", "()F");
    const char* object = "Ljava/lang/Object;";
    const char* objects = "[Ljava/lang/Object;";
    const char* cls = "Ljava/lang/Class;";
    const char* str = "Ljava/lang/String;";
    // Builds a JNI signature: sig({cls, str}, object) gives
    // "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/Object;".
    auto sig = [](std::initializer_list<const char*> params, const char* result) {
        std::string s = "(";
        for (const char* p : params) {
            s += p;
        }
        return s + ")" + result;
    };
    // These signatures are a contract with two sides: the Java methods of HostCalls, and the
    // varargs passed in findClass, JavaCalls and JavaProxy. Change them together.
    c.find = env->GetStaticMethodID(c.hostCalls, "find", sig({str, "Ljava/lang/ClassLoader;"}, cls).c_str());
    c.callStatic =
        env->GetStaticMethodID(c.hostCalls, "callStatic", sig({cls, str, objects}, object).c_str());
    c.call = env->GetStaticMethodID(c.hostCalls, "call", sig({object, str, objects}, object).c_str());
    c.construct = env->GetStaticMethodID(c.hostCalls, "construct", sig({cls, objects}, object).c_str());
    c.getStatic = env->GetStaticMethodID(c.hostCalls, "getStatic", sig({cls, str}, object).c_str());
    c.setStatic = env->GetStaticMethodID(c.hostCalls, "setStatic", sig({cls, str, object}, "V").c_str());
    // "J" is a Java long, which carries the registry handle.
    c.newProxy = env->GetStaticMethodID(c.hostCalls, "newProxy", sig({cls, "J"}, object).c_str());
    if (failed(env, "host bridge: the bridge's Java classes do not match this game")) {
        return false;
    }
    if (classLoader == nullptr) {
        jclass classClass = env->FindClass("java/lang/Class");
        jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        // A class is itself an object of java.lang.Class, so getClassLoader is called on the
        // HostCalls reference.
        jobject loader = env->CallObjectMethod(c.hostCalls, getLoader);
        if (failed(env, "host bridge: no class loader")) {
            return false;
        }
        c.classLoader = env->NewGlobalRef(loader);
        env->DeleteLocalRef(loader);
        env->DeleteLocalRef(classClass);
    } else {
        // The caller's reference may be a local one, so the cache takes its own.
        c.classLoader = env->NewGlobalRef(classLoader);
    }
    if (!ProxyRegistry::registerNatives(env, c.handler)) {
        return false;
    }
    // attached() looks at s_Vm, so it is set last, once the cache is filled. Every failure above
    // leaves it null, and a later attach starts over.
    s_Cache = c;
    s_Vm = vm;
    return true;
}

jclass JavaHost::findClass(JNIEnv* env, std::string_view name) {
    const std::string key(name);
    {
        // The lock is released before Java is asked, so a slow class load does not hold up lookups
        // of known classes.
        std::lock_guard lock(g_ClassesLock);
        if (auto it = classes().find(key); it != classes().end()) {
            return it->second;
        }
    }
    jstring jname = JavaValue::newString(env, key);
    auto local = static_cast<jclass>(
        env->CallStaticObjectMethod(s_Cache.hostCalls, s_Cache.find, jname, s_Cache.classLoader));
    env->DeleteLocalRef(jname);
    // A missing class is not remembered; the next request asks Java again.
    if (failed(env, "host bridge: no host class " + key) || local == nullptr) {
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    std::lock_guard lock(g_ClassesLock);
    // Two threads may both miss the map and load the same class. emplace keeps the first entry,
    // the loser frees its own reference, and both return the stored one.
    auto [it, added] = classes().emplace(key, global);
    if (!added) {
        env->DeleteGlobalRef(global); // another thread found it first
    }
    return it->second;
}

} // namespace roadlet::jni
