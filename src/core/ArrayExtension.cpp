#include "core/ArrayExtension.h"

#include <cstdint>

namespace roadlet {

engine::Random ArrayExtension::newShuffleRandom() {
    // splitmix64 of the draw, so neighbouring draws do not seed related sequences.
    std::uint64_t z = engine::Random::shared().nextUInt() + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return engine::Random(static_cast<std::uint32_t>(z ^ (z >> 32)));
}

int ArrayExtension::randomIndex(int length, int startIndex, int excludeIndex) {
    int start = std::max(startIndex, 0);
    bool excluding = excludeIndex >= start && excludeIndex < length;
    int choices = length - start - (excluding ? 1 : 0);
    if (choices <= 0) {
        Trace::LogError("GetRandomIndex: no index to pick from (length, startIndex, excludeIndex)", length,
                        startIndex, excludeIndex);
        return -1;
    }
    // One draw over the allowed indices, stepping over the excluded one, instead of drawing until
    // something else comes up.
    int index = start + engine::Random::shared().range(0, choices);
    if (excluding && index >= excludeIndex) {
        ++index;
    }
    return index;
}

} // namespace roadlet
