#pragma once
// The obscured store's sealing: authenticated encryption of a value under a key derived from a
// secret, bound to associated data (the value's key name), written as base64 text. The desktop's
// is libsodium's XChaCha20-Poly1305 with a fresh random nonce per value (desktop/Sealing.cpp); the
// browser build has no libsodium yet and seals nothing (browser/Sealing.cpp).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace roadlet::engine::sealing {

using Key = std::array<unsigned char, 32>;

// False when this build cannot seal at all.
bool available();
Key deriveKey(std::string_view secret);
// The sealed text, or nothing when this build cannot seal.
std::optional<std::string> seal(const Key& key, std::string_view associated, std::string_view plain);
// The plain value, or nothing when the text does not open under this key and associated data.
std::optional<std::string> open(const Key& key, std::string_view associated, std::string_view sealed);
// Overwrites memory the compiler must not skip.
void wipe(void* memory, std::size_t size);

} // namespace roadlet::engine::sealing
