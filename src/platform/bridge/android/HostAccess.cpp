/*
 * Gives the ad and analytics bridges their activity and lets the listener proxies read callback
 * arguments without trusting their number or type. The three argument readers share one pattern:
 * check the index, try the conversion, and on either failure log through mistyped and return
 * nullopt. Callers therefore test a single result.
 */
#include "bridge/android/HostAccess.h"

#include "bridge/HostClassNames.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"

namespace roadlet::android {

jni::JavaObject currentActivity() {
    auto activity = jni::JavaCalls::getStaticField(HostClassNames::current().playerClass, "currentActivity");
    // Two cases count as no activity: the field could not be read, or it was read but holds no
    // object. Both give the caller an empty object to test.
    if (!activity || activity->toObject() == jni::JavaObject()) {
        engine::logError("host bridge: the host has no current activity");
        return {};
    }
    return activity->toObject();
}

namespace {
void mistyped(const std::vector<jni::JavaValue>& args, std::size_t index, std::string_view callback,
              const char* wanted) {
    // The index is checked again because this runs both for a missing argument and for one of the
    // wrong type. Index 0 with an empty list logs "no argument" and never touches args[0].
    engine::logWarning("host bridge: " + std::string(callback) + " came with " +
                       (index < args.size() ? args[index].describe() : std::string("no argument")) +
                       " where " + wanted + " belongs; ignored");
}
} // namespace

std::optional<int> intArgument(const std::vector<jni::JavaValue>& args, std::size_t index,
                               std::string_view callback) {
    if (index < args.size()) {
        // This tests whether a value is present, not the value itself, so an argument of 0 is
        // returned as a valid int.
        if (auto v = args[index].toInt()) {
            return v;
        }
    }
    mistyped(args, index, callback, "an int");
    return std::nullopt;
}

std::optional<std::string> textArgument(const std::vector<jni::JavaValue>& args, std::size_t index,
                                        std::string_view callback) {
    if (index < args.size()) {
        if (auto v = args[index].toText()) {
            return v;
        }
    }
    mistyped(args, index, callback, "a text");
    return std::nullopt;
}

std::optional<jni::JavaObject> objectArgument(const std::vector<jni::JavaValue>& args, std::size_t index,
                                              std::string_view callback) {
    if (index < args.size()) {
        // Here the object itself is tested, so an empty one is refused like a wrong type and a
        // returned object never tests false.
        if (jni::JavaObject o = args[index].toObject()) {
            return o;
        }
    }
    mistyped(args, index, callback, "a host object");
    return std::nullopt;
}

} // namespace roadlet::android
