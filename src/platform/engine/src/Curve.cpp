/*
 * A piecewise linear curve over keys kept sorted by position, an order the binary search in
 * evaluate() relies on. Outside the keys the end values hold; an empty curve is 1 everywhere.
 */
#include "engine/Curve.h"

#include <algorithm>

namespace roadlet::engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& k : keys) {
        addKey(k.at, k.value);
    }
}

void Curve::addKey(float at, float value) {
    // A key goes behind those at the same position, so two equal positions make a step in the
    // order they were added.
    auto it =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), at, [](float a, const Key& k) { return a < k.at; });
    m_Keys.insert(it, Key{at, value});
}

float Curve::evaluate(float at) const {
    if (m_Keys.empty()) {
        return 1.0f;
    }
    if (at <= m_Keys.front().at) {
        return m_Keys.front().value;
    }
    if (at >= m_Keys.back().at) {
        return m_Keys.back().value;
    }
    // Here at lies between the first and last key, so next is neither begin nor end and next - 1
    // exists.
    auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), at, [](float a, const Key& k) { return a < k.at; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.at - a.at;
    const float t = span > 0.0f ? (at - a.at) / span : 1.0f;
    // Keys (0, 10) and (4, 30) at 1 give t 0.25 and the value 15.
    return a.value + (b.value - a.value) * t;
}

float Curve::maximum() const {
    if (m_Keys.empty()) {
        return 1.0f;
    }
    // Straight pieces do not rise above their ends, so looking at the keys is enough.
    float m = m_Keys.front().value;
    for (const Key& k : m_Keys) {
        m = std::max(m, k.value);
    }
    return m;
}

} // namespace roadlet::engine
