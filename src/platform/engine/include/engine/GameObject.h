#pragma once
// Game objects: named, tagged nodes of a scene carrying components. Objects are owned by the engine
// and live until destroyed (at the end of the frame in which `destroy` was called) or until their
// scene is unloaded; hold them by plain pointer within a frame and by Handle across frames.
//
// Activity: an object is active in the hierarchy when it and all its ancestors are active and its
// scene is loaded. Activating runs Awake/OnEnable parent first, component by component;
// deactivating runs OnDisable and ends the routines owned by its components.

#include "engine/Component.h"
#include "engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace roadlet::engine {

class Scene;
class ObjectSettings;

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active object at the root of the active scene, or under `parent` (keeping local values
    // zero). `ui` gives it a RectTransform.
    static GameObject* create(std::string_view name = "GameObject", Transform* parent = nullptr,
                              bool ui = false);
    static GameObject* createUI(std::string_view name, Transform* parent = nullptr) {
        return create(name, parent, true);
    }
    // Asks for the object (with its children) or the component to be destroyed at the end of the
    // frame, or after `delay` seconds of scaled time. Null is ignored; asking twice changes nothing.
    static void destroy(GameObject* object, float delay = 0.0f);
    static void destroy(Component* component, float delay = 0.0f);
    // The first active object with this name, or with this "root/child" path, in any loaded scene.
    static GameObject* find(std::string_view nameOrPath);
    // Active objects with this tag.
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    // Keeps a root object (and its children) alive across scene loads.
    static void dontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return m_Name; }
    void setName(std::string_view name) { m_Name = name; }
    const std::string& tag() const { return m_Tag; }
    void setTag(std::string_view tag) { m_Tag = tag; }
    bool compareTag(std::string_view tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    void setLayer(int layer) { m_Layer = layer; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void setActive(bool active);

    Transform& transform() const { return *m_Transform; }
    // The RectTransform of a UI object, else null.
    RectTransform* rectTransform() const;
    Scene* scene() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    // The first component of type T (or derived from it) on this object, or null.
    template <class T>
    T* getComponent() const {
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyRequested()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyRequested()) {
                out.push_back(t);
            }
        }
    }
    // On this object or its descendants, depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (Transform* child : m_Transform->children()) {
            if (T* t = child->gameObject()->template getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return;
        }
        getComponents(out);
        for (Transform* child : m_Transform->children()) {
            child->gameObject()->getComponentsInChildren(out, includeInactive);
        }
    }
    // On this object or its ancestors, nearest first.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = m_Transform; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject()->template getComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    // Calls OnMessage(message) on every component of this object; receivers are optional.
    // Returns whether any component took it.
    bool sendMessage(std::string_view message);
    // The same for this object and all its descendants (active or not), parent first.
    bool broadcastMessage(std::string_view message);

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend struct EngineState;
    GameObject(std::string_view name, bool ui);
    void attach(std::unique_ptr<Component> component);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    Scene* m_Scene = nullptr; // set on root objects; children take their root's
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::size_t m_RegistryIndex = 0;
};

template <class T>
T* Transform::getComponent() const {
    return gameObject()->template getComponent<T>();
}

// A template object: a function that builds an object tree, so pools, resources and panels can
// make as many fresh copies as they need. `build` fills the new root (add components, children).
struct Prefab {
    std::string name;
    bool ui = false;
    bool active = true;
    std::function<void(GameObject& root)> build;
    // Settings of one copy from data (a scenery file's entry), applied after `build` and before the
    // copy wakes; gives why they cannot be applied, or an empty text. None: the template takes none.
    std::function<std::string(GameObject& root, const ObjectSettings& settings)> configure{};

    // A new copy under `parent` (null: the active scene's root), named after the template. The
    // copy's Awake/OnEnable run once it is complete.
    GameObject* instantiate(Transform* parent = nullptr) const;
    // A built copy that is not active yet, for callers that place or configure it first and then
    // activate it (setActive(active)).
    GameObject* instantiateInactive(Transform* parent = nullptr) const;
};

} // namespace roadlet::engine
