#pragma once
// One value of the saved game in the key-value store: its key, its default and the values it may
// hold. The store keeps every value in memory, so a read goes to the store each time and nothing is
// cached here.
//
// Kinds of value and how each is stored:
//   std::int32_t  an integer                  float        a float (finite)
//   bool          the integer 1 or 0           std::string  a text
//   std::int64_t  a time second as decimal text
//   BigInteger    a whole number of any size as decimal text ("-" first when negative)
//
// A stored value of the wrong type, a text that is not a number of its kind, or a number outside
// the value's range is damaged: the read logs the key and the stored text, keeps that text under
// "<key>.damaged" (ToolUtils::KeepDamagedText) and gives the default, which `get` also stores so
// that the damage is reported once.

#include "state/BigInteger.h"

#include <cstdint>
#include <optional>
#include <string>

namespace roadlet {

template <class T>
class StoredValue {
public:
    enum class Found { Absent, Sound, Damaged };
    struct Reading {
        T value;
        Found found;
    };
    using Check = bool (*)(const T&);

    // Any value of its kind.
    constexpr StoredValue(const char* key, T defaultValue) : m_Key(key), m_Default(std::move(defaultValue)) {}
    // A number from `min` to `max`; either bound may be left open.
    constexpr StoredValue(const char* key, T defaultValue, std::optional<T> min, std::optional<T> max)
        : m_Key(key), m_Default(std::move(defaultValue)), m_Min(std::move(min)), m_Max(std::move(max)) {}
    // A value `check` accepts; `what` says what it has to be (for the log).
    constexpr StoredValue(const char* key, T defaultValue, Check check, const char* what)
        : m_Key(key), m_Default(std::move(defaultValue)), m_Check(check), m_What(what) {}

    const char* key() const { return m_Key; }
    const T& defaultValue() const { return m_Default; }

    // The stored value and whether it was there, sound or damaged. A damaged value is logged and
    // kept already; the reading then holds the default (or `fallback`), which it does not store.
    Reading read() const { return read(m_Default); }
    Reading read(const T& fallback) const;
    // The stored value, or the default when it is absent or damaged; a damaged value is replaced by
    // the default in the store. `fallback` stands in for the default where it is only known at the
    // time of the read (the current time, say).
    T get() const { return get(m_Default); }
    T get(const T& fallback) const;
    // Stores the value; reports false only when the store refused it.
    bool set(const T& value) const;
    // Stores the value only when it differs from what `get` gives (an absent key reads as its
    // default, so setting the default writes nothing); reports whether it stored.
    bool setIfChanged(const T& value) const;

    // Whether the value is one this key may hold.
    bool accepts(const T& value) const;
    // What a sound stored value is, for the log: "a whole number from 1 to 28".
    std::string describe() const;

private:
    const char* m_Key;
    T m_Default;
    std::optional<T> m_Min;
    std::optional<T> m_Max;
    Check m_Check = nullptr;
    const char* m_What = nullptr;
};

extern template class StoredValue<std::int32_t>;
extern template class StoredValue<float>;
extern template class StoredValue<bool>;
extern template class StoredValue<std::int64_t>;
extern template class StoredValue<std::string>;
extern template class StoredValue<BigInteger>;

} // namespace roadlet
