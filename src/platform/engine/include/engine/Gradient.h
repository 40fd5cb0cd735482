#pragma once
// A colour that changes over a span 0..1 (a particle's life, a trail's length), with its colour and
// its alpha keyed apart: each is linear between its keys and flat beyond the first and the last.
// Without colour keys the colour is white, without alpha keys the alpha is 1, so an unset gradient
// leaves the colour it multiplies as it is.

#include "engine/Math.h"

#include <initializer_list>
#include <vector>

namespace roadlet::engine {

class Gradient {
public:
    struct ColorKey {
        float at = 0.0f;
        Color color = Color::white(); // its alpha is not used
    };
    struct AlphaKey {
        float at = 0.0f;
        float alpha = 1.0f;
    };

    Gradient() = default;
    // Keys in any order; they are kept sorted by `at`.
    Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas);
    // From one colour (alpha included) to another.
    static Gradient between(Color from, Color to);

    void addColorKey(float at, Color color);
    void addAlphaKey(float at, float alpha);

    Color evaluate(float at) const;

private:
    std::vector<ColorKey> m_Colors;
    std::vector<AlphaKey> m_Alphas;
};

} // namespace roadlet::engine
