#pragma once
// The base of everything that lives in a scene (game objects and their components), and handles
// that notice when what they point to has been destroyed.

#include <cstdint>
#include <memory>
#include <string>

namespace roadlet::engine {

struct EngineState;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::uint64_t instanceId() const { return m_InstanceId; }
    // True from the moment destruction was asked for (the object itself goes at the end of the frame).
    bool destroyRequested() const { return m_DestroyRequested; }

    // A token that expires when the object is deleted; handles and tweens watch it.
    std::weak_ptr<const void> lifeToken() const { return m_Life; }

protected:
    Object();

private:
    friend class Engine;
    friend class GameObject;
    friend struct EngineState;
    std::shared_ptr<const void> m_Life;
    std::uint64_t m_InstanceId;
    bool m_DestroyRequested = false;
};

// A non-owning pointer that reads null once the object is deleted.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object)
        : m_Object(object) { // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (object != nullptr) {
            m_Life = object->lifeToken();
        }
    }
    T* get() const { return m_Life.expired() ? nullptr : m_Object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when it once pointed at an object that is gone now.
    bool dangling() const { return m_Object != nullptr && m_Life.expired(); }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* m_Object = nullptr;
    std::weak_ptr<const void> m_Life;
};

} // namespace roadlet::engine
