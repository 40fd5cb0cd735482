#pragma once
// Easing curves. Two families share the same maths:
//
//   MTween       the classic f(t, b, c, d) functions (t elapsed, b start, c change, d duration)
//                used by the physics-step actions. They are computed in single precision with the
//                exact constants the actions were tuned with, so OutBounce(d, 0, 1, d) is 0.999993,
//                not 1 (the bounce breakpoints are multiples of 0.36364, not of 1/2.75).
//   Ease         the tween library's curves (numbered like the UI helpers' UIEase), evaluated by
//                `evaluate`, which uses the MTween function wherever one exists.
//   ActionEase   the actions' selector; every value picks the MTween function of the same name and
//                anything outside 1..27 picks Linear.
//
// Curves MTween does not have:
//   InElastic, OutElastic, InOutElastic   the usual exponentially decaying sine, amplitude c, period
//                                         0.3·d (0.45·d for the in-out form)
//   Flash, InFlash, OutFlash, InOutFlash  the value flashes between start and end: it runs
//                                         start→end→start… in 2·flashes + 1 equal legs and settles on
//                                         the end (kDefaultFlashes = 2: end, start, end, start, end).
//                                         Each leg is linear (Flash), eased in (InFlash), eased out
//                                         (OutFlash) or both (InOutFlash), all quadratic.
//   Unset                                 the library default, OutQuad
//   INTERNAL_Zero                         jumps to the end as soon as t > 0
//   INTERNAL_Custom                       a caller's curve from 0..1 to 0..1; Linear without one

#include <functional>

namespace roadlet::engine {

enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    INTERNAL_Zero = 36,
    INTERNAL_Custom = 37,
};

enum class ActionEase : int {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InQuint = 10,
    OutQuint = 11,
    InOutQuint = 12,
    InSine = 13,
    OutSine = 14,
    InOutSine = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InBounce = 25,
    OutBounce = 26,
    InOutBounce = 27,
};

// A curve from progress 0..1 to eased progress (0 at 0, 1 at 1; it may leave 0..1 in between).
using EaseCurve = std::function<float(float)>;

// The library default for tweens that do not choose (Unset).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How many times the Flash curves return to the start before settling on the end.
inline constexpr int kDefaultFlashes = 2;

// f(t, b, c, d): t elapsed time, b start value, c total change, d duration (> 0). The result is b at
// t = 0 and b + c at t = d (up to the bounce constants above).
struct MTween {
    static float Linear(float t, float b, float c, float d);
    static float InQuad(float t, float b, float c, float d);
    static float OutQuad(float t, float b, float c, float d);
    static float InOutQuad(float t, float b, float c, float d);
    static float InCubic(float t, float b, float c, float d);
    static float OutCubic(float t, float b, float c, float d);
    static float InOutCubic(float t, float b, float c, float d);
    static float InQuart(float t, float b, float c, float d);
    static float OutQuart(float t, float b, float c, float d);
    static float InOutQuart(float t, float b, float c, float d);
    static float InQuint(float t, float b, float c, float d);
    static float OutQuint(float t, float b, float c, float d);
    static float InOutQuint(float t, float b, float c, float d);
    static float InSine(float t, float b, float c, float d);
    static float OutSine(float t, float b, float c, float d);
    static float InOutSine(float t, float b, float c, float d);
    static float InExpo(float t, float b, float c, float d);
    static float OutExpo(float t, float b, float c, float d);
    static float InOutExpo(float t, float b, float c, float d);
    static float InCirc(float t, float b, float c, float d);
    static float OutCirc(float t, float b, float c, float d);
    static float InOutCirc(float t, float b, float c, float d);
    static float InBack(float t, float b, float c, float d);
    static float OutBack(float t, float b, float c, float d);
    static float InOutBack(float t, float b, float c, float d);
    static float InBounce(float t, float b, float c, float d);
    static float OutBounce(float t, float b, float c, float d);
    static float InOutBounce(float t, float b, float c, float d);
};

// The value of a curve at elapsed time t (b start, c change, d duration). A duration of 0 or less
// gives the end value b + c. `custom` is only used by INTERNAL_Custom.
float evaluate(Ease ease, float t, float b, float c, float d, const EaseCurve& custom = {});
float evaluate(ActionEase ease, float t, float b, float c, float d);

// A Flash-family curve with a chosen number of flashes (at least 0); other eases are evaluated as by
// `evaluate`.
float evaluateFlash(Ease ease, float t, float b, float c, float d, int flashes);

} // namespace roadlet::engine
