#pragma once
// Values a player must not edit (the login days, the last network time), kept in the same database
// as the key-value store but sealed: each value is encrypted and authenticated with a key derived
// from a secret, under a fresh random nonce, and bound to its key name, so that a value edited in
// the file, cut short, or copied over from another key no longer opens.
//
// A value that does not open reads as absent (the getter's default) and is logged once; writing the
// key again replaces it. The sealed values share the key space of the plain store: a sealed key is
// a text value there, which the plain getters read as the sealed text.
//
// The secret comes from the application's settings; the built-in one keeps saves readable when no
// setting names another. Changing the secret makes every sealed value unreadable.
//
// The browser build has no libsodium yet: there nothing is sealed, every obscured value reads as
// absent and writes are dropped (logged once).
//
// Main thread only, like the store beneath it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace roadlet::engine {

class KeyValueStore;

class ObscuredStore {
public:
    // The secret used when the application sets none.
    static constexpr std::string_view kBuiltInSecret = "obscured store: built-in secret";

    // Seals into `store`, or into whatever KeyValueStore::shared() is at each call when null.
    explicit ObscuredStore(std::string_view secret, KeyValueStore* store = nullptr);
    ~ObscuredStore();
    ObscuredStore(const ObscuredStore&) = delete;
    ObscuredStore& operator=(const ObscuredStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    // True when the key holds a value that opens as a sealed value.
    bool hasKey(std::string_view key) const;

    // Setters report false (and log) for an empty key, and in a build that cannot seal.
    bool setInt(std::string_view key, std::int32_t value);
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    // Commits the store beneath now (the store's save).
    bool save();

    // The sealed view of the shared store, keyed with the secret in force.
    static ObscuredStore& shared();
    // The secret the shared view uses from now on (empty: the built-in one).
    static void setSecret(std::string_view secret);
    static void resetToStartup();

private:
    enum class Kind : char { Int = 'i', Text = 's' };
    // The opened value with its kind as the first character, or nothing (logged once) when it does
    // not open.
    std::optional<std::string> open(std::string_view key) const;
    std::optional<std::string> open(std::string_view key, Kind kind) const;
    bool seal(std::string_view key, Kind kind, std::string_view plain);
    KeyValueStore& store() const;

    KeyValueStore* m_Store;
    std::array<unsigned char, 32> m_Key;
    // Keys whose unopenable value was logged already, with that value.
    mutable std::set<std::pair<std::string, std::string>> m_Logged;
};

} // namespace roadlet::engine
