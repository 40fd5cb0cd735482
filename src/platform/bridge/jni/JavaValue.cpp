/*
 * Converts between a C++ variant and the Java objects that stand for its values. Going out,
 * toJava() has box() pick the Java form by the alternative held and then checks for a failed JNI
 * call; coming in, fromJava() tests the object's class and unboxes it. Text takes its own path
 * through newString() and text(), which translate between UTF-8 and UTF-16 by hand. The class
 * handles and method ids all come from JavaHost::cache(), so that has to be filled before a value
 * crosses.
 */
#include "bridge/jni/JavaValue.h"

#include "bridge/jni/JavaHost.h"

#include <vector>

namespace roadlet::jni {

// Two states count as null: no value at all, and a JavaObject that holds nothing. box() turns both
// into nullptr.
bool JavaValue::isNull() const {
    if (std::holds_alternative<std::monostate>(m_Value)) {
        return true;
    }
    const auto* object = std::get_if<JavaObject>(&m_Value);
    return object != nullptr && !*object;
}

std::optional<bool> JavaValue::toBool() const {
    if (const bool* v = std::get_if<bool>(&m_Value)) {
        return *v;
    }
    return std::nullopt;
}

std::optional<int> JavaValue::toInt() const {
    if (const int* v = std::get_if<int>(&m_Value)) {
        return *v;
    }
    return std::nullopt;
}

// The alternative must match exactly, with no numeric conversion: a value holding the int 3 gives
// nothing here, and 3.0f gives nothing from toInt().
std::optional<float> JavaValue::toFloat() const {
    if (const float* v = std::get_if<float>(&m_Value)) {
        return *v;
    }
    return std::nullopt;
}

std::optional<std::string> JavaValue::toText() const {
    if (const std::string* v = std::get_if<std::string>(&m_Value)) {
        return *v;
    }
    return std::nullopt;
}

JavaObject JavaValue::toObject() const {
    if (const JavaObject* v = std::get_if<JavaObject>(&m_Value)) {
        return *v;
    }
    return {};
}

// Nulls are sorted out first, so whatever reaches the last line is a non-null object. Floats print
// with the six decimals of std::to_string: 1.5f becomes "Float 1.500000".
std::string JavaValue::describe() const {
    if (isNull()) {
        return "null";
    }
    if (auto b = toBool()) {
        return std::string("Boolean ") + (*b ? "true" : "false");
    }
    if (auto i = toInt()) {
        return "Integer " + std::to_string(*i);
    }
    if (auto f = toFloat()) {
        return "Float " + std::to_string(*f);
    }
    if (auto t = toText()) {
        return "String \"" + *t + "\"";
    }
    return "object";
}

// A nullptr result can mean either a null value or a failed boxing; only the second is reported
// through failed().
jobject JavaValue::toJava(JNIEnv* env) const {
    jobject boxed = box(env);
    if (JavaHost::failed(env, "host bridge: boxing " + describe())) {
        return nullptr;
    }
    return boxed;
}

jobject JavaValue::box(JNIEnv* env) const {
    const JavaHost::Cache& c = JavaHost::cache();
    if (const bool* b = std::get_if<bool>(&m_Value)) {
        return env->CallStaticObjectMethod(c.boolean, c.booleanValueOf, static_cast<jboolean>(*b));
    }
    if (const int* i = std::get_if<int>(&m_Value)) {
        return env->CallStaticObjectMethod(c.integer, c.integerValueOf, static_cast<jint>(*i));
    }
    if (const float* f = std::get_if<float>(&m_Value)) {
        return env->CallStaticObjectMethod(c.floatClass, c.floatValueOf, static_cast<jfloat>(*f));
    }
    if (const std::string* s = std::get_if<std::string>(&m_Value)) {
        return newString(env, *s);
    }
    if (const JavaObject* o = std::get_if<JavaObject>(&m_Value); o != nullptr && *o) {
        // The caller gets a local reference of its own, separate from the one the JavaObject
        // holds.
        return env->NewLocalRef(o->get());
    }
    return nullptr;
}

JavaValue JavaValue::fromJava(JNIEnv* env, jobject object) {
    if (object == nullptr) {
        return {};
    }
    const JavaHost::Cache& c = JavaHost::cache();
    JavaValue value;
    // Only these four classes are unpacked. A Long or a Double matches none of them and stays an
    // object, for which toInt() and toFloat() give nothing.
    if (env->IsInstanceOf(object, c.integer)) {
        value = JavaValue(static_cast<int>(env->CallIntMethod(object, c.intValue)));
    } else if (env->IsInstanceOf(object, c.boolean)) {
        value = JavaValue(env->CallBooleanMethod(object, c.booleanValue) == JNI_TRUE);
    } else if (env->IsInstanceOf(object, c.floatClass)) {
        value = JavaValue(static_cast<float>(env->CallFloatMethod(object, c.floatValue)));
    } else if (env->IsInstanceOf(object, c.string)) {
        value = JavaValue(text(env, static_cast<jstring>(object)));
    } else {
        value = JavaValue(JavaObject(env, object));
    }
    // One check serves every branch: after a Java exception the number a Call...Method returned
    // means nothing, so the value is dropped for a null one.
    if (JavaHost::failed(env, "host bridge: reading a value from the host")) {
        return {};
    }
    return value;
}

jstring JavaValue::newString(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units;
    // The byte count is an upper bound: one to three bytes give one unit and four bytes give two,
    // so the vector never regrows.
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0xFFFD;
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 0;
        // A byte that cannot lead a sequence, or a sequence cut off by the end of the string,
        // becomes U+FFFD and only that one byte is skipped. The size test also keeps the loop
        // below from reading past the end.
        if (length == 0 || i + length > utf8.size()) {
            length = 1; // a stray byte: replaced
        } else {
            // The mask strips the length bits from the lead byte. For C3 A9, length is 2 and the
            // mask 0x1F, leaving 3; then (3 << 6) | 0x29 gives U+00E9.
            cp = length == 1 ? byte : byte & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            }
        }
        i += length;
        // Code points past 16 bits need a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
        // D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string JavaValue::text(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(string);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    // GetStringRegion copies into our buffer, so there are no pinned characters to release
    // afterwards.
    env->GetStringRegion(string, 0, length, units.data());
    if (JavaHost::failed(env, "host bridge: reading a text")) {
        return {};
    }
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // The index test has to precede the reads of the next unit. A joined pair uses up both
        // units through ++i: D83D DE00 becomes U+1F600 again.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        // The thresholds are the largest values that fit one, two and three bytes, plus one.
        // U+20AC takes the three-byte branch and comes out as E2 82 AC.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace roadlet::jni
