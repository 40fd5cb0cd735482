/*
 * Encrypts texts with libsodium's XChaCha20-Poly1305 and carries them as Base64. A secret is
 * hashed into the key; sealing writes the nonce, then the ciphertext with its tag, and opening
 * takes the same layout apart. Work with the library goes through ready() first, because libsodium
 * has to be started before use.
 */
#include "Sealing.h"

#include "engine/Log.h"

#include <sodium.h>

#include <cstring>
#include <tuple>
#include <vector>

namespace roadlet::engine::sealing {
namespace {

constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// deriveKey fills the whole Key array and the cipher reads KEYBYTES from it, so the two sizes must
// agree.
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == std::tuple_size_v<Key>);

// The key is a keyed hash of the secret; the label keeps it apart from any other use of the same
// secret.
constexpr std::string_view kKeyLabel = "obscured store key v1";

bool ready() {
    // Safe to call again and from several threads; only a broken library fails it.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        logError(
            "obscured store: the sealing library did not start; sealed values cannot be read or written");
    }
    return started;
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toBase64(const std::vector<unsigned char>& data) {
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    // The encoded length counts a closing zero: 3 bytes need 5 characters here, and the resize
    // below cuts the text back to 4.
    std::string text(sodium_base64_ENCODED_LEN(data.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), data.data(), data.size(), variant);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::optional<std::vector<unsigned char>> fromBase64(std::string_view text) {
    // Four characters carry three bytes; the extra 3 cover what the division drops. A text of 8
    // characters gets 9 bytes of room for at most 6.
    std::vector<unsigned char> data(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Decoding can succeed on a valid beginning alone, so the end pointer must also have reached
    // the end of the text.
    if (sodium_base642bin(data.data(), data.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    data.resize(length);
    return data;
}

} // namespace

bool available() {
    return ready();
}

Key deriveKey(std::string_view secret) {
    Key key{};
    if (ready()) {
        crypto_generichash(key.data(), key.size(), bytes(secret), secret.size(), bytes(kKeyLabel),
                           kKeyLabel.size());
    }
    return key;
}

std::optional<std::string> seal(const Key& key, std::string_view associated, std::string_view plain) {
    if (!ready()) {
        return std::nullopt;
    }
    std::vector<unsigned char> sealed(kNonceBytes + plain.size() + kTagBytes);
    // A fresh random nonce for each call, since one must not repeat under the same key. It is not
    // secret, and open() needs it, so it travels in front.
    randombytes_buf(sealed.data(), kNonceBytes);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceBytes, &length, bytes(plain),
                                               plain.size(), bytes(associated), associated.size(), nullptr,
                                               sealed.data(), key.data());
    sealed.resize(kNonceBytes + length);
    return toBase64(sealed);
}

std::optional<std::string> open(const Key& key, std::string_view associated, std::string_view sealedText) {
    if (!ready()) {
        return std::nullopt;
    }
    std::optional<std::vector<unsigned char>> sealed = fromBase64(sealedText);
    // Without this test the subtraction below would wrap around to a huge size for a short text.
    if (!sealed || sealed->size() < kNonceBytes + kTagBytes) {
        return std::nullopt;
    }
    std::string plain(sealed->size() - kNonceBytes - kTagBytes, '\0');
    unsigned long long length = 0;
    // Fails when the key, the associated text or a single sealed byte differs from what seal()
    // used.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &length,
                                                   nullptr, sealed->data() + kNonceBytes,
                                                   sealed->size() - kNonceBytes, bytes(associated),
                                                   associated.size(), sealed->data(), key.data()) != 0) {
        return std::nullopt;
    }
    plain.resize(length);
    return plain;
}

void wipe(void* memory, std::size_t size) {
    sodium_memzero(memory, size);
}

} // namespace roadlet::engine::sealing
