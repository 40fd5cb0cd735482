#pragma once
// A number that changes over a span 0..1 (a particle's life, a trail's length): keys of (at, value),
// linear between them and flat beyond the first and the last. Without keys it is 1 everywhere, so
// an unset curve leaves what it multiplies as it is.

#include <initializer_list>
#include <vector>

namespace roadlet::engine {

class Curve {
public:
    struct Key {
        float at = 0.0f;
        float value = 1.0f;
    };

    Curve() = default;
    // Keys in any order; they are kept sorted by `at`.
    Curve(std::initializer_list<Key> keys);
    static Curve constant(float value) { return Curve({{0.0f, value}}); }
    static Curve linear(float from, float to) { return Curve({{0.0f, from}, {1.0f, to}}); }

    void addKey(float at, float value);
    const std::vector<Key>& keys() const { return m_Keys; }

    float evaluate(float at) const;
    // The largest value anywhere on the curve (for bounds).
    float maximum() const;

private:
    std::vector<Key> m_Keys;
};

} // namespace roadlet::engine
