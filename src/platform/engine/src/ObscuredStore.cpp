#include "engine/ObscuredStore.h"

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

#include <sodium.h>

#include <charconv>
#include <cstring>
#include <vector>

namespace roadlet::engine {
namespace {

constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

// The key is a keyed hash of the secret; the label keeps it apart from any other use of the same
// secret.
constexpr std::string_view kKeyLabel = "obscured store key v1";

void ensureSodium() {
    // Safe to call again and from several threads; only a broken library fails it.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        logError(
            "obscured store: the sealing library did not start; sealed values cannot be read or written");
    }
}

std::string toBase64(const std::vector<unsigned char>& bytes) {
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::optional<std::vector<unsigned char>> fromBase64(std::string_view text) {
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::unique_ptr<ObscuredStore>& sharedView() {
    static std::unique_ptr<ObscuredStore> view;
    return view;
}

std::string& sharedSecret() {
    static std::string secret;
    return secret;
}

} // namespace

ObscuredStore::ObscuredStore(std::string_view secret, KeyValueStore* store) : m_Store(store) {
    ensureSodium();
    if (secret.empty()) {
        secret = kBuiltInSecret;
    }
    crypto_generichash(m_Key, sizeof m_Key, reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), reinterpret_cast<const unsigned char*>(kKeyLabel.data()),
                       kKeyLabel.size());
}

ObscuredStore::~ObscuredStore() {
    sodium_memzero(m_Key, sizeof m_Key);
}

KeyValueStore& ObscuredStore::store() const {
    return m_Store != nullptr ? *m_Store : KeyValueStore::shared();
}

bool ObscuredStore::seal(std::string_view key, Kind kind, std::string_view plain) {
    if (key.empty()) {
        logError("obscured store: refusing to store a value under an empty key");
        return false;
    }
    std::string message;
    message.reserve(plain.size() + 1);
    message += static_cast<char>(kind);
    message += plain;
    std::vector<unsigned char> sealed(kNonceBytes + message.size() + kTagBytes);
    randombytes_buf(sealed.data(), kNonceBytes);
    unsigned long long sealedLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        sealed.data() + kNonceBytes, &sealedLength, reinterpret_cast<const unsigned char*>(message.data()),
        message.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr,
        sealed.data(), m_Key);
    sealed.resize(kNonceBytes + sealedLength);
    sodium_memzero(message.data(), message.size());
    return store().setString(key, toBase64(sealed));
}

std::optional<std::string> ObscuredStore::open(std::string_view key, Kind kind) const {
    std::optional<std::string> message = open(key);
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
    std::optional<std::string> plain;
    if (std::optional<std::vector<unsigned char>> sealed = fromBase64(text);
        sealed && sealed->size() >= kNonceBytes + kTagBytes + 1) {
        std::string message(sealed->size() - kNonceBytes - kTagBytes, '\0');
        unsigned long long length = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(
                reinterpret_cast<unsigned char*>(message.data()), &length, nullptr,
                sealed->data() + kNonceBytes, sealed->size() - kNonceBytes,
                reinterpret_cast<const unsigned char*>(key.data()), key.size(), sealed->data(), m_Key) == 0 &&
            length >= 1) {
            message.resize(length);
            plain = std::move(message);
        }
    }
    if (!plain) {
        auto entry = std::make_pair(std::string(key), text);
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
    return error == std::errc() && end == plain->data() + plain->size() ? value : defaultValue;
}

std::string ObscuredStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> plain = open(key, Kind::Text);
    return plain ? std::move(*plain) : std::string(defaultValue);
}

bool ObscuredStore::hasKey(std::string_view key) const {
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
    sharedView().reset();
}

void ObscuredStore::resetToStartup() {
    setSecret({});
}

} // namespace roadlet::engine
