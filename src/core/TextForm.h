#pragma once
// The text form of a value, as the log and the list helpers see it. Everything handed to `Trace`
// goes through `appendTextForm`; a type gets its text form in the first of these ways that fits:
//   1. a free function `toString(const T&)` declared next to the type (found by argument-dependent
//      lookup) returning anything convertible to std::string_view. This is the hook for our own
//      types, and for enums that should log their names instead of their numbers;
//   2. texts (std::string, std::string_view, string literals, const char*, char) as they are;
//   3. bool as "true"/"false"; integers and floating-point numbers in decimal with a point, whatever
//      the process locale says (floats in their shortest exact form: 0.1f gives "0.1");
//   4. enums without a `toString` as their underlying number;
//   5. nullptr, null pointers and empty optionals as "null"; other pointers and optionals as the value
//      they hold;
//   6. engine vectors as "(x,y)" and "(x,y,z)";
//   7. anything with an `operator<<` into a std::ostream (written with the classic locale).

#include "engine/Vector.h"

#include <concepts>
#include <cstdint>
#include <locale>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace roadlet {

namespace text_form_detail {

// Keeps unqualified lookup of `toString` to the argument-dependent candidates.
void toString() = delete;

template <class T>
concept HasToStringHook = requires(const T& value) {
    { toString(value) } -> std::convertible_to<std::string_view>;
};

template <class T>
concept IsText =
    !std::is_pointer_v<T> && !std::is_null_pointer_v<T> && std::convertible_to<const T&, std::string_view>;

template <class T>
concept IsCharPointer = std::is_pointer_v<T> && std::same_as < std::remove_cv_t<std::remove_pointer_t<T>>,
char > ;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Streamable = requires(std::ostream& out, const T& value) {
    out << value;
};

// Every form except the wrappers (pointers, optionals), which take the form of what they hold.
template <class T>
concept HasPlainTextForm = HasToStringHook<T> || IsText<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
    std::is_null_pointer_v<T> || std::same_as<T, engine::Vector2> || std::same_as<T, engine::Vector3> ||
    (!std::is_pointer_v<T> && !IsOptional<T>::value && Streamable<T>);

template <class T>
struct WrappedValue {
    using type = void;
};
template <class T>
requires std::is_pointer_v<T>
struct WrappedValue<T> {
    using type = std::remove_cv_t<std::remove_pointer_t<T>>;
};
template <class T>
struct WrappedValue<std::optional<T>> {
    using type = T;
};

void appendInteger(std::string& out, std::int64_t value);
void appendUnsigned(std::string& out, std::uint64_t value);
void appendFloat(std::string& out, float value);
void appendDouble(std::string& out, double value);

} // namespace text_form_detail

template <class T>
concept HasTextForm = text_form_detail::HasPlainTextForm<T> || text_form_detail::IsCharPointer<T> ||
    ((std::is_pointer_v<T> || text_form_detail::IsOptional<T>::value) &&
     text_form_detail::HasPlainTextForm<typename text_form_detail::WrappedValue<T>::type>);

template <HasTextForm T>
void appendTextForm(std::string& out, const T& value) {
    using namespace text_form_detail;
    if constexpr (HasToStringHook<T>) {
        out += std::string_view(toString(value));
    } else if constexpr (std::same_as<T, char>) {
        out += value;
    } else if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) {
            out += "null";
        } else if constexpr (IsCharPointer<T>) {
            out += value;
        } else {
            appendTextForm(out, *value);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value.has_value()) {
            appendTextForm(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (IsText<T>) {
        out += std::string_view(value);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::same_as<T, float>) {
        appendFloat(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        appendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        appendInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        appendUnsigned(out, static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_enum_v<T>) {
        appendTextForm(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_null_pointer_v<T>) {
        out += "null";
    } else if constexpr (std::same_as<T, engine::Vector2>) {
        out += '(';
        appendFloat(out, value.x);
        out += ',';
        appendFloat(out, value.y);
        out += ')';
    } else if constexpr (std::same_as<T, engine::Vector3>) {
        out += '(';
        appendFloat(out, value.x);
        out += ',';
        appendFloat(out, value.y);
        out += ',';
        appendFloat(out, value.z);
        out += ')';
    } else {
        // A fresh stream each time: an operator<< may itself ask for the text form of its parts.
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << value;
        out += stream.str(); // a copy: the browser build's standard library has no view()
    }
}

template <HasTextForm T>
std::string textForm(const T& value) {
    std::string out;
    appendTextForm(out, value);
    return out;
}

} // namespace roadlet
