#pragma once
// A link from work on other threads (host callbacks, queued actions, host UI-thread steps) back to
// an ad object that may be gone by the time the work runs. The ad object makes the link and severs
// it when it dies; `with` runs its function only while the object lives, and severing waits until
// no such function runs any more, so `fn` must be short and must not end the object itself (take
// what is needed out of it and act outside).

#include <memory>
#include <mutex>
#include <shared_mutex>

namespace roadlet {

template <class T>
class LiveLink {
public:
    explicit LiveLink(T* object) : m_Object(object) {}
    LiveLink(const LiveLink&) = delete;
    LiveLink& operator=(const LiveLink&) = delete;

    // Calls fn(object) and returns true while the object lives; false once it is gone.
    template <class Fn>
    bool with(Fn&& fn) const {
        std::shared_lock lock(m_Lock);
        if (m_Object == nullptr) {
            return false;
        }
        fn(*m_Object);
        return true;
    }
    void sever() {
        std::unique_lock lock(m_Lock);
        m_Object = nullptr;
    }

private:
    mutable std::shared_mutex m_Lock;
    T* m_Object;
};

} // namespace roadlet
