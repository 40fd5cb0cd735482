/*
 * Stores integers and texts in a key-value store in sealed form, using a key derived from a
 * secret. Writing puts a kind byte before the plain text and seals both under the entry's name;
 * reading opens the entry and checks that byte. Whatever fails to open or has the wrong kind reads
 * as absent, so callers get their default. The shared view is built on first use and dropped when
 * the secret changes.
 */
#include "engine/ObscuredStore.h"

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

#include "Sealing.h"

#include <charconv>

namespace roadlet::engine {
namespace {

std::unique_ptr<ObscuredStore>& sharedView() {
    static std::unique_ptr<ObscuredStore> view;
    return view;
}

std::string& sharedSecret() {
    static std::string secret;
    return secret;
}

} // namespace

ObscuredStore::ObscuredStore(std::string_view secret, KeyValueStore* store)
    : m_Store(store), m_Key(sealing::deriveKey(secret.empty() ? kBuiltInSecret : secret)) {}

ObscuredStore::~ObscuredStore() {
    sealing::wipe(m_Key.data(), m_Key.size());
}

KeyValueStore& ObscuredStore::store() const {
    // Resolved at each use, so a view made without a store follows whatever the shared store is at
    // that moment.
    return m_Store != nullptr ? *m_Store : KeyValueStore::shared();
}

bool ObscuredStore::seal(std::string_view key, Kind kind, std::string_view plain) {
    if (key.empty()) {
        logError("obscured store: refusing to store a value under an empty key");
        return false;
    }
    std::string message;
    // Reserving the full size keeps the appends from reallocating, which would leave a copy of the
    // plain text that the wipe below does not reach.
    message.reserve(plain.size() + 1);
    message += static_cast<char>(kind);
    message += plain;
    std::optional<std::string> sealed = sealing::seal(m_Key, key, message);
    sealing::wipe(message.data(), message.size());
    return sealed && store().setString(key, *sealed);
}

std::optional<std::string> ObscuredStore::open(std::string_view key, Kind kind) const {
    std::optional<std::string> message = open(key);
    // The front byte can be read because the other overload never returns an empty message. An
    // entry written by setInt thus reads as absent through getString.
    if (!message || message->front() != static_cast<char>(kind)) {
        return std::nullopt; // absent, unopenable, or a value of the other kind
    }
    return message->substr(1);
}

std::optional<std::string> ObscuredStore::open(std::string_view key) const {
    const KeyValueStore& kv = store();
    if (!kv.hasKey(key)) {
        return std::nullopt;
    }
    const std::string text = kv.typeOf(key) == ValueType::Text ? kv.getString(key) : std::string();
    std::optional<std::string> plain = sealing::open(m_Key, key, text);
    if (plain && plain->empty()) {
        plain.reset(); // every sealed value carries its kind
    }
    if (!plain && sealing::available()) {
        auto entry = std::make_pair(std::string(key), text);
        // The set remembers key and text together, so an entry read repeatedly is logged once, and
        // again only if its stored text changes.
        if (m_Logged.insert(std::move(entry)).second) {
            logWarning("obscured store: the value of \"" + std::string(key) +
                       "\" does not open (edited, cut short or copied from another key); it reads as absent");
        }
    }
    return plain;
}

std::int32_t ObscuredStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    std::optional<std::string> plain = open(key, Kind::Int);
    if (!plain) {
        return defaultValue;
    }
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    // The whole text must be a number in range: "12" gives 12, while "12x" or a value too large
    // for 32 bits gives the default.
    return error == std::errc() && end == plain->data() + plain->size() ? value : defaultValue;
}

std::string ObscuredStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> plain = open(key, Kind::Text);
    return plain ? std::move(*plain) : std::string(defaultValue);
}

bool ObscuredStore::hasKey(std::string_view key) const {
    // True for either kind as long as the entry opens, so a stored entry that cannot be opened
    // counts as missing.
    return open(key).has_value();
}

bool ObscuredStore::setInt(std::string_view key, std::int32_t value) {
    return seal(key, Kind::Int, std::to_string(value));
}

bool ObscuredStore::setString(std::string_view key, std::string_view value) {
    return seal(key, Kind::Text, value);
}

bool ObscuredStore::deleteKey(std::string_view key) {
    return store().deleteKey(key);
}

bool ObscuredStore::save() {
    return store().save();
}

ObscuredStore& ObscuredStore::shared() {
    std::unique_ptr<ObscuredStore>& view = sharedView();
    if (!view) {
        view = std::make_unique<ObscuredStore>(sharedSecret());
    }
    return *view;
}

void ObscuredStore::setSecret(std::string_view secret) {
    sharedSecret() = std::string(secret);
    // Destroys the current view, so references obtained earlier from shared() become invalid. The
    // next call derives a key from the new secret.
    sharedView().reset();
}

void ObscuredStore::resetToStartup() {
    setSecret({});
}

} // namespace roadlet::engine
