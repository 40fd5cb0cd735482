/*
 * Carries calls by name into Java through the static methods of the HostCalls class. Each public
 * method opens a CallScope, finds the class if it needs one, converts names and arguments to Java
 * objects, makes the call and checks for an exception. A failed step yields null and ends the call
 * early with an empty optional or false. JavaHost::attach must have succeeded first, because the
 * class and method handles come from its cache.
 */
#include "bridge/jni/JavaCalls.h"

#include "bridge/jni/JavaHost.h"
#include "bridge/jni/ThreadEnv.h"
#include "engine/Log.h"

#include <string>

namespace roadlet::jni {

namespace {

// One call's JNI environment and local frame; its references go when it ends.
class CallScope {
public:
    // Leaves m_Env null when there is no host, no environment or no local frame. Callers must test
    // env() before anything else, since the other members use m_Env unchecked.
    explicit CallScope(std::string what) : m_What(std::move(what)) {
        if (!JavaHost::attached()) {
            engine::logError("host bridge: " + m_What + " without a host");
            return;
        }
        m_Env = ThreadEnv::get();
        // The frame has room for at least 16 local references and collects those made during the
        // call, so a native thread that never returns to Java does not pile them up.
        if (m_Env != nullptr && m_Env->PushLocalFrame(16) != JNI_OK) {
            JavaHost::failed(m_Env, "host bridge: " + m_What);
            m_Env = nullptr;
        }
    }
    ~CallScope() {
        // A null m_Env means no frame was pushed, so popping here would remove somebody else's.
        if (m_Env != nullptr) {
            m_Env->PopLocalFrame(nullptr);
        }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    JNIEnv* env() const { return m_Env; }
    bool failed() const { return JavaHost::failed(m_Env, "host bridge: " + m_What + " failed"); }

    // Null means failure only: an empty argument list still gives an array, of length zero. The
    // elements' local references are left to the frame.
    jobjectArray array(const JavaArgs& args) const {
        jobjectArray out =
            m_Env->NewObjectArray(static_cast<jsize>(args.size()), JavaHost::cache().object, nullptr);
        if (failed()) {
            return nullptr;
        }
        for (std::size_t i = 0; i < args.size(); ++i) {
            jobject value = args[i].toJava(m_Env);
            m_Env->SetObjectArrayElement(out, static_cast<jsize>(i), value);
            if (failed()) {
                return nullptr;
            }
        }
        return out;
    }
    jstring text(std::string_view s) const {
        jstring out = JavaValue::newString(m_Env, std::string(s));
        return failed() ? nullptr : out;
    }
    // The exception check comes first because an object returned alongside a pending exception
    // means nothing. A null object without an exception is a valid result, distinct from the empty
    // optional.
    std::optional<JavaValue> result(jobject object) const {
        if (failed()) {
            return std::nullopt;
        }
        return JavaValue::fromJava(m_Env, object);
    }

private:
    std::string m_What;
    JNIEnv* m_Env = nullptr;
};

std::string joined(std::string_view a, std::string_view b) {
    return std::string(a) + "." + std::string(b);
}

} // namespace

std::optional<JavaValue> JavaCalls::callStatic(std::string_view className, std::string_view method,
                                               const JavaArgs& args) {
    CallScope scope("calling " + joined(className, method));
    JNIEnv* env = scope.env();
    if (env == nullptr) {
        return std::nullopt;
    }
    jclass type = JavaHost::findClass(env, className);
    // Each step runs only if the one before it worked, as JNI forbids most calls while something
    // is wrong. The single null test on the last value therefore covers the whole chain.
    jstring name = type != nullptr ? scope.text(method) : nullptr;
    jobjectArray boxed = name != nullptr ? scope.array(args) : nullptr;
    if (boxed == nullptr) {
        return std::nullopt;
    }
    const JavaHost::Cache& c = JavaHost::cache();
    // The arguments go through C varargs, unchecked by the compiler, so their order and types must
    // match the signature given in JavaHost::attach: Class, String, Object[]. The result is
    // converted before the scope's destructor frees the local reference.
    return scope.result(env->CallStaticObjectMethod(c.hostCalls, c.callStatic, type, name, boxed));
}

std::optional<JavaValue> JavaCalls::call(const JavaObject& target, std::string_view method,
                                         const JavaArgs& args) {
    CallScope scope("calling " + std::string(method) + " on a host object");
    JNIEnv* env = scope.env();
    if (env == nullptr) {
        return std::nullopt;
    }
    jstring name = scope.text(method);
    jobjectArray boxed = name != nullptr ? scope.array(args) : nullptr;
    if (boxed == nullptr) {
        return std::nullopt;
    }
    const JavaHost::Cache& c = JavaHost::cache();
    // The target object takes the place of the class here, matching the signature Object, String,
    // Object[].
    return scope.result(env->CallStaticObjectMethod(c.hostCalls, c.call, target.get(), name, boxed));
}

std::optional<JavaValue> JavaCalls::construct(std::string_view className, const JavaArgs& args) {
    CallScope scope("making a " + std::string(className));
    JNIEnv* env = scope.env();
    if (env == nullptr) {
        return std::nullopt;
    }
    jclass type = JavaHost::findClass(env, className);
    jobjectArray boxed = type != nullptr ? scope.array(args) : nullptr;
    if (boxed == nullptr) {
        return std::nullopt;
    }
    const JavaHost::Cache& c = JavaHost::cache();
    // There is no member name to pass, so the signature is just Class and Object[].
    return scope.result(env->CallStaticObjectMethod(c.hostCalls, c.construct, type, boxed));
}

std::optional<JavaValue> JavaCalls::getStaticField(std::string_view className, std::string_view field) {
    CallScope scope("reading " + joined(className, field));
    JNIEnv* env = scope.env();
    if (env == nullptr) {
        return std::nullopt;
    }
    jclass type = JavaHost::findClass(env, className);
    jstring name = type != nullptr ? scope.text(field) : nullptr;
    if (name == nullptr) {
        return std::nullopt;
    }
    const JavaHost::Cache& c = JavaHost::cache();
    return scope.result(env->CallStaticObjectMethod(c.hostCalls, c.getStatic, type, name));
}

bool JavaCalls::setStaticField(std::string_view className, std::string_view field, const JavaValue& value) {
    CallScope scope("writing " + joined(className, field));
    JNIEnv* env = scope.env();
    if (env == nullptr) {
        return false;
    }
    jclass type = JavaHost::findClass(env, className);
    jstring name = type != nullptr ? scope.text(field) : nullptr;
    if (name == nullptr) {
        return false;
    }
    jobject boxed = value.toJava(env);
    const JavaHost::Cache& c = JavaHost::cache();
    env->CallStaticVoidMethod(c.hostCalls, c.setStatic, type, name, boxed);
    // A void call returns nothing to inspect, so the exception check alone decides the answer.
    return !scope.failed();
}

} // namespace roadlet::jni
