#include "core/VectorExtension.h"

#include "core/TextTrim.h"
#include "core/Trace.h"
#include "engine/Random.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace roadlet {
namespace {

constexpr float kFullTurn = 6.2831855f;

engine::Vector2 scatter(engine::Vector2 vec, float range, float radius, float minRadius) {
    engine::Random& random = engine::Random::shared();
    if (radius > 0.0f) {
        float angle = random.range(0.0f, kFullTurn);
        float distance = random.range(minRadius, radius);
        return vec + engine::Vector2(std::cos(angle), std::sin(angle)) * distance;
    }
    // Two statements so that u is always drawn before v.
    float u = random.range(-range, range);
    float v = random.range(-range, range);
    return vec + engine::Vector2(u, v);
}

// One component; false when it is not a finite decimal number.
bool parseComponent(std::string_view text, float& result) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a coordinate is a plain number.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return false;
    }
    float number = 0.0f;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return false;
    }
    result = negative ? -number : number;
    return true;
}

// Reads up to `count` components into `out` (which holds the defaults); returns false after logging
// when the text cannot be read to the end of those components.
bool parseComponents(std::string_view value, float* out, int count) {
    if (value.empty()) {
        Trace::LogError("赋值字符串是空的");
        return false;
    }
    std::string_view rest = value;
    for (int i = 0; i < count; ++i) {
        std::size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        float number = 0.0f;
        if (!parseComponent(part, number)) {
            Trace::LogError(std::string("赋值字符串") + std::string(value) + "不合法");
            return false;
        }
        out[i] = number;
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return true;
}

} // namespace

engine::Vector2 VectorExtension::Randomize(engine::Vector2 vec, float range, float radius, float minRadius) {
    return scatter(vec, range, radius, minRadius);
}

engine::Vector3 VectorExtension::Randomize(engine::Vector3 vec, float range, float radius, float minRadius) {
    return engine::Vector3(scatter(vec.xy(), range, radius, minRadius), 0.0f);
}

engine::Vector2 VectorExtension::GetRandom(engine::Vector2 /*vec*/, float range) {
    return scatter(engine::Vector2::zero(), range, 0.0f, 0.0f);
}

engine::Vector3 VectorExtension::Parse(engine::Vector3 vec, std::string_view value) {
    float components[3] = {vec.x, vec.y, vec.z};
    parseComponents(value, components, 3);
    return {components[0], components[1], components[2]};
}

engine::Vector2 VectorExtension::Parse(engine::Vector2 vec, std::string_view value) {
    float components[2] = {vec.x, vec.y};
    parseComponents(value, components, 2);
    return {components[0], components[1]};
}

} // namespace roadlet
