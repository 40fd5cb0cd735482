#pragma once
// The logging facade the whole game writes through. Every call joins the text forms of its values
// with "," (no blanks: `Trace::Log("当前动作没激活", "MJump")` writes "当前动作没激活,MJump") and
// hands the line to the engine log. With `enable` off nothing is written and not a single text is
// built either, so a build with the log hidden pays nothing for its log lines. See core/TextForm.h for how a
// value gets its text.
//
// Context form: `Trace::Log(Trace::Context{car}, "stuck at", position)` names the object the line is
// about. The engine log has no object picker, so the name goes in front of the line:
// "[Car_3] stuck at,(1,2,0)". A context is built from a name, from anything with a `name()` member
// (a reference, or a pointer that may be null) and reads that name only when the line is written.
// It is an argument of the one call: it keeps a view of the name or the object, not a copy.

#include "core/TextForm.h"
#include "engine/Log.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace roadlet {

class Trace {
public:
    // On at start-up; the application turns it off when the player's build hides the log.
    static inline bool enable = true;
    static bool isEnable() { return enable; }

    class Context {
    public:
        explicit Context(std::string_view name) : m_Name(name) {}

        template <class T>
        requires requires(const T& object) {
            { object.name() } -> std::convertible_to<std::string_view>;
        }
        explicit Context(const T& object)
            : m_Object(&object), m_NameOf([](const void* o) {
                  return std::string(std::string_view(static_cast<const T*>(o)->name()));
              }) {}

        template <class T>
        requires requires(const T& object) {
            { object.name() } -> std::convertible_to<std::string_view>;
        }
        explicit Context(const T* object) {
            if (object != nullptr) {
                *this = Context(*object);
            }
        }

        std::string name() const { return m_NameOf != nullptr ? m_NameOf(m_Object) : std::string(m_Name); }

    private:
        std::string_view m_Name;
        const void* m_Object = nullptr;
        std::string (*m_NameOf)(const void*) = nullptr;
    };
    static_assert(!HasTextForm<Context>);

    // The joined text, or nullopt (and no work at all) while the log is off.
    template <HasTextForm... Messages>
    static std::optional<std::string> GetMessage(const Messages&... messages) {
        if (!enable) {
            return std::nullopt;
        }
        return join(messages...);
    }

    // A leading Context has no text form of its own, so it always picks the context overload.
    template <HasTextForm... Messages>
    static void Log(const Messages&... messages) {
        write(engine::LogLevel::Info, nullptr, messages...);
    }
    template <HasTextForm... Messages>
    static void Log(const Context& context, const Messages&... messages) {
        write(engine::LogLevel::Info, &context, messages...);
    }

    // Routine events (analytics, a gift that comes by every minute): the log file only.
    template <HasTextForm... Messages>
    static void LogDebug(const Messages&... messages) {
        write(engine::LogLevel::Debug, nullptr, messages...);
    }

    template <HasTextForm... Messages>
    static void LogWarning(const Messages&... messages) {
        write(engine::LogLevel::Warning, nullptr, messages...);
    }
    template <HasTextForm... Messages>
    static void LogWarning(const Context& context, const Messages&... messages) {
        write(engine::LogLevel::Warning, &context, messages...);
    }

    template <HasTextForm... Messages>
    static void LogError(const Messages&... messages) {
        write(engine::LogLevel::Error, nullptr, messages...);
    }
    template <HasTextForm... Messages>
    static void LogError(const Context& context, const Messages&... messages) {
        write(engine::LogLevel::Error, &context, messages...);
    }

    // Back to the start-up state (log on).
    static void resetToStartup();

private:
    template <class... Messages>
    static std::string join(const Messages&... messages) {
        std::string text;
        bool first = true;
        [[maybe_unused]] auto appendOne = [&](const auto& message) {
            if (!first) {
                text += ',';
            }
            first = false;
            appendTextForm(text, message);
        };
        (appendOne(messages), ...);
        return text;
    }

    template <class... Messages>
    static void write(engine::LogLevel level, const Context* context, const Messages&... messages) {
        if (!enable) {
            return;
        }
        std::string text;
        if (context != nullptr) {
            std::string name = context->name();
            if (!name.empty()) {
                text = "[" + name + "] ";
            }
        }
        text += join(messages...);
        engine::logWrite(level, text);
    }
};

} // namespace roadlet
