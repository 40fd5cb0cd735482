/*
 * Counts a displayed big number towards a target in steps that grow while the waits between
 * growths shrink. UpdateNumber sets the target and starts the Tick coroutine, or redirects the one
 * already running. Tick moves m_Current until it reaches or passes m_Ended, and Done then sets the
 * exact target and calls the listener. Disabling the object takes the same way out through Done.
 */
#include "ui/MNumberEffect.h"

#include "core/Trace.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace roadlet {
namespace {

MNumberEffect::Number tenToThe(int exponent) {
    MNumberEffect::Number value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// Measured on the magnitude, so a minus sign is not counted as a digit.
int digitsOf(const MNumberEffect::Number& value) {
    MNumberEffect::Number magnitude = abs(value);
    return static_cast<int>(magnitude.str().size());
}

} // namespace

std::optional<MNumberEffect::Number> MNumberEffect::parseNumber(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The fraction must be digits but is then dropped: "12.9" gives 12 and "-12.9" gives -12.
    // "12." passes, while ".5" is refused for having no whole part.
    if (whole.empty() || !digits(whole) || !digits(fraction)) {
        return std::nullopt;
    }
    Number value{std::string(whole)};
    if (negative) {
        value = -value;
    }
    return value;
}

void MNumberEffect::rejectNumbers() {
    Trace::LogError("MNumberEffect: the numbers to count are not whole decimal numbers; nothing counted");
}

void MNumberEffect::UpdateNumber(const Number& currentNumber, const Number& addNumber,
                                 std::function<void()> onComplete, int waitFrame) {
    bool running = isRun();
    // A new call replaces the listener, so the one of an interrupted count is never called.
    m_OnComplete.removeAll();
    m_OnComplete.add(std::move(onComplete));
    m_State = addNumber < 0 ? State::sub : State::add;
    if (running) {
        // Only the target and direction change; the shown number, step size and pace carry on, and
        // waitFrame is ignored. The direction comes from the shown number: at 40 with a new target
        // of 30 it counts down, even if addNumber is positive.
        m_Ended = currentNumber + addNumber;
        m_State = m_Ended - m_Current < 0 ? State::sub : State::add;
        return;
    }
    m_Current = currentNumber;
    m_Ended = currentNumber + addNumber;
    m_Cell = 1;
    m_CellCore = 1;
    m_WaitTime = 0;
    m_WaitTimeMax = std::max(INCREASE_FRAMES, waitFrame);
    m_Routine = StartCoroutine(Tick(), TAG);
}

engine::Routine MNumberEffect::Tick() {
    // Owned by this component: it ends with the component, so `this` is safe after every wait.
    while (m_State != State::done) {
        // Each growth cuts the next wait to 80 percent, rounded down: 10, 8, 6, 4, 3, 2, 1, 0. At
        // 0 the step grows on every pass.
        if (m_WaitTime >= m_WaitTimeMax) {
            Number left = abs(Number((m_Ended - m_Current) / m_CellCore));
            Number factor = 1;
            if (left > 10000) {
                // Two digits fewer than what is left, so the step grows by between a hundredth and
                // a tenth of it: 50000 left adds 1000.
                factor = tenToThe(digitsOf(left) - 2);
            } else if (left > 1000) {
                factor = 50;
            } else if (left > 100) {
                factor = 5;
            } else if (left > 10) {
                factor = 2;
            }
            m_Cell += m_CellCore * factor;
            m_WaitTime = 0;
            m_WaitTimeMax = static_cast<int>(std::floor(static_cast<float>(m_WaitTimeMax) * 0.8f));
        }
        if (m_State == State::add) {
            m_Current += m_Cell;
        } else {
            m_Current -= m_Cell;
        }
        // The last step may overshoot; Done replaces the value before any wait.
        if (m_State == State::add ? m_Current >= m_Ended : m_Current <= m_Ended) {
            Done();
            co_return;
        }
        m_WaitTime += 1;
        if (update) {
            co_await engine::NextFrame{};
        } else {
            co_await engine::WaitForSeconds{0.03f};
        }
    }
}

void MNumberEffect::Done() {
    m_State = State::done;
    // Set before the listeners run, so they find the exact final number.
    m_Current = m_Ended;
    // Ended before the listeners run, so a listener may start the next count at once.
    engine::RoutineHandle routine = std::exchange(m_Routine, {});
    if (routine) {
        engine::Routines::stop(routine);
    }
    m_OnComplete.invoke();
}

void MNumberEffect::OnDisable() {
    // The routine ends with the object; finish the count rather than leave it half-way and
    // marked as running for ever.
    if (isRun()) {
        Done();
    }
}

} // namespace roadlet
