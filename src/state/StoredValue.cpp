/*
 * Reads and writes single saved values in the key-value store, putting a fallback in place of
 * damaged ones. A read checks the key's stored type, lets the Codec for T decode it, then tests
 * the result against the bounds and the check; failing any step hands the key to ToolUtils and
 * yields the fallback. `get` builds on `read` and writes the fallback over a damaged value, and
 * `setIfChanged` builds on `get`. The state they share is the store itself.
 */
#include "state/StoredValue.h"

#include "core/TextForm.h"
#include "engine/KeyValueStore.h"
#include "state/ToolUtils.h"

#include <charconv>
#include <cmath>

namespace roadlet {
namespace {

using engine::ValueType;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

// How each kind of value sits in the store. `decode` is called only for a key of the right type
// and gives nothing for a stored value that is not one of its kind.
template <class T>
struct Codec;

template <>
struct Codec<std::int32_t> {
    static constexpr ValueType type = ValueType::Int;
    static constexpr const char* what = "a whole number";
    static std::optional<std::int32_t> decode(std::string_view key) { return store().getInt(key); }
    static bool encode(std::string_view key, std::int32_t value) { return store().setInt(key, value); }
    static std::string text(std::int32_t value) { return std::to_string(value); }
};

template <>
struct Codec<float> {
    static constexpr ValueType type = ValueType::Float;
    static constexpr const char* what = "a number";
    static std::optional<float> decode(std::string_view key) {
        float value = store().getFloat(key);
        // NaN compares false with both bounds and would pass `accepts`, so it has to be turned
        // away here.
        return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
    }
    static bool encode(std::string_view key, float value) { return store().setFloat(key, value); }
    static std::string text(float value) { return textForm(value); }
};

template <>
struct Codec<bool> {
    static constexpr ValueType type = ValueType::Int;
    static constexpr const char* what = "0 or 1";
    static std::optional<bool> decode(std::string_view key) {
        std::int32_t value = store().getInt(key);
        // Shares the integer type with int32, so a stored 2 passes the type check and is caught
        // here as damaged.
        if (value != 0 && value != 1) {
            return std::nullopt;
        }
        return value == 1;
    }
    static bool encode(std::string_view key, bool value) { return store().setInt(key, value ? 1 : 0); }
    static std::string text(bool value) { return value ? "1" : "0"; }
};

template <>
struct Codec<std::int64_t> {
    static constexpr ValueType type = ValueType::Text;
    static constexpr const char* what = "a time in seconds";
    static std::optional<std::int64_t> decode(std::string_view key) {
        std::string text = store().getString(key);
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses trailing characters: "12x" parses as 12 without an error but stops
        // at the x. A number too big for 64 bits sets `ec`.
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    }
    static bool encode(std::string_view key, std::int64_t value) {
        // Twenty characters hold any 64-bit number, so no text is built on the heap.
        char digits[24];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        (void)ec;
        // to_chars writes no terminating zero, so the length comes from `end`.
        return store().setString(key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    static std::string text(std::int64_t value) { return std::to_string(value); }
};

template <>
struct Codec<std::string> {
    static constexpr ValueType type = ValueType::Text;
    static constexpr const char* what = "a text";
    static std::optional<std::string> decode(std::string_view key) { return store().getString(key); }
    static bool encode(std::string_view key, const std::string& value) {
        return store().setString(key, value);
    }
    static std::string text(const std::string& value) { return value; }
};

template <>
struct Codec<BigInteger> {
    static constexpr ValueType type = ValueType::Text;
    static constexpr const char* what = "a whole number";
    static std::optional<BigInteger> decode(std::string_view key) {
        return parseBigInteger(store().getString(key));
    }
    static bool encode(std::string_view key, const BigInteger& value) {
        return store().setString(key, toDecimalText(value));
    }
    static std::string text(const BigInteger& value) { return toDecimalText(value); }
};

const char* typeName(ValueType type) {
    switch (type) {
    case ValueType::Int:
        return "an integer";
    case ValueType::Float:
        return "a float";
    case ValueType::Text:
        return "a text";
    }
    return "an unknown type";
}

} // namespace

// An absent key is not damage: it gives the fallback with nothing logged. Damage is handed over
// before returning, while the key still holds the bad value that `get` then overwrites.
template <class T>
typename StoredValue<T>::Reading StoredValue<T>::read(const T& fallback) const {
    std::optional<ValueType> type = store().typeOf(m_Key);
    if (!type) {
        return {fallback, Found::Absent};
    }
    if (*type == Codec<T>::type) {
        std::optional<T> value = Codec<T>::decode(m_Key);
        if (value && accepts(*value)) {
            return {std::move(*value), Found::Sound};
        }
        ToolUtils::KeepDamagedValue(m_Key, describe());
    } else {
        ToolUtils::KeepDamagedValue(m_Key, describe() + " stored as " + typeName(Codec<T>::type) +
                                               " (it is stored as " + typeName(*type) + ")");
    }
    return {fallback, Found::Damaged};
}

template <class T>
T StoredValue<T>::get(const T& fallback) const {
    Reading reading = read(fallback);
    if (reading.found == Found::Damaged) {
        set(reading.value);
    }
    return std::move(reading.value);
}

// The range is not tested here; a value outside it is written and counts as damaged at the next
// read, so callers must keep to the range.
template <class T>
bool StoredValue<T>::set(const T& value) const {
    return Codec<T>::encode(m_Key, value);
}

template <class T>
bool StoredValue<T>::setIfChanged(const T& value) const {
    // `get` runs first and may itself repair the key: with a damaged value and `value` equal to
    // the default, the default gets stored, yet this returns false.
    return !(get() == value) && set(value);
}

// Both bounds are inclusive and use only `<`, so T needs no other ordering operator. With bounds 0
// and 5, 5 passes because 5 < 5 is false.
template <class T>
bool StoredValue<T>::accepts(const T& value) const {
    if (m_Min && value < *m_Min) {
        return false;
    }
    if (m_Max && *m_Max < value) {
        return false;
    }
    return m_Check == nullptr || m_Check(value);
}

template <class T>
std::string StoredValue<T>::describe() const {
    // A minimum of 0 alone gives "a whole number of at least 0" for an int32.
    std::string text = m_What != nullptr ? m_What : Codec<T>::what;
    if (m_Min && m_Max) {
        text += " from " + Codec<T>::text(*m_Min) + " to " + Codec<T>::text(*m_Max);
    } else if (m_Min) {
        text += " of at least " + Codec<T>::text(*m_Min);
    } else if (m_Max) {
        text += " of at most " + Codec<T>::text(*m_Max);
    }
    return text;
}

// The member templates are defined in this file, so a further T needs its Codec above and a line
// here, or its users fail to link.
template class StoredValue<std::int32_t>;
template class StoredValue<float>;
template class StoredValue<bool>;
template class StoredValue<std::int64_t>;
template class StoredValue<std::string>;
template class StoredValue<BigInteger>;

} // namespace roadlet
