/*
 * Creates, finds, messages and destroys game objects, with the shared lists kept in EngineState.
 * Each object owns its components, beginning with the transform made in the constructor, and its
 * place in the tree is read through that transform. Destruction is only requested here, at once or
 * through an entry in delayedDestroys that Engine::step checks each frame. A prefab builds its
 * object asleep and wakes it afterwards.
 */
#include "engine/GameObject.h"

#include "EngineImpl.h"
#include "engine/Log.h"

namespace roadlet::engine {

GameObject::GameObject(std::string_view name, bool ui) : m_Name(name) {
    // m_Components owns the transform, while m_Transform is a plain pointer to the same object.
    std::unique_ptr<Transform> transform =
        ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform->m_GameObject = this;
    m_Transform = transform.get();
    m_Components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string_view name, Transform* parent, bool ui) {
    return EngineState::current().createObject(name, ui, parent);
}

void GameObject::destroy(GameObject* object, float delay) {
    if (object == nullptr) {
        return;
    }
    if (delay > 0.0f) {
        // Due in scaled game time: asked for at 10 with a delay of 2, it falls due at 12.
        // Engine::step drops the entry if the object has gone by then.
        EngineState::current().delayedDestroys.push_back(
            {object, nullptr, EngineState::current().time + delay});
        return;
    }
    EngineState::current().requestDestroy(object);
}

void GameObject::destroy(Component* component, float delay) {
    if (component == nullptr) {
        return;
    }
    // Other methods follow m_Transform without a null check, so the transform has to live as long
    // as its object.
    if (dynamic_cast<Transform*>(component) != nullptr) {
        logError("the transform of \"" + component->name() +
                 "\" cannot be destroyed; destroy the object instead");
        return;
    }
    if (delay > 0.0f) {
        EngineState::current().delayedDestroys.push_back(
            {nullptr, component, EngineState::current().time + delay});
        return;
    }
    EngineState::current().requestDestroy(component);
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    EngineState& e = EngineState::current();
    std::vector<Scene*> scenes;
    for (auto& s : e.scenes) {
        scenes.push_back(s.get());
    }
    if (e.dontDestroyScene) {
        scenes.push_back(e.dontDestroyScene.get());
    }
    std::size_t slash = nameOrPath.find('/');
    for (Scene* s : scenes) {
        if (!s->isLoaded()) {
            continue;
        }
        for (GameObject* root : s->rootObjects()) {
            if (!root->activeInHierarchy()) {
                continue;
            }
            if (slash != std::string_view::npos) {
                // For "Canvas/Panel/Button" the root must be named Canvas, and its transform then
                // looks up "Panel/Button". A path that fails under one root is tried under the
                // next.
                if (root->name() == nameOrPath.substr(0, slash)) {
                    Transform* t = root->transform().find(nameOrPath.substr(slash + 1));
                    if (t != nullptr && t->gameObject()->activeInHierarchy()) {
                        return t->gameObject();
                    }
                }
                continue;
            }
            if (root->name() == nameOrPath) {
                return root;
            }
            Transform* t = root->transform().findDeep(nameOrPath);
            if (t != nullptr && t->gameObject()->activeInHierarchy()) {
                return t->gameObject();
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& object : EngineState::current().objects) {
        if (object->activeInHierarchy() && object->compareTag(tag) && !object->destroyRequested()) {
            found.push_back(object.get());
        }
    }
    return found;
}

void GameObject::dontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    EngineState& e = EngineState::current();
    // Scene membership is read from the root alone, as scene() does, so a child has to be detached
    // before it can change scene by itself.
    if (object->transform().parent() != nullptr) {
        logWarning("only root objects survive scene loads; \"" + object->name() + "\" is moved to the root");
        object->transform().setParent(nullptr, true);
    }
    // Made on first use and marked loaded straight away, because find skips scenes that are not
    // loaded.
    if (!e.dontDestroyScene) {
        e.dontDestroyScene = std::make_unique<Scene>();
        e.dontDestroyScene->m_Name = "DontDestroyOnLoad";
        e.dontDestroyScene->m_Loaded = true;
        e.dontDestroyScene->m_DontDestroyOnLoad = true;
    }
    SceneManager::moveGameObjectToScene(object, e.dontDestroyScene.get());
}

void GameObject::setActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    EngineState::current().refreshActive(this);
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(m_Transform);
}

Scene* GameObject::scene() const {
    const Transform* t = m_Transform;
    // Only the root's m_Scene counts, so a child reports the scene of whatever tree it hangs in.
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject()->m_Scene;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    EngineState::current().attachComponent(this, std::move(component));
}

bool GameObject::sendMessage(std::string_view message) {
    bool taken = false;
    // Index and size are read afresh on each pass because OnMessage may attach components and move
    // the vector's storage.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->destroyRequested()) {
            // The call stands left of the ||, so later components still hear the message after one
            // has taken it.
            taken = c->OnMessage(message) || taken;
        }
    }
    return taken;
}

bool GameObject::broadcastMessage(std::string_view message) {
    bool taken = sendMessage(message);
    for (std::size_t i = 0; i < m_Transform->children().size(); ++i) {
        GameObject* child = m_Transform->children()[i]->gameObject();
        // An inactive child cuts off its whole subtree; the object the broadcast starts from is
        // not tested.
        if (child->activeInHierarchy()) {
            taken = child->broadcastMessage(message) || taken;
        }
    }
    return taken;
}

// The returned object stays asleep until the caller activates it, which leaves room for more
// set-up before Awake.
GameObject* Prefab::instantiateInactive(Transform* parent) const {
    EngineState& e = EngineState::current();
    // Built asleep, so that Awake sees a finished object.
    GameObject* object = e.createObject(name, ui, parent, false);
    if (build) {
        build(*object);
    }
    return object;
}

GameObject* Prefab::instantiate(Transform* parent) const {
    GameObject* object = instantiateInactive(parent);
    if (active) {
        object->setActive(true);
    }
    return object;
}

} // namespace roadlet::engine
