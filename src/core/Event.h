#pragma once
// A list of listeners called in the order they were added. Listeners may carry a key (usually the
// object that added them) so that the same owner can take them off again; a listener may add or
// remove listeners while the event runs (changes apply from the next invocation).

#include <functional>
#include <utility>
#include <vector>

namespace roadlet {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler, const void* key = nullptr) {
        if (handler) {
            m_Listeners.push_back({std::move(handler), key});
        }
    }
    // Removes every listener added with this key.
    void remove(const void* key) {
        std::erase_if(m_Listeners, [key](const Listener& l) { return l.key == key; });
    }
    void removeAll() { m_Listeners.clear(); }
    std::size_t count() const { return m_Listeners.size(); }
    bool empty() const { return m_Listeners.empty(); }

    void invoke(Args... args) const {
        // A copy, so that listeners can change the list safely.
        std::vector<Listener> listeners = m_Listeners;
        for (const Listener& l : listeners) {
            l.handler(args...);
        }
    }

private:
    struct Listener {
        Handler handler;
        const void* key;
    };
    std::vector<Listener> m_Listeners;
};

} // namespace roadlet
