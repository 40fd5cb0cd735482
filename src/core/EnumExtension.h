#pragma once
// Flag tests and value lists for enums.
//
// C++ cannot list an enum's values by itself, so an enum that GetValues or GetActiveFlags is used
// on lists them once, in declaration order, right after the enum and in the same namespace:
//
//     enum class CarPart : std::uint32_t { None = 0, Wheel = 1, Engine = 2, Paint = 4 };
//     ROADLET_ENUM_VALUES(CarPart, None, Wheel, Engine, Paint);
//
// The macro defines `constexpr auto roadletEnumValues(CarPart)` returning a std::array of the
// values, found by argument-dependent lookup; so it works in any namespace. For an enum declared
// inside a class, write the same function as a friend in the class. Code that cannot touch the
// enum's namespace can instead specialise the trait in namespace roadlet:
//
//     template<> struct EnumValues<CarPart> {
//         static constexpr std::array values{CarPart::None, CarPart::Wheel, CarPart::Engine, CarPart::Paint};
//     };

#include <array>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

namespace roadlet {

namespace enum_values_detail {

// Keeps unqualified lookup of the hook to the argument-dependent candidates.
void roadletEnumValues() = delete;

template <class E>
concept HasHook = requires(E value) {
    { *std::begin(roadletEnumValues(value)) } -> std::convertible_to<E>;
};

template <class E>
constexpr auto hookValues() {
    return roadletEnumValues(E{});
}

} // namespace enum_values_detail

// Every declared value of E in declaration order, as `static constexpr ... values`. Filled from the
// enum's roadletEnumValues when it has one; otherwise specialise it.
template <class E>
struct EnumValues {};

template <class E>
requires enum_values_detail::HasHook<E>
struct EnumValues<E> {
    static constexpr auto values = enum_values_detail::hookValues<E>();
};

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    { *std::begin(EnumValues<E>::values) } -> std::convertible_to<E>;
};

class EnumExtension {
public:
    // (input AND flag) = flag, both taken as unsigned 64-bit values.
    template <class E>
    requires std::is_enum_v<E>
    static constexpr bool HasFlag(E input, E flag) { return (bits(input) & bits(flag)) == bits(flag); }

    // `input` only names the type.
    template <ListedEnum E>
    static std::vector<E> GetValues(E /*input*/ = E{}) {
        return std::vector<E>(std::begin(EnumValues<E>::values), std::end(EnumValues<E>::values));
    }

    // Every declared value whose bits are all set in input, in declaration order (so a declared 0
    // is always among them).
    template <ListedEnum E>
    static std::vector<E> GetActiveFlags(E input) {
        std::vector<E> active;
        for (E value : EnumValues<E>::values) {
            if (HasFlag(input, value)) {
                active.push_back(value);
            }
        }
        return active;
    }

private:
    template <class E>
    static constexpr std::uint64_t bits(E value) {
        // Through the underlying type, so a negative value sign-extends as a 64-bit conversion does.
        return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<E>>(value));
    }
};

} // namespace roadlet

// Lists an enum's values in declaration order for EnumExtension (see the top of this file). Use it
// in the enum's namespace with the enum's name and its values' plain names.
#define ROADLET_ENUM_VALUES(EnumType, ...)                                                                   \
    [[maybe_unused]] constexpr auto roadletEnumValues(EnumType) {                                            \
        using enum EnumType;                                                                                 \
        return std::array{__VA_ARGS__};                                                                      \
    }                                                                                                        \
    static_assert(true, "a semicolon after the macro")
