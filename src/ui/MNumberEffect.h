#pragma once
// A number that counts towards a target, speeding up as it goes: the step grows every few steps
// by about a hundredth of the distance left, so any distance is covered in a few dozen steps.
// The effect only counts; callers read `current()` to show it.
//
// Effects are independent: each one runs its own routine (owned by its component, tagged TAG for
// diagnostics), and ending one never ends another.

#include "core/Event.h"
#include "core/MComponent.h"
#include "core/TextForm.h"
#include "engine/Routine.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace roadlet {

using NumberEffectEvent = Event<>;

class MNumberEffect : public MComponent {
public:
    using Number = boost::multiprecision::cpp_int;
    enum class State : int { done = 0, add = 1, sub = 2 };

    static constexpr const char* TAG = "MNumberEffectTick";
    static constexpr int INCREASE_FRAMES = 6;

    State m_State = State::done;
    Number m_Cell;
    Number m_CellCore;
    Number m_Current;
    Number m_Ended;
    int m_WaitTime = 0;
    int m_WaitTimeMax = 0;
    // true: one step a frame instead of one every 0.03 s.
    bool update = false;
    NumberEffectEvent m_OnComplete;

    // The shown value in decimal.
    std::string current() const { return m_Current.str(); }
    bool isRun() const { return m_State != State::done; }

    // Counts from currentNumber by addNumber (both read through their decimal text; a fraction is
    // cut off). While a count runs, only the target moves, to currentNumber + addNumber.
    template <class T, class U = T>
    void UpdateNum(const T& currentNumber, const U& addNumber, std::function<void()> onComplete = {},
                   int waitFrame = 0) {
        std::optional<Number> from = toNumber(currentNumber);
        std::optional<Number> by = toNumber(addNumber);
        if (!from || !by) {
            rejectNumbers();
            return;
        }
        UpdateNumber(*from, *by, std::move(onComplete), waitFrame);
    }
    void UpdateNumber(const Number& currentNumber, const Number& addNumber, std::function<void()> onComplete,
                      int waitFrame);

    // Jumps to the target, fires the completion event and ends this effect's routine.
    void Done();

    // Reads a whole decimal number ("-12", "+7", "3.9" as 3); nothing for other texts.
    static std::optional<Number> parseNumber(std::string_view text);

    void OnDisable() override;

private:
    template <class T>
    static std::optional<Number> toNumber(const T& value) {
        if constexpr (std::same_as<T, Number>) {
            return value;
        } else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
            return Number(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
            return Number(std::trunc(static_cast<long double>(value)));
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return parseNumber(std::string_view(value));
        } else {
            return parseNumber(textForm(value));
        }
    }
    void rejectNumbers();
    engine::Routine Tick();

    engine::RoutineHandle m_Routine;
};

} // namespace roadlet
