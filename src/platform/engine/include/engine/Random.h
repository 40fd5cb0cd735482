#pragma once
// The one shared, seedable random generator of the game. The algorithm and the mapping onto ranges
// are our own (not the standard library's distributions), so a seed gives the same numbers on every
// platform the game ships to.

#include <cstdint>
#include <random>

namespace roadlet::engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : m_Engine(seed) {}

    void initState(std::uint32_t seed) { m_Engine.seed(seed); }

    std::uint32_t nextUInt() { return static_cast<std::uint32_t>(m_Engine()); }
    // Uniform in [0, 1], both ends included.
    float value() { return static_cast<float>(static_cast<double>(nextUInt()) / 4294967295.0); }
    // Uniform in [min, max], both ends included.
    float range(float min, float max) { return min + (max - min) * value(); }
    // Uniform whole number in [min, max): max itself is never drawn; returns min when max <= min.
    int range(int min, int max) {
        if (max <= min) {
            return min;
        }
        auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>((nextUInt() * span) >> 32));
    }

    // The generator every game system draws from unless it owns one.
    static Random& shared();
    // Reseeds the shared generator with its start-up seed.
    static void resetToStartup();

private:
    std::mt19937 m_Engine;
};

} // namespace roadlet::engine
