#pragma once
// The game's saved progress: integer, float and text values by key, kept in one SQLite database in
// the data folder.
//
// Reads come from an in-memory copy of the whole store. Writes go to that copy at once and are
// remembered as pending; `commit` writes every pending change in one transaction. The frame loop
// calls `commit` at the end of every frame, so a crash loses at most the changes of one frame, and
// `save` commits straight away (the game calls it when it quits or goes to the background).
//
// Types: every key holds exactly one type, the type it was last written with. Reading a key with a
// getter of another type returns that getter's default value and leaves the stored value alone
// (getInt on a text key gives the default, not a parse of the text); `hasKey` is true either way
// and `typeOf` tells what the key holds.
//
// A store file that is not a database, or fails SQLite's integrity check, is never overwritten: it
// is renamed to "<file>.damaged-<yyyyMMdd-HHmmss>" (with its -wal and -shm companions), a log line
// says so, and a fresh store starts in its place. If no file can be opened at all, the store runs
// in memory only and logs an error; the game keeps working but cannot keep its progress.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace roadlet::engine {

enum class ValueType { Int = 0, Float = 1, Text = 2 };

class KeyValueStore {
public:
    // Opens the store file, creating it (and its folder) when missing. Never returns null.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
    // A store that lives in memory only (the default shared store until the game opens its file).
    static std::unique_ptr<KeyValueStore> openInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;
    std::optional<ValueType> typeOf(std::string_view key) const;

    // Setters report false (and log) only for an empty key; the value is then not stored.
    bool setInt(std::string_view key, std::int32_t value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    // Reports whether the key existed.
    bool deleteKey(std::string_view key);
    void deleteAll();

    // Writes every pending change in one transaction. On failure the changes stay pending (the next
    // commit tries again), the reason is logged and false is returned.
    bool commit();
    // Commit now and fold the write-ahead log into the database file.
    bool save();

    std::size_t pendingCount() const;
    // How often the store's files were written: commits that wrote changes, and checkpoints. A
    // platform that keeps the data folder elsewhere too (the browser's storage) copies it out when
    // this moved.
    std::uint64_t fileWrites() const;
    std::size_t size() const;
    // The database file, empty for a memory-only store.
    const std::filesystem::path& file() const;
    bool persistent() const;
    // Where a damaged file was moved to when this store was opened, if that happened.
    const std::optional<std::filesystem::path>& movedAside() const;

    // The store the whole game reads and writes. Starts as a memory-only store.
    static KeyValueStore& shared();
    // Replaces the shared store (the previous one is committed and closed). Returns the new one.
    static KeyValueStore& setShared(std::unique_ptr<KeyValueStore> store);
    // A fresh memory-only shared store.
    static void resetToStartup();

    struct Impl;

private:
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_Impl;
};

} // namespace roadlet::engine
