#pragma once
// A value crossing into or out of the host, boxed as Java boxes it: null, Boolean, Integer, Float,
// String or any other object.

#include "bridge/jni/JavaObject.h"

#include <jni.h>

#include <optional>
#include <string>
#include <variant>

namespace roadlet::jni {

class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : m_Value(value) {}                     // NOLINT: boxed like Java boxes
    JavaValue(int value) : m_Value(value) {}                      // NOLINT
    JavaValue(float value) : m_Value(value) {}                    // NOLINT
    JavaValue(std::string value) : m_Value(std::move(value)) {}   // NOLINT
    JavaValue(const char* value) : m_Value(std::string(value)) {} // NOLINT
    JavaValue(JavaObject value) : m_Value(std::move(value)) {}    // NOLINT

    bool isNull() const;
    // The value when it has that type, else nothing.
    std::optional<bool> toBool() const;
    std::optional<int> toInt() const;
    std::optional<float> toFloat() const;
    std::optional<std::string> toText() const;
    // Any object, strings and boxes excluded (null: an empty object).
    JavaObject toObject() const;
    // "null", "Integer 3", "String \"x\"", "object": for log lines.
    std::string describe() const;

    // A new local reference (boxes for the primitives, a new String for text).
    jobject toJava(JNIEnv* env) const;
    static JavaValue fromJava(JNIEnv* env, jobject object);

    // Text in and out of Java as UTF-16 (NewString), not the modified UTF-8 of NewStringUTF.
    static jstring newString(JNIEnv* env, const std::string& utf8);
    static std::string text(JNIEnv* env, jstring string);

private:
    jobject box(JNIEnv* env) const;
    std::variant<std::monostate, bool, int, float, std::string, JavaObject> m_Value;
};

} // namespace roadlet::jni
