/*
 * Stands in for sealing in a build that has no cipher: it reports itself as unavailable, and
 * attempts to seal or open give nothing and share a single logged warning.
 */
#include "Sealing.h"

#include "engine/Log.h"

#include <atomic>

namespace roadlet::engine::sealing {
namespace {

void sayOnce() {
    static std::atomic<bool> said{false};
    if (!said.exchange(true)) {
        logWarning("obscured store: this build has no sealing; obscured values are not kept");
    }
}

} // namespace

bool available() {
    return false;
}

Key deriveKey(std::string_view) {
    return Key{};
}

std::optional<std::string> seal(const Key&, std::string_view, std::string_view) {
    sayOnce();
    return std::nullopt;
}

std::optional<std::string> open(const Key&, std::string_view, std::string_view) {
    sayOnce();
    return std::nullopt;
}

void wipe(void* memory, std::size_t size) {
    // The volatile pointer keeps these writes from being dropped as dead stores when the memory is
    // not read again.
    volatile unsigned char* p = static_cast<volatile unsigned char*>(memory);
    while (size-- > 0) {
        *p++ = 0;
    }
}

} // namespace roadlet::engine::sealing
