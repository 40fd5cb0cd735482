#include "engine/GameObject.h"

#include "EngineImpl.h"
#include "engine/Log.h"

#include <algorithm>

namespace roadlet::engine {
namespace {
EngineState& state() {
    return Engine::current().impl();
}
} // namespace

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string_view name, bool ui) : m_Name(name) {
    std::unique_ptr<Transform> transform =
        ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform->m_GameObject = this;
    m_Transform = transform.get();
    m_Components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string_view name, Transform* parent, bool ui) {
    return state().createObject(name, ui, parent);
}

void GameObject::destroy(GameObject* object, float delay) {
    if (object == nullptr) {
        return;
    }
    if (delay > 0.0f) {
        state().delayedDestroys.push_back({object, nullptr, state().time + delay});
        return;
    }
    state().requestDestroy(object);
}

void GameObject::destroy(Component* component, float delay) {
    if (component == nullptr) {
        return;
    }
    if (dynamic_cast<Transform*>(component) != nullptr) {
        logError("the transform of \"" + component->name() +
                 "\" cannot be destroyed; destroy the object instead");
        return;
    }
    if (delay > 0.0f) {
        state().delayedDestroys.push_back({nullptr, component, state().time + delay});
        return;
    }
    state().requestDestroy(component);
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    EngineState& e = state();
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
    for (const auto& object : state().objects) {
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
    EngineState& e = state();
    if (object->transform().parent() != nullptr) {
        logWarning("only root objects survive scene loads; \"" + object->name() + "\" is moved to the root");
        object->transform().setParent(nullptr, true);
    }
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
    state().refreshActive(this);
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(m_Transform);
}

Scene* GameObject::scene() const {
    const Transform* t = m_Transform;
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject()->m_Scene;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    state().attachComponent(this, std::move(component));
}

bool GameObject::sendMessage(std::string_view message) {
    bool taken = false;
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->destroyRequested()) {
            taken = c->OnMessage(message) || taken;
        }
    }
    return taken;
}

bool GameObject::broadcastMessage(std::string_view message) {
    bool taken = sendMessage(message);
    for (std::size_t i = 0; i < m_Transform->children().size(); ++i) {
        GameObject* child = m_Transform->children()[i]->gameObject();
        if (child->activeInHierarchy()) {
            taken = child->broadcastMessage(message) || taken;
        }
    }
    return taken;
}

GameObject* Prefab::instantiate(Transform* parent) const {
    EngineState& e = state();
    // Built asleep, so that Awake sees a finished object.
    GameObject* object = e.createObject(name, ui, parent, false);
    if (build) {
        build(*object);
    }
    if (active) {
        object->setActive(true);
    }
    return object;
}

// ---------------------------------------------------------------- object life

Scene* EngineState::sceneForNewRoot() {
    if (buildingScene != nullptr) {
        return buildingScene;
    }
    if (activeScene == nullptr) {
        auto scene = std::make_unique<Scene>();
        scene->m_Name = "Untitled";
        scene->m_Loaded = true;
        activeScene = scene.get();
        scenes.push_back(std::move(scene));
    }
    return activeScene;
}

void EngineState::registerObject(std::unique_ptr<GameObject> object) {
    object->m_RegistryIndex = objects.size();
    objects.push_back(std::move(object));
}

GameObject* EngineState::createObject(std::string_view name, bool ui, Transform* parent, bool active) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, ui));
    GameObject* object = owned.get();
    object->m_ActiveSelf = active;
    registerObject(std::move(owned));
    if (parent != nullptr && !parent->destroyRequested()) {
        object->m_Transform->m_Parent = parent;
        parent->m_Children.push_back(object->m_Transform);
    } else {
        Scene* scene = sceneForNewRoot();
        object->m_Scene = scene;
        scene->m_Roots.push_back(object);
    }
    refreshActive(object);
    return object;
}

void EngineState::collectActivity(GameObject* object, std::vector<Handle<GameObject>>& changed) {
    const Transform* parent = object->m_Transform->parent();
    bool nowActive = object->m_ActiveSelf && !object->destroyRequested() &&
                     (parent != nullptr ? parent->gameObject()->m_ActiveInHierarchy
                                        : (object->m_Scene != nullptr && object->m_Scene->m_Loaded));
    if (nowActive == object->m_ActiveInHierarchy) {
        return;
    }
    object->m_ActiveInHierarchy = nowActive;
    changed.emplace_back(object);
    for (Transform* child : object->m_Transform->m_Children) {
        collectActivity(child->gameObject(), changed);
    }
}

void EngineState::refreshActive(GameObject* object) {
    // The whole subtree takes its new state first, so hooks see their children as they will be
    // (a parent woken by activation can already reach its children); then the hooks run, parent first.
    std::vector<Handle<GameObject>> changed;
    collectActivity(object, changed);
    for (const Handle<GameObject>& handle : changed) {
        GameObject* o = handle.get();
        if (o == nullptr) {
            continue;
        }
        if (o->m_ActiveInHierarchy) {
            for (std::size_t i = 0; i < o->m_Components.size() && o->m_ActiveInHierarchy; ++i) {
                Component* c = o->m_Components[i].get();
                if (!c->isBehaviour() || c->destroyRequested()) {
                    continue;
                }
                if (!c->m_Awoken) {
                    wake(c);
                } else if (c->m_Enabled && !c->m_EnableCalled) {
                    c->m_EnableCalled = true;
                    c->OnEnable();
                }
            }
        } else {
            for (std::size_t i = 0; i < o->m_Components.size(); ++i) {
                Component* c = o->m_Components[i].get();
                if (c->m_EnableCalled) {
                    c->m_EnableCalled = false;
                    c->OnDisable();
                }
                if (c->m_Awoken) {
                    routines.stopOwner(c);
                }
            }
        }
    }
}

void EngineState::wake(Component* c) {
    c->m_Awoken = true;
    live.push_back(c);
    pendingStart.push_back(c);
    c->Awake();
    if (!c->destroyRequested() && c->m_Enabled && c->m_GameObject->m_ActiveInHierarchy &&
        !c->m_EnableCalled) {
        c->m_EnableCalled = true;
        c->OnEnable();
    }
}

void EngineState::attachComponent(GameObject* object, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_GameObject = object;
    object->m_Components.push_back(std::move(component));
    if (object->m_ActiveInHierarchy && c->isBehaviour()) {
        wake(c);
    }
}

void EngineState::markTree(GameObject* object) {
    object->m_DestroyRequested = true;
    for (const auto& c : object->m_Components) {
        static_cast<Object*>(c.get())->m_DestroyRequested = true;
    }
    for (Transform* child : object->m_Transform->m_Children) {
        markTree(child->gameObject());
    }
}

void EngineState::requestDestroy(GameObject* object) {
    if (object->destroyRequested()) {
        return;
    }
    markTree(object);
    destroyQueue.push_back(object);
}

void EngineState::requestDestroy(Component* component) {
    if (component->destroyRequested()) {
        return;
    }
    static_cast<Object*>(component)->m_DestroyRequested = true;
    componentDestroyQueue.push_back(component);
}

void EngineState::processDestroys() {
    // Hooks may ask for more destruction; keep going until nothing is left.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue);
        for (Component* c : components) {
            teardownComponent(c, true);
        }
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue);
        for (GameObject* object : queue) {
            teardownTree(object);
            finalDelete(object);
        }
    }
}

void EngineState::forgetComponent(Component* c) {
    for (auto& t : timers) {
        if (t->owner == c) {
            t->dead = true;
        }
    }
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }),
                 timers.end());
    routines.stopOwner(c);
    for (auto& slot : live) {
        if (slot == c) {
            slot = nullptr;
            liveHasHoles = true;
        }
    }
    for (auto& slot : pendingStart) {
        if (slot == c) {
            slot = nullptr;
        }
    }
}

void EngineState::teardownComponent(Component* c, bool removeFromObject) {
    if (c->m_EnableCalled) {
        c->m_EnableCalled = false;
        c->OnDisable();
    }
    if (c->m_Awoken) {
        c->OnDestroy();
    }
    forgetComponent(c);
    if (removeFromObject) {
        auto& list = c->m_GameObject->m_Components;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            list.erase(it);
        }
    }
}

void EngineState::teardownTree(GameObject* object) {
    // Disable the whole tree first (so OnDisable sees intact objects), then destroy hooks.
    if (object->m_ActiveInHierarchy) {
        object->m_ActiveSelf = false;
        refreshActive(object);
    }
    for (std::size_t i = 0; i < object->m_Components.size(); ++i) {
        Component* c = object->m_Components[i].get();
        static_cast<Object*>(c)->m_DestroyRequested = true;
        teardownComponent(c, false);
    }
    for (std::size_t i = 0; i < object->m_Transform->m_Children.size(); ++i) {
        GameObject* child = object->m_Transform->m_Children[i]->gameObject();
        child->m_DestroyRequested = true;
        teardownTree(child);
    }
}

void EngineState::finalDelete(GameObject* object) {
    // Children first, then the object leaves its parent or scene and the registry.
    while (!object->m_Transform->m_Children.empty()) {
        finalDelete(object->m_Transform->m_Children.back()->gameObject());
    }
    // Gone now, so any request still queued for it (or its components) is void.
    std::erase(destroyQueue, object);
    std::erase_if(componentDestroyQueue, [object](Component* c) { return c->gameObject() == object; });
    object->m_Transform->detachFromParent();
    if (object->m_Scene != nullptr) {
        auto& roots = object->m_Scene->m_Roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
        object->m_Scene = nullptr;
    }
    std::size_t index = object->m_RegistryIndex;
    if (index < objects.size() && objects[index].get() == object) {
        if (index + 1 != objects.size()) {
            std::swap(objects[index], objects.back());
            objects[index]->m_RegistryIndex = index;
        }
        objects.pop_back();
    }
}

// ---------------------------------------------------------------- Component

Transform* Component::transform() const {
    return m_GameObject != nullptr ? &m_GameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string none;
    return m_GameObject != nullptr ? m_GameObject->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (!isBehaviour() || m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    if (m_GameObject == nullptr || !m_GameObject->activeInHierarchy() || destroyRequested()) {
        return;
    }
    if (enabled && m_Awoken && !m_EnableCalled) {
        m_EnableCalled = true;
        OnEnable();
    } else if (!enabled && m_EnableCalled) {
        m_EnableCalled = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return m_Enabled && m_GameObject != nullptr && m_GameObject->activeInHierarchy();
}

namespace {
void schedule(Component* owner, std::string_view name, float delay, float rate, bool repeat,
              std::function<void()> fn) {
    if (owner->destroyRequested()) {
        return;
    }
    auto t = std::make_unique<TimerEntry>();
    t->owner = owner;
    t->name = name;
    t->due = state().time + std::max(0.0f, delay);
    t->interval = rate;
    t->repeat = repeat;
    t->fn = std::move(fn);
    state().timers.push_back(std::move(t));
}
} // namespace

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    schedule(this, name, delay, 0.0f, false, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
    schedule(this, name, delay, rate, true, std::move(fn));
}

void Component::CancelInvoke() {
    for (auto& t : state().timers) {
        if (t->owner == this) {
            t->dead = true;
        }
    }
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& t : state().timers) {
        if (t->owner == this && t->name == name) {
            t->dead = true;
        }
    }
}

bool Component::IsInvoking() const {
    for (const auto& t : state().timers) {
        if (t->owner == this && !t->dead) {
            return true;
        }
    }
    return false;
}

bool Component::IsInvoking(std::string_view name) const {
    for (const auto& t : state().timers) {
        if (t->owner == this && !t->dead && t->name == name) {
            return true;
        }
    }
    return false;
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view tag) {
    return Routines::start(std::move(routine), this, tag);
}

void Component::StopCoroutine(RoutineHandle handle) {
    state().routines.stop(handle.id);
}

void Component::StopAllCoroutines() {
    state().routines.stopOwner(this);
}

} // namespace roadlet::engine
