/*
 * Keeps the table that leads from a numeric handle to a C++ handler, and answers Java calls
 * through it. Once registerNatives() has bound dispatch(), a call arrives with its handle, take()
 * looks up the entry, the arguments become JavaValues, and the handler's answer is turned back
 * into a Java object. One mutex guards the table and the handle counter, but it is not held while
 * a handler runs, so a handler may itself add or remove entries.
 */
#include "bridge/jni/ProxyRegistry.h"

#include "bridge/jni/JavaHost.h"
#include "engine/Log.h"

#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace roadlet::jni {

namespace {

struct Entry {
    std::string name;
    ProxyRegistry::Handler handler;
    bool once = false;
};

std::mutex g_Lock;
// Handles count up and are not reused, so a late call on a removed proxy cannot land on a newer
// handler.
jlong g_Next = 1;
// Shared ownership keeps an entry alive for a call already under way when another thread removes
// it.
std::unordered_map<jlong, std::shared_ptr<const Entry>>& entries() {
    static std::unordered_map<jlong, std::shared_ptr<const Entry>> all;
    return all;
}

// The entry for a call; a one-shot entry leaves the registry as it is taken.
std::shared_ptr<const Entry> take(jlong handle) {
    // Lookup and erase happen under the same lock, so of two threads calling a one-shot handle at
    // once, only one gets the entry.
    std::lock_guard lock(g_Lock);
    auto it = entries().find(handle);
    if (it == entries().end()) {
        return nullptr;
    }
    std::shared_ptr<const Entry> entry = it->second;
    if (entry->once) {
        entries().erase(it);
    }
    return entry;
}

} // namespace

jlong ProxyRegistry::add(std::string name, Handler handler, bool once) {
    auto entry = std::make_shared<const Entry>(Entry{std::move(name), std::move(handler), once});
    std::lock_guard lock(g_Lock);
    jlong handle = g_Next++;
    entries().emplace(handle, std::move(entry));
    return handle;
}

void ProxyRegistry::remove(jlong handle) {
    std::lock_guard lock(g_Lock);
    entries().erase(handle);
}

std::size_t ProxyRegistry::size() {
    std::lock_guard lock(g_Lock);
    return entries().size();
}

bool ProxyRegistry::registerNatives(JNIEnv* env, jclass handlerClass) {
    // The signature must match both dispatch() and the Java declaration: a long, a String and an
    // Object array in, an Object out.
    JNINativeMethod method{const_cast<char*>("dispatch"),
                           const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
                           reinterpret_cast<void*>(&ProxyRegistry::dispatch)};
    env->RegisterNatives(handlerClass, &method, 1);
    return !JavaHost::failed(env, "host bridge: registering the listener dispatch");
}

jobject JNICALL ProxyRegistry::dispatch(JNIEnv* env, jclass, jlong handle, jstring method,
                                        jobjectArray args) {
    // A host thread can call back many times: its local references go with this frame.
    if (env->PushLocalFrame(32) != JNI_OK) {
        JavaHost::failed(env, "host bridge: no room for a host callback");
        // No frame was pushed, so this path must leave without PopLocalFrame.
        return nullptr;
    }
    jobject result = nullptr;
    const std::string name = JavaValue::text(env, method);
    std::shared_ptr<const Entry> entry = take(handle);
    if (!entry) {
        engine::logWarning("host bridge: the host called " + name + " on a listener the game no longer has");
    } else {
        std::vector<JavaValue> values;
        const jsize count = args != nullptr ? env->GetArrayLength(args) : 0;
        for (jsize i = 0; i < count; ++i) {
            jobject arg = env->GetObjectArrayElement(args, i);
            if (JavaHost::failed(env, "host bridge: reading a callback's arguments")) {
                break;
            }
            values.push_back(JavaValue::fromJava(env, arg));
        }
        try {
            JavaValue answer = entry->handler(name, values);
            result = answer.toJava(env);
        } catch (const std::exception& e) {
            engine::logError("host bridge: " + entry->name + "." + name + " failed: " + e.what());
        } catch (...) {
            engine::logError("host bridge: " + entry->name + "." + name + " failed");
        }
    }
    // Popping frees the frame's local references, result among them; the reference returned is a
    // fresh one, valid in the caller's frame.
    return env->PopLocalFrame(result);
}

} // namespace roadlet::jni
