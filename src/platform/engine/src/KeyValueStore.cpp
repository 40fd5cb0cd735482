/*
 * Keeps typed values under string keys in memory and writes the changes to a SQLite file in
 * batches. Opening loads every readable row into a cache, and reads are answered from that cache
 * alone. Setters and deletions change the cache at once and note the change as pending; commit
 * writes the pending changes in one transaction, and save also folds the write-ahead log into the
 * main file. A store without an open database works the same way but keeps nothing after it is
 * gone. One shared store, replaceable at run time, serves callers that don't hold their own.
 */
#include "engine/KeyValueStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <ctime>
#include <map>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

namespace roadlet::engine {
namespace {

using Value = std::variant<std::int32_t, float, std::string>;

// Lets the cache be searched with a string_view without building a std::string.
struct KeyHash {
    using is_transparent = void;
    // The standard guarantees that a string and a string_view with the same characters hash alike,
    // so a view finds the entry stored under a string.
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Relies on ValueType numbering its members in the order of the alternatives in Value. The same
// index is written to the file's type column, so reordering either one would make existing rows
// load wrongly or be ignored.
ValueType typeOfValue(const Value& value) {
    return static_cast<ValueType>(value.index());
}

// Local time as eight digits, a dash and six digits: 15 characters and the terminator, well within
// the buffer.
std::string localStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Owns one prepared statement and finalizes it at the end of its scope. It can't be copied, since
// two owners would finalize the same handle; finalizing a null handle after a failed prepare does
// nothing.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_Rc = sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_Rc == SQLITE_OK && m_Stmt != nullptr; }
    int prepareCode() const { return m_Rc; }
    sqlite3_stmt* get() const { return m_Stmt; }

private:
    sqlite3_stmt* m_Stmt = nullptr;
    int m_Rc = SQLITE_OK;
};

} // namespace

// The cache is what callers see; pending, together with pendingDeleteAll, is how it differs from
// the file. A null db means the store lives in memory only, and the methods that touch the file
// test for that.
struct KeyValueStore::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache;
    // Pending changes in key order; an empty optional is a deletion.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;
    Pending pending;
    // Entries of committed changes, kept for the next ones: the same few keys change frame after
    // frame (the gold above all), and reusing their entries keeps the frame free of heap work.
    std::vector<Pending::node_type> spare;
    // Means the table is emptied before the pending entries are written, so values set after
    // deleteAll survive it.
    bool pendingDeleteAll = false;
    std::optional<std::filesystem::path> movedAside;
    // Commits that wrote something and checkpoints that ran (see fileWrites).
    std::uint64_t fileWrites = 0;

    // The statements a commit runs, prepared once per open database (a commit a frame would
    // otherwise parse the same SQL again and again).
    struct CommitStatements {
        CommitStatements(sqlite3* db)
            : begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT"), rollback(db, "ROLLBACK"),
              clear(db, "DELETE FROM kv"),
              upsert(db, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
              remove(db, "DELETE FROM kv WHERE key = ?1") {}
        bool ok() const {
            return begin.ok() && commit.ok() && rollback.ok() && clear.ok() && upsert.ok() && remove.ok();
        }
        Statement begin, commit, rollback, clear, upsert, remove;
    };
    std::unique_ptr<CommitStatements> statements;

    ~Impl() { close(); }

    // The commit statements, prepared on first use; null (with the reason in `error`) when SQLite
    // refuses them.
    CommitStatements* commitStatements(std::string& error) {
        // A failed set is dropped, not kept, so the next commit tries to prepare the statements
        // again.
        if (!statements) {
            auto made = std::make_unique<CommitStatements>(db);
            if (!made->ok()) {
                error = sqlite3_errmsg(db);
                return nullptr;
            }
            statements = std::move(made);
        }
        return statements.get();
    }

    // Runs a prepared statement that returns no rows, and makes it ready for the next run.
    bool run(const Statement& statement, std::string& error) const {
        sqlite3_stmt* s = statement.get();
        bool done = sqlite3_step(s) == SQLITE_DONE;
        if (!done) {
            error = sqlite3_errmsg(db);
        }
        // Without the reset the statement could not take new bindings for the next key. Clearing
        // the bindings also drops the pointers to key and text memory that were bound without a
        // copy.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return done;
    }

    const Value* find(std::string_view key) const {
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : &it->second;
    }

    // Changes the cache and notes the change, unless the key already holds an equal value, which
    // keeps repeated writes away from the file. Values of different types are never equal: storing
    // float 1.0 over int 1 is a change and replaces the type too.
    bool put(std::string_view key, Value value) {
        if (key.empty()) {
            logError("key-value store: refusing to store a value under an empty key");
            return false;
        }
        auto it = cache.find(key);
        if (it != cache.end() && it->second == value) {
            return true;
        }
        if (it == cache.end()) {
            cache.emplace(std::string(key), value);
        } else {
            it->second = value;
        }
        markPending(key, std::optional<Value>(std::move(value)));
        return true;
    }

    // Keeps one entry per key, so the last change before a commit wins: a set followed by a
    // deletion leaves just the deletion. A new key takes a spare map node when there is one, and
    // assigning to its old key string can reuse that string's memory.
    void markPending(std::string_view key, std::optional<Value> value) {
        if (auto found = pending.find(key); found != pending.end()) {
            found->second = std::move(value);
            return;
        }
        if (spare.empty()) {
            pending.emplace(std::string(key), std::move(value));
            return;
        }
        Pending::node_type node = std::move(spare.back());
        spare.pop_back();
        node.key().assign(key);
        node.mapped() = std::move(value);
        pending.insert(std::move(node));
    }

    // Moves the entries' nodes to the spare list until it holds 64 and frees the rest: with no
    // spares yet, 70 changes leave 64 nodes for reuse and free 6. Reserving the room up front
    // means later calls don't grow the vector.
    void clearPending() {
        if (spare.capacity() < kSpareEntries) {
            spare.reserve(kSpareEntries);
        }
        while (!pending.empty()) {
            if (spare.size() < kSpareEntries) {
                spare.push_back(pending.extract(pending.begin()));
            } else {
                pending.erase(pending.begin());
            }
        }
    }
    static constexpr std::size_t kSpareEntries = 64;

    bool exec(const char* sql, std::string* error = nullptr) const {
        char* message = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            if (error != nullptr) {
                *error = message != nullptr ? message : sqlite3_errstr(rc);
            }
            // SQLite allocates the message, so it must be released with sqlite3_free, after the
            // copy above; a null message is accepted.
            sqlite3_free(message);
            return false;
        }
        return true;
    }

    struct OpenFailure {
        std::string reason;
        // True when the file itself is bad (not a database, or corrupt), as opposed to a file we
        // merely cannot open right now (no permission, locked by another process).
        bool damaged = false;
    };

    // Reads the error code and text before closing, because both belong to the connection. The
    // mask reduces an extended code to its basic one: 779, a corrupt index, becomes 11,
    // SQLITE_CORRUPT. A failed open can still leave a handle behind, which close releases.
    OpenFailure failNow() {
        int code = db != nullptr ? (sqlite3_extended_errcode(db) & 0xff) : SQLITE_CANTOPEN;
        OpenFailure failure{db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code),
                            code == SQLITE_NOTADB || code == SQLITE_CORRUPT};
        close();
        return failure;
    }

    // Opens the file and reads every row into the cache. On failure the database is left closed.
    std::optional<OpenFailure> openAndLoad() {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            return failNow();
        }
        sqlite3_extended_result_codes(db, 1);
        // Waits up to two seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
        // journal_mode is the first statement that reads the file header, so a file that is not a
        // database fails here.
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) {
            return failNow();
        }
        {
            // The check yields a single row saying "ok" for a sound file, and otherwise describes
            // the problems. The block ends the statement before the table is created and read.
            Statement check(db, "PRAGMA quick_check");
            if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) {
                return failNow();
            }
            std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (verdict != "ok") {
                close();
                return OpenFailure{"integrity check: " + verdict, true};
            }
        }
        // The value column has no declared type, so SQLite keeps each value in the form it was
        // bound in. The loader below depends on this when it compares the storage form with the
        // type column.
        if (!exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                  "value) WITHOUT ROWID")) {
            return failNow();
        }
        Statement select(db, "SELECT key, type, value FROM kv");
        if (!select.ok()) {
            return failNow();
        }
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = select.get();
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            int type = sqlite3_column_int(s, 1);
            int storage = sqlite3_column_type(s, 2);
            if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
                cache.emplace(std::move(key), static_cast<std::int32_t>(sqlite3_column_int(s, 2)));
            } else if (type == static_cast<int>(ValueType::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                // A number stored as an integer is accepted for a float as well: 2 loads as 2.0.
                cache.emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 2)));
            } else if (type == static_cast<int>(ValueType::Text) && storage == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                // Takes the length from SQLite instead of stopping at a zero byte, so text
                // containing one loads whole.
                cache.emplace(std::move(key),
                              std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2))));
            } else {
                // Leave the row in the file untouched; the game sees the key as absent until it
                // writes it again.
                logWarning("key-value store: ignoring the row '" + key + "' of " + file.string() +
                           ": its value does not match its type " + std::to_string(type));
            }
        }
        // The loop also ends on a read error. The rows read so far are dropped, so a partly loaded
        // store is not taken for a complete one.
        if (step != SQLITE_DONE) {
            cache.clear();
            return failNow();
        }
        return std::nullopt;
    }

    // Finalizes the commit statements before the connection they belong to. sqlite3_close_v2
    // accepts a connection that still has statements, as when loading fails with one in scope, and
    // finishes closing once the last is finalized. Calling this twice does nothing more.
    void close() {
        statements.reset();
        if (db != nullptr) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    // Renames the damaged file (and its companions) out of the way. Returns the new name.
    std::optional<std::filesystem::path> moveAside() {
        std::string base = file.string() + ".damaged-" + localStamp();
        std::filesystem::path target = base;
        // The stamp counts whole seconds, so a second damaged file within the same second gets
        // "-2" at the end instead of replacing the first.
        for (int n = 2; std::filesystem::exists(target); ++n) {
            target = base + "-" + std::to_string(n);
        }
        std::error_code ec;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            logError("key-value store: cannot move the damaged store " + file.string() +
                     " aside: " + ec.message());
            return std::nullopt;
        }
        // These files hold changes that belong to the old database; left in place, SQLite could
        // apply them to the fresh one created under the same name.
        for (const char* companion : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path from = file.string() + companion;
            if (std::filesystem::exists(from)) {
                std::filesystem::rename(from, target.string() + companion, ec);
            }
        }
        return target;
    }

    // Writes all pending changes in one transaction, so the file gets every one or none. They are
    // forgotten only after COMMIT succeeds; any failure returns false and leaves them for the next
    // call. With nothing pending it succeeds without touching the file, and in memory it just
    // drops the list.
    bool writePending() {
        if (db == nullptr) {
            clearPending();
            pendingDeleteAll = false;
            return true;
        }
        if (pending.empty() && !pendingDeleteAll) {
            return true;
        }
        std::string error;
        CommitStatements* st = commitStatements(error);
        if (st == nullptr) {
            logError("key-value store: cannot prepare a commit to " + file.string() + ": " + error);
            return false;
        }
        // BEGIN IMMEDIATE takes the write lock now, so a busy database is noticed here, before any
        // change has run.
        if (!run(st->begin, error)) {
            logError("key-value store: cannot start a commit to " + file.string() + ": " + error);
            return false;
        }
        bool ok = true;
        if (pendingDeleteAll) {
            ok = run(st->clear, error);
        }
        for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
            const std::string& key = it->first;
            if (it->second.has_value()) {
                sqlite3_stmt* s = st->upsert.get();
                const Value& v = *it->second;
                // SQLITE_STATIC makes SQLite use the key's memory without copying it. That holds
                // because the pending entries stay unchanged until run has finished and cleared
                // the bindings.
                sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                sqlite3_bind_int(s, 2, static_cast<int>(v.index()));
                if (const auto* i = std::get_if<std::int32_t>(&v)) {
                    sqlite3_bind_int(s, 3, *i);
                } else if (const auto* f = std::get_if<float>(&v)) {
                    sqlite3_bind_double(s, 3, static_cast<double>(*f));
                } else {
                    const auto& t = std::get<std::string>(v);
                    sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
                }
                ok = run(st->upsert, error);
            } else {
                sqlite3_bind_text(st->remove.get(), 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_STATIC);
                ok = run(st->remove, error);
            }
        }
        if (ok) {
            ok = run(st->commit, error);
        }
        if (!ok) {
            std::string ignored;
            // A failed COMMIT can leave the transaction open, and the next BEGIN would then be
            // refused. The rollback's own error goes to a separate string so the log names the
            // first cause.
            run(st->rollback, ignored);
            logError("key-value store: commit to " + file.string() + " failed, " +
                     std::to_string(pending.size()) + " changes kept for the next try: " + error);
            return false;
        }
        clearPending();
        pendingDeleteAll = false;
        ++fileWrites;
        return true;
    }
};

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}

// Makes a last attempt to commit; the connection is closed afterwards, when m_Impl is destroyed.
KeyValueStore::~KeyValueStore() {
    if (m_Impl && m_Impl->db != nullptr) {
        try {
            m_Impl->writePending();
        } catch (...) {
            // Out of memory while closing: nothing more can be saved, and a destructor must not throw.
        }
    }
}

// Returns a usable store in every case of a failed open. A damaged file is renamed and the open
// tried once more with a fresh one; other failures, such as a lock or missing permission, leave
// the file where it is and the store in memory, with an empty file() and persistent() false.
std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    std::error_code ec;
    if (file.has_parent_path()) {
        // An error here isn't reported on its own: if the folder is missing, opening the file
        // fails next and is logged.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::optional<Impl::OpenFailure> failure = impl->openAndLoad();
    if (failure && failure->damaged && std::filesystem::exists(file)) {
        std::optional<std::filesystem::path> aside = impl->moveAside();
        if (aside) {
            logError("key-value store: the save file " + file.string() + " is damaged (" + failure->reason +
                     "); moved it aside to " + aside->string() + " and started a fresh store");
            impl->movedAside = aside;
            failure = impl->openAndLoad();
        }
    }
    if (failure) {
        logError("key-value store: cannot open " + file.string() + " (" + failure->reason +
                 "); progress is kept in memory only this time");
        impl->cache.clear();
        impl->file.clear();
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::make_unique<Impl>()));
}

// Types are not converted: a key holding a float or text gives the default here, just like an
// absent key. The other getters follow the same rule.
std::int32_t KeyValueStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* v = m_Impl->find(key);
    const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
    return i != nullptr ? *i : defaultValue;
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    const Value* v = m_Impl->find(key);
    const auto* f = v != nullptr ? std::get_if<float>(v) : nullptr;
    return f != nullptr ? *f : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = m_Impl->find(key);
    const auto* t = v != nullptr ? std::get_if<std::string>(v) : nullptr;
    return t != nullptr ? *t : std::string(defaultValue);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return m_Impl->find(key) != nullptr;
}

std::optional<ValueType> KeyValueStore::typeOf(std::string_view key) const {
    const Value* v = m_Impl->find(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return typeOfValue(*v);
}

bool KeyValueStore::setInt(std::string_view key, std::int32_t value) {
    return m_Impl->put(key, value);
}
bool KeyValueStore::setFloat(std::string_view key, float value) {
    return m_Impl->put(key, value);
}
bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return m_Impl->put(key, std::string(value));
}

// Returns false for an absent key and notes nothing. Otherwise the deletion stays pending until a
// commit, though readers miss the key at once.
bool KeyValueStore::deleteKey(std::string_view key) {
    auto it = m_Impl->cache.find(key);
    if (it == m_Impl->cache.end()) {
        return false;
    }
    m_Impl->cache.erase(it);
    m_Impl->markPending(key, std::nullopt);
    return true;
}

void KeyValueStore::deleteAll() {
    m_Impl->cache.clear();
    // Earlier changes are pointless once the whole table is to be emptied.
    m_Impl->pending.clear();
    m_Impl->pendingDeleteAll = true;
}

bool KeyValueStore::commit() {
    return m_Impl->writePending();
}

// The result tells whether the changes were committed, not whether the checkpoint ran. With
// changes pending, a full success raises fileWrites by 2; with none, by 1 for the checkpoint
// alone.
bool KeyValueStore::save() {
    if (!commit()) {
        return false;
    }
    if (m_Impl->db != nullptr) {
        std::string error;
        if (!m_Impl->exec("PRAGMA wal_checkpoint(TRUNCATE)", &error)) {
            // The data is safe in the write-ahead log; folding it in can wait.
            logWarning("key-value store: checkpoint of " + m_Impl->file.string() + " postponed: " + error);
        } else {
            ++m_Impl->fileWrites;
        }
    }
    return true;
}

// A pending deleteAll counts as one change: followed by two new keys it gives 3.
std::size_t KeyValueStore::pendingCount() const {
    return m_Impl->pending.size() + (m_Impl->pendingDeleteAll ? 1 : 0);
}
std::uint64_t KeyValueStore::fileWrites() const {
    return m_Impl->fileWrites;
}
std::size_t KeyValueStore::size() const {
    return m_Impl->cache.size();
}
const std::filesystem::path& KeyValueStore::file() const {
    return m_Impl->file;
}
bool KeyValueStore::persistent() const {
    return m_Impl->db != nullptr;
}
const std::optional<std::filesystem::path>& KeyValueStore::movedAside() const {
    return m_Impl->movedAside;
}

namespace {
std::unique_ptr<KeyValueStore>& sharedSlot() {
    // Created on first use, so shared() has a store to return even before setShared is called.
    static std::unique_ptr<KeyValueStore> slot = KeyValueStore::openInMemory();
    return slot;
}
} // namespace

KeyValueStore& KeyValueStore::shared() {
    return *sharedSlot();
}

// Destroys the previous store, which commits its pending changes first, so references obtained
// from shared() earlier must not be used afterwards. A null store is replaced by an empty one in
// memory, since shared() dereferences the slot.
KeyValueStore& KeyValueStore::setShared(std::unique_ptr<KeyValueStore> store) {
    if (!store) {
        store = openInMemory();
    }
    sharedSlot() = std::move(store);
    return *sharedSlot();
}

void KeyValueStore::resetToStartup() {
    setShared(openInMemory());
}

} // namespace roadlet::engine
