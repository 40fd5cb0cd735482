/*
 * Checks flag tests and value listing for enums that declare their own list of values. The enums
 * at the top register that list in three ways: through a macro, through a friend function inside a
 * class, and through a template specialization. The tests then read the lists back and filter them
 * by the bits of an input. Results follow the order of the list, not the numeric order, so the
 * lists here are partly out of value order on purpose.
 */
#include "core/EnumExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace roadlet {
namespace garage_test {

// Body is 1 | 2 = 3, a named combination, so it is listed as a value of its own and counts as
// active only when both bits are set.
enum class CarPart : std::uint32_t { None = 0, Wheel = 1, Engine = 2, Paint = 4, Body = Wheel | Engine };
ROADLET_ENUM_VALUES(CarPart, None, Wheel, Engine, Paint, Body);

// Declared out of value order, with no 0 among them.
enum Weather { Rain = 4, Sun = 1, Snow = 2 };
ROADLET_ENUM_VALUES(Weather, Rain, Sun, Snow);

// A signed underlying type with -1 checks that widening keeps all the high bits set.
enum class Signed : std::int8_t { All = -1, A = 1, B = 2 };
ROADLET_ENUM_VALUES(Signed, All, A, B);

struct Panel {
    enum class State { Closed, Opening, Open };
    // A friend defined inside the class is found by argument-dependent lookup, because State is a
    // member of Panel. That lets a nested enum be listed without anything at namespace scope.
    friend constexpr auto roadletEnumValues(State) {
        return std::array{State::Closed, State::Opening, State::Open};
    }
};

} // namespace garage_test

enum class Lane { Left = 2, Right = 1 };
template <>
struct EnumValues<Lane> {
    // The array's order is what callers get: Left (2) comes before Right (1).
    static constexpr std::array values{Lane::Left, Lane::Right};
};

namespace {

using garage_test::CarPart;
using garage_test::Signed;
using garage_test::Weather;

enum class Unlisted { X };
static_assert(ListedEnum<CarPart> && ListedEnum<Weather> && ListedEnum<Lane>);
static_assert(ListedEnum<garage_test::Panel::State>);
// An enum with no list must fail the concept, so that using it is refused at compile time.
static_assert(!ListedEnum<Unlisted>);

TEST(EnumExtension, HasFlagNeedsEveryBitOfTheFlag) {
    struct Case {
        CarPart input;
        CarPart flag;
        bool expected;
    };
    const Case cases[] = {
        {CarPart::Body, CarPart::Wheel, true},  {CarPart::Body, CarPart::Engine, true},
        {CarPart::Body, CarPart::Paint, false}, {CarPart::Wheel, CarPart::Body, false},
        {CarPart::Body, CarPart::Body, true},   {CarPart::Paint, CarPart::None, true},
        {CarPart::None, CarPart::Wheel, false}, {CarPart::None, CarPart::None, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumExtension::HasFlag(c.input, c.flag), c.expected)
            << static_cast<int>(c.input) << " has " << static_cast<int>(c.flag);
    }
    // Negative values widen with their sign: -1 holds every bit.
    EXPECT_TRUE(EnumExtension::HasFlag(Signed::All, Signed::B));
    // 2 & -1 is 2, which is not the whole flag -1, so the test is not symmetric.
    EXPECT_FALSE(EnumExtension::HasFlag(Signed::B, Signed::All));
    static_assert(EnumExtension::HasFlag(CarPart::Body, CarPart::Wheel));
}

TEST(EnumExtension, GetValuesListsInDeclarationOrder) {
    EXPECT_EQ(EnumExtension::GetValues(CarPart::Paint),
              (std::vector<CarPart>{CarPart::None, CarPart::Wheel, CarPart::Engine, CarPart::Paint,
                                    CarPart::Body}));
    // The argument only selects the enum type; its value does not filter the list.
    EXPECT_EQ(EnumExtension::GetValues(garage_test::Sun),
              (std::vector<Weather>{garage_test::Rain, garage_test::Sun, garage_test::Snow}));
    EXPECT_EQ(EnumExtension::GetValues<Lane>(), (std::vector<Lane>{Lane::Left, Lane::Right}));
    using State = garage_test::Panel::State;
    EXPECT_EQ(EnumExtension::GetValues<State>(),
              (std::vector<State>{State::Closed, State::Opening, State::Open}));
}

TEST(EnumExtension, GetActiveFlagsKeepsDeclarationOrderAndAlwaysHoldsZero) {
    EXPECT_EQ(EnumExtension::GetActiveFlags(CarPart::Body),
              (std::vector<CarPart>{CarPart::None, CarPart::Wheel, CarPart::Engine, CarPart::Body}));
    EXPECT_EQ(EnumExtension::GetActiveFlags(CarPart::None), (std::vector<CarPart>{CarPart::None}));
    // 7 has no name of its own but is a valid value of the underlying type. It holds bits 1, 2 and
    // 4, so the whole list comes back.
    EXPECT_EQ(EnumExtension::GetActiveFlags(static_cast<CarPart>(7)),
              (std::vector<CarPart>{CarPart::None, CarPart::Wheel, CarPart::Engine, CarPart::Paint,
                                    CarPart::Body}));
    // 6 is 4 | 2: Rain and Snow match, Sun (1) does not.
    EXPECT_EQ(EnumExtension::GetActiveFlags(static_cast<Weather>(6)),
              (std::vector<Weather>{garage_test::Rain, garage_test::Snow}));
    // Without a 0 in the list, an input of 0 matches nothing and the result is empty.
    EXPECT_TRUE(EnumExtension::GetActiveFlags(static_cast<Weather>(0)).empty());
    EXPECT_EQ(EnumExtension::GetActiveFlags(Signed::All),
              (std::vector<Signed>{Signed::All, Signed::A, Signed::B}));
}

} // namespace
} // namespace roadlet
