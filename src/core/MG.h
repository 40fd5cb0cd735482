/*
 * Reads go through the cache: the first read of a key fetches its text from the store, and later
 * reads parse the cached text again for the type asked for. SetValue changes the cache and the
 * store together, so both hold the same text after a write. resetToStartup empties only the cache,
 * and the next read goes back to the store.
 */
#pragma once
// A small cached table over the key-value store: values are kept as text, under their key, and
// read back as the type asked for. A text that does not read as that type gives the default (and a
// log line); nothing stored is changed by reading.

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "core/TypeName.h"
#include "engine/KeyValueStore.h"

#include <charconv>
#include <map>
#include <string>
#include <type_traits>

namespace roadlet {

template <class T>
struct ValueDetail {
    // Both members are copies, so changing them does not touch the cache.
    std::string key;
    T value;
};

class MG {
public:
    static constexpr const char* m_GoldID = "gold";
    // The cache: key to value text.
    static std::map<std::string, std::string, std::less<>>& m_Dict() {
        static std::map<std::string, std::string, std::less<>> dict;
        // The static initialiser registers the reset once, on the first use of the table, however
        // often m_Dict() is called.
        static const bool registered = (StaticResets::add(&MG::resetToStartup), true);
        (void)registered;
        return dict;
    }

    template <class T>
    static ValueDetail<T> GetValue(const std::string& key, const T& defaultValue) {
        auto it = m_Dict().find(key);
        if (it == m_Dict().end()) {
            // The default goes in as text, so it takes the same way back through fromText as a
            // stored value.
            std::string text = engine::KeyValueStore::shared().getString(key, toText(defaultValue));
            it = m_Dict().emplace(key, std::move(text)).first;
        }
        return {key, fromText<T>(key, it->second, defaultValue)};
    }

    template <class T>
    static void SetValue(const T& value, const std::string& key) {
        std::string text = toText(value);
        auto it = m_Dict().find(key);
        // Values are compared as text: an equal one costs no store write, while a key not yet
        // cached is always written.
        if (it != m_Dict().end() && it->second == text) {
            return;
        }
        m_Dict().insert_or_assign(key, text);
        engine::KeyValueStore::shared().setString(key, text);
    }

    static int gold() { return GetValue<int>(m_GoldID, 0).value; }
    static void setGold(int value) { SetValue<int>(value, m_GoldID); }

    static void resetToStartup() { m_Dict().clear(); }

private:
    template <class T>
    static std::string toText(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            return textForm(value);
        }
    }

    template <class T>
    static T fromText(const std::string& key, const std::string& text, const T& fallback) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (text == "True" || text == "true" || text == "1") {
                return true;
            }
            if (text == "False" || text == "false" || text == "0") {
                return false;
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            T value{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The number must fill the whole text: for an int "12" gives 12, but "12x", an empty
            // text or a number too large for the type gives the fallback.
            if (ec == std::errc{} && end == text.data() + text.size()) {
                return value;
            }
        }
        Trace::LogWarning("MG: the value of " + key + " (" + text + ") is not a " + typeName(typeid(T)));
        return fallback;
    }
};

} // namespace roadlet
