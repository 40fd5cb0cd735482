/*
 * Computes easing curves from elapsed time t, start value b, total change c and duration d, so the
 * standard curves run from about b at t = 0 to about b + c at t = d. The two evaluate() overloads
 * choose a curve by enumeration, and evaluateFlash() adds a flash count. These three return the
 * end value when d is zero or less, which shields the divisions in the curves; direct callers of
 * the MTween functions must pass a positive d themselves. Apart from the flash curves, t is not
 * clamped. Nothing is stored between calls.
 */
#include "engine/Easing.h"

#include <cmath>

namespace roadlet::engine {

namespace {
// Single-precision constants the curves were tuned with.
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Sets how far the Back curves swing out of their range: this value gives about a tenth of c.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f; // 1.70158 × 1.525

// The bounce shape B(u) with breakpoints at multiples of 0.36364.
float bounce(float u) {
    // Four parabolas. Each shift centres u on its arc, and the added constant is the arc's lowest
    // point: at 0.54546 the result is 0.75, and at the breakpoints the arcs meet at about 1.
    if (u < 0.36364f) {
        return 7.5625f * u * u;
    }
    if (u < 0.72728f) {
        u -= 0.54546f;
        return 7.5625f * u * u + 0.75f;
    }
    if (u < 0.9091f) {
        u -= 0.81819f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 0.954555f;
    return 7.5625f * u * u + 0.984375f;
}

float inElastic(float t, float b, float c, float d) {
    // The end points are returned directly: at t = 0 the formula would miss b by about 0.0005 c.
    if (t == 0.0f) {
        return b;
    }
    float u = t / d;
    if (u == 1.0f) {
        return b + c;
    }
    const float p = d * 0.3f;
    // A quarter period. It shifts the sine to -1 when u reaches 0 below, so the curve arrives at b
    // + c.
    const float s = p / 4.0f;
    u -= 1.0f;
    // The swing doubles in size with each tenth of the duration.
    return -(c * std::exp2(10.0f * u) * std::sin((u * d - s) * kTwoPi / p)) + b;
}

// inElastic mirrored: the swing starts at full size and halves with each tenth of the duration
// while settling on b + c.
float outElastic(float t, float b, float c, float d) {
    if (t == 0.0f) {
        return b;
    }
    const float u = t / d;
    if (u == 1.0f) {
        return b + c;
    }
    const float p = d * 0.3f;
    const float s = p / 4.0f;
    return c * std::exp2(-10.0f * u) * std::sin((u * d - s) * kTwoPi / p) + c + b;
}

float inOutElastic(float t, float b, float c, float d) {
    if (t == 0.0f) {
        return b;
    }
    // u runs from 0 to 2, with the halves meeting at 1, where both give b + c / 2.
    float u = t / (d * 0.5f);
    if (u == 2.0f) {
        return b + c;
    }
    // Each half covers a span of d in the sine's argument, so it holds about 2.2 swings.
    const float p = d * 0.45f;
    const float s = p / 4.0f;
    if (u < 1.0f) {
        u -= 1.0f;
        return -0.5f * (c * std::exp2(10.0f * u) * std::sin((u * d - s) * kTwoPi / p)) + b;
    }
    u -= 1.0f;
    return c * std::exp2(-10.0f * u) * std::sin((u * d - s) * kTwoPi / p) * 0.5f + c + b;
}

// Legs of the flash curves: start→end, end→start, …, ending start→end.
float flash(Ease ease, float t, float b, float c, float d, int flashes) {
    // A negative count leaves a single leg, a plain run from start to end.
    if (flashes < 0) {
        flashes = 0;
    }
    // An odd number of legs makes the curve finish at the end value. Two flashes make 5 legs; u
    // 0.5 then gives pos 2.5, half-way through leg 2, which runs upwards.
    const int legs = 2 * flashes + 1;
    float u = t / d;
    u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
    const float pos = u * static_cast<float>(legs);
    int leg = static_cast<int>(pos);
    // At u = 1, pos equals legs, one past the last leg. Stepping back makes f 1 and so gives the
    // end value.
    if (leg >= legs) {
        leg = legs - 1;
    }
    float f = pos - static_cast<float>(leg);
    // The ease shapes each leg on its own, not the run as a whole; plain Flash keeps f linear.
    switch (ease) {
    case Ease::InFlash:
        f = f * f;
        break;
    case Ease::OutFlash:
        f = 1.0f - (1.0f - f) * (1.0f - f);
        break;
    case Ease::InOutFlash:
        // 0.25 becomes 0.125 and 0.75 becomes 0.875; both halves meet at 0.5.
        f = f < 0.5f ? 2.0f * f * f : 1.0f - 2.0f * (1.0f - f) * (1.0f - f);
        break;
    default:
        break;
    }
    // Odd legs run backwards, from the end value to the start.
    const float v = (leg % 2 == 0) ? f : 1.0f - f;
    return c * v + b;
}
} // namespace

float MTween::Linear(float t, float b, float c, float d) {
    return c * t / d + b;
}

float MTween::InQuad(float t, float b, float c, float d) {
    const float u = t / d;
    // Half the time makes a quarter of the change.
    return c * u * u + b;
}

float MTween::OutQuad(float t, float b, float c, float d) {
    const float u = t / d;
    // The same as c times 1 - (1 - u)²: half the time makes three quarters of the change.
    return -c * u * (u - 2.0f) + b;
}

float MTween::InOutQuad(float t, float b, float c, float d) {
    // s runs from 0 to 2. Below 1 the In shape makes the first half of the change, then the Out
    // shape, shifted back by 1, makes the second; both give c / 2 at s = 1.
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        return c / 2.0f * s * s + b;
    }
    s -= 1.0f;
    return -c / 2.0f * (s * (s - 2.0f) - 1.0f) + b;
}

float MTween::InCubic(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u + b;
}

float MTween::OutCubic(float t, float b, float c, float d) {
    // u runs from -1 to 0, so the cube plus 1 rises from 0 to 1; half the time gives -0.125 + 1 =
    // 0.875.
    const float u = t / d - 1.0f;
    return c * (u * u * u + 1.0f) + b;
}

float MTween::InOutCubic(float t, float b, float c, float d) {
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        return c / 2.0f * s * s * s + b;
    }
    // Shifted by 2, s runs from -1 to 0 in the second half, and the bracket goes from 1 to 2,
    // carrying on from c / 2.
    s -= 2.0f;
    return c / 2.0f * (s * s * s + 2.0f) + b;
}

float MTween::InQuart(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u + b;
}

float MTween::OutQuart(float t, float b, float c, float d) {
    const float u = t / d - 1.0f;
    // An even power loses the sign of u, hence the outer minus: at u -0.5 this is -(0.0625 - 1) =
    // 0.9375.
    return -c * (u * u * u * u - 1.0f) + b;
}

float MTween::InOutQuart(float t, float b, float c, float d) {
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        return c / 2.0f * s * s * s * s + b;
    }
    s -= 2.0f;
    // At the joint s is -1 and the bracket 1 - 2, so the result is c / 2, where the first half
    // stopped.
    return -c / 2.0f * (s * s * s * s - 2.0f) + b;
}

float MTween::InQuint(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u * u + b;
}

float MTween::OutQuint(float t, float b, float c, float d) {
    const float u = t / d - 1.0f;
    // The odd power stays negative, so unlike OutQuart no sign is turned; half the time gives
    // 0.96875.
    return c * (u * u * u * u * u + 1.0f) + b;
}

float MTween::InOutQuint(float t, float b, float c, float d) {
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        return c / 2.0f * s * s * s * s * s + b;
    }
    s -= 2.0f;
    // As in InOutCubic, the bracket goes from 1 to 2; the fifth power just settles more sharply.
    return c / 2.0f * (s * s * s * s * s + 2.0f) + b;
}

float MTween::InSine(float t, float b, float c, float d) {
    // One minus a quarter cosine wave: half the time makes about 0.29 of the change.
    return -c * std::cos(t / d * kHalfPi) + c + b;
}

float MTween::OutSine(float t, float b, float c, float d) {
    // A quarter sine wave: half the time makes about 0.71 of the change.
    return c * std::sin(t / d * kHalfPi) + b;
}

float MTween::InOutSine(float t, float b, float c, float d) {
    // Half a cosine wave falls from 1 to -1, so the bracket goes from 0 to -2 and the result from
    // b to b + c.
    return -c / 2.0f * (std::cos(kPi * t / d) - 1.0f) + b;
}

float MTween::InExpo(float t, float b, float c, float d) {
    // The power is 2^-10 here, so the formula would start c / 1024 above b.
    if (t == 0.0f) {
        return b;
    }
    return c * std::exp2(10.0f * (t / d - 1.0f)) + b;
}

float MTween::OutExpo(float t, float b, float c, float d) {
    // The formula would stop c / 1024 short of the end, so the last value is returned directly.
    if (t == d) {
        return b + c;
    }
    return c * (1.0f - std::exp2(-10.0f * t / d)) + b;
}

float MTween::InOutExpo(float t, float b, float c, float d) {
    // Both ends need pinning here, as the formula misses either by c / 2048.
    if (t == 0.0f) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        return c / 2.0f * std::exp2(10.0f * (s - 1.0f)) + b;
    }
    // At the joint the power is 1 on both sides, so both halves give c / 2.
    s -= 1.0f;
    return c / 2.0f * (2.0f - std::exp2(-10.0f * s)) + b;
}

float MTween::InCirc(float t, float b, float c, float d) {
    const float u = t / d;
    // A quarter circle. With t outside 0 to d by more than rounding, the root's argument turns
    // negative and the result is NaN.
    return -c * (std::sqrt(1.0f - u * u) - 1.0f) + b;
}

float MTween::OutCirc(float t, float b, float c, float d) {
    const float u = t / d - 1.0f;
    // Here u runs from -1 to 0; t must stay within 0 to d as in InCirc, though up to 2 d the root
    // still exists.
    return c * std::sqrt(1.0f - u * u) + b;
}

float MTween::InOutCirc(float t, float b, float c, float d) {
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        return -c / 2.0f * (std::sqrt(1.0f - s * s) - 1.0f) + b;
    }
    // Moves s to -1 to 0, so the root climbs from 0 to 1 and the bracket from 1 to 2.
    s -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - s * s) + 1.0f) + b;
}

float MTween::InBack(float t, float b, float c, float d) {
    const float u = t / d;
    // Until u reaches about 0.63 the bracket is negative, so the value first backs away from the
    // target, to the far side of b.
    return c * u * u * ((kBack + 1.0f) * u - kBack) + b;
}

float MTween::OutBack(float t, float b, float c, float d) {
    const float u = t / d - 1.0f;
    // InBack mirrored: it runs past b + c by about a tenth of c and then comes back.
    return c * (u * u * ((kBack + 1.0f) * u + kBack) + 1.0f) + b;
}

float MTween::InOutBack(float t, float b, float c, float d) {
    float s = t / (d / 2.0f);
    if (s < 1.0f) {
        // Each half is scaled by 0.5, so the larger constant is needed to keep the overshoot at
        // about a tenth of c.
        return c / 2.0f * (s * s * ((kBackInOut + 1.0f) * s - kBackInOut)) + b;
    }
    s -= 2.0f;
    return c / 2.0f * (s * s * ((kBackInOut + 1.0f) * s + kBackInOut) + 2.0f) + b;
}

float MTween::InBounce(float t, float b, float c, float d) {
    // OutBounce played backwards and upside down. It is called with start 0 so that b is added
    // just once.
    return c - OutBounce(d - t, 0.0f, c, d) + b;
}

float MTween::OutBounce(float t, float b, float c, float d) {
    return c * bounce(t / d) + b;
}

float MTween::InOutBounce(float t, float b, float c, float d) {
    // The first half is InBounce at double speed and half size, the second OutBounce raised by c /
    // 2; at t = d / 2 both give c / 2 above b.
    if (t < d / 2.0f) {
        return (c - OutBounce(d - t * 2.0f, 0.0f, c, d)) * 0.5f + b;
    }
    return OutBounce(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

// The flash count matters for the four flash curves; the rest go to evaluate(), which ignores it.
float evaluateFlash(Ease ease, float t, float b, float c, float d, int flashes) {
    if (d <= 0.0f) {
        return b + c;
    }
    switch (ease) {
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return flash(ease, t, b, c, d, flashes);
    default:
        return evaluate(ease, t, b, c, d);
    }
}

float evaluate(Ease ease, float t, float b, float c, float d, const EaseCurve& custom) {
    // Comes before the curves divide by d. A tween without duration is at its end even at t = 0,
    // INTERNAL_Zero included.
    if (d <= 0.0f) {
        return b + c;
    }
    switch (ease) {
    case Ease::Unset:
        // The recursion ends because kDefaultEase is expected to name a real curve; setting it to
        // Unset would make it endless.
        return evaluate(kDefaultEase, t, b, c, d);
    case Ease::Linear:
        return MTween::Linear(t, b, c, d);
    case Ease::InSine:
        return MTween::InSine(t, b, c, d);
    case Ease::OutSine:
        return MTween::OutSine(t, b, c, d);
    case Ease::InOutSine:
        return MTween::InOutSine(t, b, c, d);
    case Ease::InQuad:
        return MTween::InQuad(t, b, c, d);
    case Ease::OutQuad:
        return MTween::OutQuad(t, b, c, d);
    case Ease::InOutQuad:
        return MTween::InOutQuad(t, b, c, d);
    case Ease::InCubic:
        return MTween::InCubic(t, b, c, d);
    case Ease::OutCubic:
        return MTween::OutCubic(t, b, c, d);
    case Ease::InOutCubic:
        return MTween::InOutCubic(t, b, c, d);
    case Ease::InQuart:
        return MTween::InQuart(t, b, c, d);
    case Ease::OutQuart:
        return MTween::OutQuart(t, b, c, d);
    case Ease::InOutQuart:
        return MTween::InOutQuart(t, b, c, d);
    case Ease::InQuint:
        return MTween::InQuint(t, b, c, d);
    case Ease::OutQuint:
        return MTween::OutQuint(t, b, c, d);
    case Ease::InOutQuint:
        return MTween::InOutQuint(t, b, c, d);
    case Ease::InExpo:
        return MTween::InExpo(t, b, c, d);
    case Ease::OutExpo:
        return MTween::OutExpo(t, b, c, d);
    case Ease::InOutExpo:
        return MTween::InOutExpo(t, b, c, d);
    case Ease::InCirc:
        return MTween::InCirc(t, b, c, d);
    case Ease::OutCirc:
        return MTween::OutCirc(t, b, c, d);
    case Ease::InOutCirc:
        return MTween::InOutCirc(t, b, c, d);
    case Ease::InElastic:
        return inElastic(t, b, c, d);
    case Ease::OutElastic:
        return outElastic(t, b, c, d);
    case Ease::InOutElastic:
        return inOutElastic(t, b, c, d);
    case Ease::InBack:
        return MTween::InBack(t, b, c, d);
    case Ease::OutBack:
        return MTween::OutBack(t, b, c, d);
    case Ease::InOutBack:
        return MTween::InOutBack(t, b, c, d);
    case Ease::InBounce:
        return MTween::InBounce(t, b, c, d);
    case Ease::OutBounce:
        return MTween::OutBounce(t, b, c, d);
    case Ease::InOutBounce:
        return MTween::InOutBounce(t, b, c, d);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return flash(ease, t, b, c, d, kDefaultFlashes);
    case Ease::INTERNAL_Zero:
        // Holds the start at t = 0 and jumps to the end as soon as time has moved.
        return t > 0.0f ? b + c : b;
    case Ease::INTERNAL_Custom:
        // The function gets t / d and returns the share of the change, which may leave 0 to 1; an
        // empty one falls back to Linear.
        if (custom) {
            return b + c * custom(t / d);
        }
        return MTween::Linear(t, b, c, d);
    }
    // Values outside the enumeration (read from data) behave like the default.
    return evaluate(kDefaultEase, t, b, c, d);
}

// A second enumeration over the same MTween formulas, without elastic, flash or custom curves.
// Values outside it end up at Linear here, not at kDefaultEase.
float evaluate(ActionEase ease, float t, float b, float c, float d) {
    if (d <= 0.0f) {
        return b + c;
    }
    switch (ease) {
    case ActionEase::InQuad:
        return MTween::InQuad(t, b, c, d);
    case ActionEase::OutQuad:
        return MTween::OutQuad(t, b, c, d);
    case ActionEase::InOutQuad:
        return MTween::InOutQuad(t, b, c, d);
    case ActionEase::InCubic:
        return MTween::InCubic(t, b, c, d);
    case ActionEase::OutCubic:
        return MTween::OutCubic(t, b, c, d);
    case ActionEase::InOutCubic:
        return MTween::InOutCubic(t, b, c, d);
    case ActionEase::InQuart:
        return MTween::InQuart(t, b, c, d);
    case ActionEase::OutQuart:
        return MTween::OutQuart(t, b, c, d);
    case ActionEase::InOutQuart:
        return MTween::InOutQuart(t, b, c, d);
    case ActionEase::InQuint:
        return MTween::InQuint(t, b, c, d);
    case ActionEase::OutQuint:
        return MTween::OutQuint(t, b, c, d);
    case ActionEase::InOutQuint:
        return MTween::InOutQuint(t, b, c, d);
    case ActionEase::InSine:
        return MTween::InSine(t, b, c, d);
    case ActionEase::OutSine:
        return MTween::OutSine(t, b, c, d);
    case ActionEase::InOutSine:
        return MTween::InOutSine(t, b, c, d);
    case ActionEase::InExpo:
        return MTween::InExpo(t, b, c, d);
    case ActionEase::OutExpo:
        return MTween::OutExpo(t, b, c, d);
    case ActionEase::InOutExpo:
        return MTween::InOutExpo(t, b, c, d);
    case ActionEase::InCirc:
        return MTween::InCirc(t, b, c, d);
    case ActionEase::OutCirc:
        return MTween::OutCirc(t, b, c, d);
    case ActionEase::InOutCirc:
        return MTween::InOutCirc(t, b, c, d);
    case ActionEase::InBack:
        return MTween::InBack(t, b, c, d);
    case ActionEase::OutBack:
        return MTween::OutBack(t, b, c, d);
    case ActionEase::InOutBack:
        return MTween::InOutBack(t, b, c, d);
    case ActionEase::InBounce:
        return MTween::InBounce(t, b, c, d);
    case ActionEase::OutBounce:
        return MTween::OutBounce(t, b, c, d);
    case ActionEase::InOutBounce:
        return MTween::InOutBounce(t, b, c, d);
    case ActionEase::Linear:
        break;
    }
    return MTween::Linear(t, b, c, d);
}

} // namespace roadlet::engine
