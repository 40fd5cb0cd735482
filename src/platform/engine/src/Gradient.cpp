/*
 * Blends colour and alpha along two independent lists of keys. Adding a key keeps its list sorted
 * by position, which evaluate() depends on for its binary search. Positions beyond the ends take
 * the nearest end key.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace roadlet::engine {

namespace {

// The pair of keys around `at` and how far between them it lies (one key twice beyond the ends).
template <class Key>
void around(const std::vector<Key>& keys, float at, const Key*& a, const Key*& b, float& t) {
    // Keys must not be empty. After both end checks, at lies strictly inside, so the search below
    // finds a key that has another before it.
    if (at <= keys.front().at) {
        a = b = &keys.front();
        t = 0.0f;
        return;
    }
    if (at >= keys.back().at) {
        a = b = &keys.back();
        t = 0.0f;
        return;
    }
    auto next =
        std::upper_bound(keys.begin(), keys.end(), at, [](float v, const Key& k) { return v < k.at; });
    b = &*next;
    a = &*(next - 1);
    const float span = b->at - a->at;
    // Keys at 0.2 and 0.6 with at = 0.3 give 0.25.
    t = span > 0.0f ? (at - a->at) / span : 1.0f;
}

template <class Key>
void insertSorted(std::vector<Key>& keys, Key key) {
    // Keys at an equal position keep the order they were added in, which makes a hard step
    // possible.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), key.at, [](float v, const Key& k) { return v < k.at; });
    keys.insert(it, key);
}

} // namespace

Gradient::Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas) {
    for (const ColorKey& k : colors) {
        addColorKey(k.at, k.color);
    }
    for (const AlphaKey& k : alphas) {
        addAlphaKey(k.at, k.alpha);
    }
}

Gradient Gradient::between(Color from, Color to) {
    return Gradient({{0.0f, from}, {1.0f, to}}, {{0.0f, from.a}, {1.0f, to.a}});
}

void Gradient::addColorKey(float at, Color color) {
    insertSorted(m_Colors, ColorKey{at, color});
}

void Gradient::addAlphaKey(float at, float alpha) {
    insertSorted(m_Alphas, AlphaKey{at, alpha});
}

Color Gradient::evaluate(float at) const {
    Color out = Color::white();
    if (!m_Colors.empty()) {
        const ColorKey* a = nullptr;
        const ColorKey* b = nullptr;
        float t = 0.0f;
        around(m_Colors, at, a, b, t);
        out = lerpUnclamped(a->color, b->color, t);
    }
    // A colour key's own alpha is dropped; without alpha keys the result is opaque.
    out.a = 1.0f;
    if (!m_Alphas.empty()) {
        const AlphaKey* a = nullptr;
        const AlphaKey* b = nullptr;
        float t = 0.0f;
        around(m_Alphas, at, a, b, t);
        out.a = a->alpha + (b->alpha - a->alpha) * t;
    }
    return out;
}

} // namespace roadlet::engine
