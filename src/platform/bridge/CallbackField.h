#pragma once
// A callback field of an ad object. The main thread sets it; a host thread asks whether it is set
// (to decide whether there is anything to queue) and the main thread reads it again when the queued
// action runs. The lock makes that read safe while the game replaces the callback.

#include <mutex>
#include <utility>

namespace roadlet {

template <class Fn>
class CallbackField {
public:
    CallbackField() = default;
    CallbackField(const CallbackField&) = delete;
    CallbackField& operator=(const CallbackField&) = delete;

    CallbackField& operator=(Fn fn) {
        std::lock_guard lock(m_Lock);
        m_Fn = std::move(fn);
        return *this;
    }
    explicit operator bool() const {
        std::lock_guard lock(m_Lock);
        return static_cast<bool>(m_Fn);
    }
    Fn get() const {
        std::lock_guard lock(m_Lock);
        return m_Fn;
    }
    // Invokes a copy, outside the lock, so the callback may replace itself. Unset: nothing.
    template <class... Args>
    void operator()(Args&&... args) const {
        if (Fn fn = get()) {
            fn(std::forward<Args>(args)...);
        }
    }

private:
    mutable std::mutex m_Lock;
    Fn m_Fn;
};

} // namespace roadlet
