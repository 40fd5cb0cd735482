/*
 * Checks the easing curves against values worked out by hand, against each other and against their
 * enum numbers. The MTween functions take elapsed time, start, change and duration; the evaluate
 * overloads pick a curve by number, and ActionEase and Ease number the same curves differently.
 * The sample table pins the MTween results first, so the numbering tests can simply demand the
 * identical result from evaluate. Elastic, flash, custom and instant curves have no MTween row
 * here and are checked through evaluate with numbers of their own.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace roadlet::engine;

namespace {

using MTweenFn = float (*)(float, float, float, float);

// One row is one sample, and curves made of several formulas get a row for more than one of them:
// the in-out curves switch at u = 0.5, the bounce at its breakpoints. InOutQuad at 0.75, for
// example, lies in the second half and gives 1 - 2 * 0.25² = 0.875.
struct CurveCase {
    const char* name;
    MTweenFn fn;
    float u;        // progress t/d
    float expected; // value for b = 0, c = 1
};

// Values worked out by hand from the curve formulas (b = 0, c = 1, d = 1).
const CurveCase kCurveCases[] = {
    {"Linear", &MTween::Linear, 0.3f, 0.3f},
    {"InQuad", &MTween::InQuad, 0.5f, 0.25f},
    {"OutQuad", &MTween::OutQuad, 0.5f, 0.75f},
    {"InOutQuad", &MTween::InOutQuad, 0.25f, 0.125f},
    {"InOutQuad", &MTween::InOutQuad, 0.75f, 0.875f},
    {"InCubic", &MTween::InCubic, 0.5f, 0.125f},
    {"OutCubic", &MTween::OutCubic, 0.5f, 0.875f},
    {"InOutCubic", &MTween::InOutCubic, 0.25f, 0.0625f},
    {"InOutCubic", &MTween::InOutCubic, 0.75f, 0.9375f},
    {"InQuart", &MTween::InQuart, 0.5f, 0.0625f},
    {"OutQuart", &MTween::OutQuart, 0.5f, 0.9375f},
    {"InOutQuart", &MTween::InOutQuart, 0.25f, 0.03125f},
    {"InOutQuart", &MTween::InOutQuart, 0.75f, 0.96875f},
    {"InQuint", &MTween::InQuint, 0.5f, 0.03125f},
    {"OutQuint", &MTween::OutQuint, 0.5f, 0.96875f},
    {"InOutQuint", &MTween::InOutQuint, 0.25f, 0.015625f},
    {"InOutQuint", &MTween::InOutQuint, 0.75f, 0.984375f},
    {"InSine", &MTween::InSine, 0.5f, 0.29289322f},
    {"OutSine", &MTween::OutSine, 0.5f, 0.70710678f},
    {"InOutSine", &MTween::InOutSine, 0.25f, 0.14644661f},
    {"InExpo", &MTween::InExpo, 0.5f, 0.03125f},
    {"InExpo", &MTween::InExpo, 0.1f, 0.001953125f},
    {"OutExpo", &MTween::OutExpo, 0.5f, 0.96875f},
    {"InOutExpo", &MTween::InOutExpo, 0.25f, 0.015625f},
    {"InOutExpo", &MTween::InOutExpo, 0.75f, 0.984375f},
    {"InCirc", &MTween::InCirc, 0.5f, 0.13397460f},
    {"OutCirc", &MTween::OutCirc, 0.5f, 0.86602540f},
    {"InOutCirc", &MTween::InOutCirc, 0.25f, 0.06698730f},
    {"InOutCirc", &MTween::InOutCirc, 0.75f, 0.93301270f},
    {"InBack", &MTween::InBack, 0.5f, -0.0876975f},
    {"OutBack", &MTween::OutBack, 0.5f, 1.0876975f},
    {"InOutBack", &MTween::InOutBack, 0.25f, -0.09968184f},
    {"InOutBack", &MTween::InOutBack, 0.75f, 1.09968184f},
    {"OutBounce", &MTween::OutBounce, 0.2f, 0.3025f},      // first arc
    {"OutBounce", &MTween::OutBounce, 0.5f, 0.76562875f},  // second
    {"OutBounce", &MTween::OutBounce, 0.8f, 0.94000225f},  // third
    {"OutBounce", &MTween::OutBounce, 0.95f, 0.98453191f}, // last
    {"InBounce", &MTween::InBounce, 0.5f, 0.23437125f},    // 1 - OutBounce(0.5)
    {"InOutBounce", &MTween::InOutBounce, 0.25f, 0.11718562f},
    {"InOutBounce", &MTween::InOutBounce, 0.75f, 0.88281438f},
};

TEST(EasingMTween, MatchesTheCurveFormulasAtSamplePoints) {
    for (const CurveCase& k : kCurveCases) {
        // The name alone would not tell rows of the same curve apart.
        SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(k.u));
        // InQuad at 0.5 must give 0.25 here. The scaled call below runs the same row as time 2 of
        // 4, from 3 by -2, and so expects 3 - 2 * 0.25 = 2.5; its tolerance is wider because
        // larger floats round more coarsely.
        EXPECT_NEAR(k.fn(k.u, 0.0f, 1.0f, 1.0f), k.expected, 2e-6f);
        // Start, change and duration scale the same shape: b + c · f(t / d).
        EXPECT_NEAR(k.fn(k.u * 4.0f, 3.0f, -2.0f, 4.0f), 3.0f - 2.0f * k.expected, 1e-5f);
    }
}

TEST(EasingMTween, BounceUsesTheTunedBreakpointsSoItEndsJustShortOfTheEnd) {
    const float end = MTween::OutBounce(2.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_NEAR(end, 0.999993f, 1e-6f);
    // A shortcut that returned start + change once the time reaches the duration would fail here.
    EXPECT_LT(end, 1.0f);
    // The same constant shows up mirrored at the start of InBounce and in both halves of InOutBounce.
    EXPECT_NEAR(MTween::InBounce(0.0f, 0.0f, 1.0f, 1.0f), 1.0f - 0.999993f, 1e-6f);
    // The second half of the in-out curve is the out curve at half height, raised by 0.5, so the
    // shortfall is halved too: 0.5 + 0.5 * 0.999993 = 0.9999965.
    EXPECT_NEAR(MTween::InOutBounce(1.0f, 0.0f, 1.0f, 1.0f), 0.5f + 0.5f * 0.999993f, 1e-6f);
    // Continuity across the first breakpoint (0.36364), where the second arc starts at the top.
    EXPECT_NEAR(MTween::OutBounce(0.36363f, 0.0f, 1.0f, 1.0f), MTween::OutBounce(0.36365f, 0.0f, 1.0f, 1.0f),
                1e-3f);
}

TEST(EasingMTween, InAndOutCurvesMirrorEachOther) {
    const MTweenFn pairs[][2] = {
        {&MTween::InQuad, &MTween::OutQuad},   {&MTween::InCubic, &MTween::OutCubic},
        {&MTween::InQuart, &MTween::OutQuart}, {&MTween::InQuint, &MTween::OutQuint},
        {&MTween::InSine, &MTween::OutSine},   {&MTween::InCirc, &MTween::OutCirc},
        {&MTween::InBack, &MTween::OutBack},
    };
    for (const auto& p : pairs) {
        for (float u : {0.1f, 0.35f, 0.6f, 0.9f}) {
            // An in curve is its out curve run backwards and upside down: In(u) = 1 - Out(1 - u).
            // For the quad pair at 0.1 that is 0.01 = 1 - 0.99. The tolerance absorbs the rounding
            // of 1 - u.
            EXPECT_NEAR(p[0](u, 0.0f, 1.0f, 1.0f), 1.0f - p[1](1.0f - u, 0.0f, 1.0f, 1.0f), 1e-5f);
        }
    }
}

struct NumberedCurve {
    int value;
    MTweenFn fn;
};

// The numbers are a contract: moving an enumerator would silently give stored or cast numbers
// another curve, and this table would catch it.
TEST(EasingActionEase, EachNumberSelectsTheFunctionOfTheSameName) {
    const NumberedCurve table[] = {
        {0, &MTween::Linear},       {1, &MTween::InQuad},    {2, &MTween::OutQuad},
        {3, &MTween::InOutQuad},    {4, &MTween::InCubic},   {5, &MTween::OutCubic},
        {6, &MTween::InOutCubic},   {7, &MTween::InQuart},   {8, &MTween::OutQuart},
        {9, &MTween::InOutQuart},   {10, &MTween::InQuint},  {11, &MTween::OutQuint},
        {12, &MTween::InOutQuint},  {13, &MTween::InSine},   {14, &MTween::OutSine},
        {15, &MTween::InOutSine},   {16, &MTween::InExpo},   {17, &MTween::OutExpo},
        {18, &MTween::InOutExpo},   {19, &MTween::InCirc},   {20, &MTween::OutCirc},
        {21, &MTween::InOutCirc},   {22, &MTween::InBack},   {23, &MTween::OutBack},
        {24, &MTween::InOutBack},   {25, &MTween::InBounce}, {26, &MTween::OutBounce},
        {27, &MTween::InOutBounce},
    };
    for (const NumberedCurve& k : table) {
        SCOPED_TRACE(k.value);
        // With a duration of 2 these are progress 0.15, 0.55 and 0.85, so both halves of the
        // in-out curves are reached. Equality is exact because evaluate should pass the same
        // arguments to the same function.
        for (float t : {0.3f, 1.1f, 1.7f}) {
            EXPECT_EQ(evaluate(static_cast<ActionEase>(k.value), t, 2.0f, 5.0f, 2.0f),
                      k.fn(t, 2.0f, 5.0f, 2.0f));
        }
    }
}

TEST(EasingActionEase, ValuesOutsideTheTableAreLinear) {
    // -1 and 28 are the direct neighbours of the valid range 0 to 27. Linear gives 0 + 4 * 0.5 / 2
    // = 1.
    for (int value : {-1, 28, 100}) {
        EXPECT_FLOAT_EQ(evaluate(static_cast<ActionEase>(value), 0.5f, 0.0f, 4.0f, 2.0f), 1.0f);
    }
    EXPECT_EQ(static_cast<int>(ActionEase::InOutBounce), 27);
}

// Numbers are not interchangeable with ActionEase: Linear is 1 here but 0 there. The table jumps
// from 22 to 26 because the elastic curves, ending with InOutElastic at 25, have no MTween
// function to compare with.
TEST(Easing, StandardCurvesAreNumberedLikeTheUiHelpersAndUseMTween) {
    const NumberedCurve table[] = {
        {1, &MTween::Linear},       {2, &MTween::InSine},    {3, &MTween::OutSine},
        {4, &MTween::InOutSine},    {5, &MTween::InQuad},    {6, &MTween::OutQuad},
        {7, &MTween::InOutQuad},    {8, &MTween::InCubic},   {9, &MTween::OutCubic},
        {10, &MTween::InOutCubic},  {11, &MTween::InQuart},  {12, &MTween::OutQuart},
        {13, &MTween::InOutQuart},  {14, &MTween::InQuint},  {15, &MTween::OutQuint},
        {16, &MTween::InOutQuint},  {17, &MTween::InExpo},   {18, &MTween::OutExpo},
        {19, &MTween::InOutExpo},   {20, &MTween::InCirc},   {21, &MTween::OutCirc},
        {22, &MTween::InOutCirc},   {26, &MTween::InBack},   {27, &MTween::OutBack},
        {28, &MTween::InOutBack},   {29, &MTween::InBounce}, {30, &MTween::OutBounce},
        {31, &MTween::InOutBounce},
    };
    for (const NumberedCurve& k : table) {
        SCOPED_TRACE(k.value);
        for (float t : {0.2f, 0.9f, 1.6f}) {
            EXPECT_EQ(evaluate(static_cast<Ease>(k.value), t, -1.0f, 3.0f, 2.0f), k.fn(t, -1.0f, 3.0f, 2.0f));
        }
    }
    // These curves are missing from the table, so their numbers are pinned directly.
    EXPECT_EQ(static_cast<int>(Ease::InOutElastic), 25);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
    EXPECT_EQ(static_cast<int>(Ease::INTERNAL_Custom), 37);
}

TEST(Easing, UnsetAndUnknownValuesUseTheDefaultOutQuad) {
    // OutQuad at 0.4 gives 1 - 0.6² = 0.64, while linear would give 0.4, so this fallback is
    // distinct from the one ActionEase uses.
    EXPECT_EQ(evaluate(Ease::Unset, 0.4f, 0.0f, 1.0f, 1.0f), MTween::OutQuad(0.4f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(evaluate(static_cast<Ease>(99), 0.4f, 0.0f, 1.0f, 1.0f),
              MTween::OutQuad(0.4f, 0.0f, 1.0f, 1.0f));
}

TEST(Easing, EveryCurveStartsAtTheStartAndEndsAtTheEnd) {
    // Passed along for each value so that the custom curve, number 37, has something to call; it
    // maps 0 to 0 and 1 to 1, as the test needs.
    const EaseCurve cube = [](float u) { return u * u * u; };
    for (int value = 0; value <= 37; ++value) {
        const auto ease = static_cast<Ease>(value);
        SCOPED_TRACE(value);
        // Bounce curves miss their ends by 0.000007 · c by design (InBounce at the start).
        EXPECT_NEAR(evaluate(ease, 0.0f, 5.0f, -3.0f, 1.5f, cube), 5.0f, 3e-5f);
        // The end is 5 - 3 = 2. The bounce shortfall grows with the change, to 0.000007 * 3 =
        // 0.000021, which the tolerance of 0.00003 still covers.
        EXPECT_NEAR(evaluate(ease, 1.5f, 5.0f, -3.0f, 1.5f, cube), 2.0f, 3e-5f);
    }
}

TEST(Easing, ElasticCurvesOvershootAndSettle) {
    // Amplitude c, period 0.3 d (0.45 d in-out): worked out by hand.
    EXPECT_NEAR(evaluate(Ease::OutElastic, 0.5f, 0.0f, 1.0f, 1.0f), 1.015625f, 1e-5f);
    // The swing around the end value shrinks as 2^(-10u). At 0.3 it is 0.125 and at its lowest
    // point, giving 1 - 0.125 = 0.875; at 0.5 it is 0.03125 and half of it counts, giving the
    // 1.015625 above.
    EXPECT_NEAR(evaluate(Ease::OutElastic, 0.3f, 0.0f, 1.0f, 1.0f), 0.875f, 1e-5f);
    // The in curve mirrors the out curve: 1 - 1.015625 = -0.015625 here, and 1 - 0.875 = 0.125 at
    // 0.7.
    EXPECT_NEAR(evaluate(Ease::InElastic, 0.5f, 0.0f, 1.0f, 1.0f), -0.015625f, 1e-5f);
    EXPECT_NEAR(evaluate(Ease::InElastic, 0.7f, 0.0f, 1.0f, 1.0f), 0.125f, 1e-5f);
    // The in-out samples at 0.25 and 0.75 mirror each other about the middle and add up to 1.
    EXPECT_NEAR(evaluate(Ease::InOutElastic, 0.25f, 0.0f, 1.0f, 1.0f), 0.01196944f, 1e-5f);
    EXPECT_NEAR(evaluate(Ease::InOutElastic, 0.75f, 0.0f, 1.0f, 1.0f), 0.98803056f, 1e-5f);
    // The same shape over another duration and change.
    EXPECT_NEAR(evaluate(Ease::OutElastic, 1.0f, 10.0f, 2.0f, 2.0f), 10.0f + 2.0f * 1.015625f, 1e-4f);
}

TEST(Easing, FlashCurvesAlternateBetweenStartAndEndBeforeSettling) {
    // The In, Out and InOut variants bend each leg like the matching quad curve. InFlash at 0.1 is
    // half-way up the first leg, 0.5² = 0.25; at 0.3 it is half-way down the second, 1 - 0.25 =
    // 0.75.
    struct Case {
        Ease ease;
        float u;
        float expected;
    };
    // Two flashes: five legs of 0.2 each, end, start, end, start, end.
    const Case cases[] = {
        {Ease::Flash, 0.1f, 0.5f},         {Ease::Flash, 0.2f, 1.0f},      {Ease::Flash, 0.3f, 0.5f},
        {Ease::Flash, 0.4f, 0.0f},         {Ease::Flash, 0.6f, 1.0f},      {Ease::Flash, 0.8f, 0.0f},
        {Ease::Flash, 1.0f, 1.0f},         {Ease::InFlash, 0.1f, 0.25f},   {Ease::InFlash, 0.3f, 0.75f},
        {Ease::OutFlash, 0.1f, 0.75f},     {Ease::OutFlash, 0.3f, 0.25f},  {Ease::InOutFlash, 0.05f, 0.125f},
        {Ease::InOutFlash, 0.15f, 0.875f}, {Ease::InOutFlash, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.ease)) + " at " + std::to_string(k.u));
        // Each row runs from 1 by 2 over a duration of 2: Flash at 0.1 is called with time 0.2 and
        // expects 1 + 2 * 0.5 = 2.
        EXPECT_NEAR(evaluate(k.ease, k.u * 2.0f, 1.0f, 2.0f, 2.0f), 1.0f + 2.0f * k.expected, 1e-5f);
    }
    // Another number of flashes: 2·3 + 1 legs.
    EXPECT_NEAR(evaluateFlash(Ease::Flash, 1.0f / 7.0f, 0.0f, 1.0f, 1.0f, 3), 1.0f, 1e-5f);
    EXPECT_NEAR(evaluateFlash(Ease::Flash, 2.0f / 7.0f, 0.0f, 1.0f, 1.0f, 3), 0.0f, 1e-5f);
    // Zero flashes leave 2 * 0 + 1 = 1 leg, a straight line from start to end.
    EXPECT_NEAR(evaluateFlash(Ease::Flash, 0.5f, 0.0f, 1.0f, 1.0f, 0), 0.5f, 1e-6f);
    // Not a flash curve: as evaluate.
    EXPECT_EQ(evaluateFlash(Ease::InQuad, 0.5f, 0.0f, 1.0f, 1.0f, 3), 0.25f);
}

TEST(Easing, InternalZeroJumpsToTheEndAtOnce) {
    // Only time 0 still gives the start. The smallest step after it gives 1 + 4 = 5, with nothing
    // in between.
    EXPECT_EQ(evaluate(Ease::INTERNAL_Zero, 0.0f, 1.0f, 4.0f, 2.0f), 1.0f);
    EXPECT_EQ(evaluate(Ease::INTERNAL_Zero, 0.001f, 1.0f, 4.0f, 2.0f), 5.0f);
}

TEST(Easing, CustomCurveMapsProgressAndFallsBackToLinear) {
    const EaseCurve square = [](float u) { return u * u; };
    // Progress is 1 / 4 = 0.25, which the curve squares to 0.0625, giving 2.5. Without a curve, as
    // on the next line, the plain 0.25 gives 2 + 8 * 0.25 = 4.
    EXPECT_FLOAT_EQ(evaluate(Ease::INTERNAL_Custom, 1.0f, 2.0f, 8.0f, 4.0f, square), 2.0f + 8.0f * 0.0625f);
    EXPECT_FLOAT_EQ(evaluate(Ease::INTERNAL_Custom, 1.0f, 2.0f, 8.0f, 4.0f), 4.0f);
}

TEST(Easing, ZeroDurationGivesTheEndValue) {
    // Progress would be 0 / 0 here, so the end 1 + 2 = 3 has to come back without dividing. It is
    // exact even for OutBounce, whose own formula stops just short.
    EXPECT_EQ(evaluate(Ease::InQuad, 0.0f, 1.0f, 2.0f, 0.0f), 3.0f);
    EXPECT_EQ(evaluate(ActionEase::OutBounce, 0.0f, 1.0f, 2.0f, 0.0f), 3.0f);
}

} // namespace
