// The life of scene objects inside the engine: creation, activity and its hooks, waking,
// attaching, the destroy queues, teardown and the final delete.

#include "EngineImpl.h"

#include <algorithm>

namespace roadlet::engine {

// A scene under construction takes new roots first, then the active scene. With neither, an
// untitled scene is made and becomes active. It is marked loaded because collectActivity keeps
// roots of unloaded scenes inactive.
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

// The stored index lets finalDelete find the object without a search, so it must match the
// object's place in the registry at all times.
void EngineState::registerObject(std::unique_ptr<GameObject> object) {
    object->m_RegistryIndex = objects.size();
    objects.push_back(std::move(object));
}

GameObject* EngineState::createObject(std::string_view name, bool ui, Transform* parent, bool active) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, ui));
    GameObject* object = owned.get();
    object->m_ActiveSelf = active;
    registerObject(std::move(owned));
    // A parent already marked for destruction takes no new children; the object becomes a root
    // instead and does not go down with that parent.
    if (parent != nullptr && !parent->destroyRequested()) {
        object->m_Transform->m_Parent = parent;
        parent->m_Children.push_back(object->m_Transform);
    } else {
        Scene* scene = sceneForNewRoot();
        object->m_Scene = scene;
        scene->m_Roots.push_back(object);
    }
    // Activity depends on the parent or scene, so it is worked out only after the object has been
    // linked to one.
    refreshActive(object);
    return object;
}

// Updates flags and records changed objects, parent before child, without running hooks. Children
// read the parent's new flag, which is why it is stored before the recursion.
void EngineState::collectActivity(GameObject* object, ActivityChanges& changed) {
    const Transform* parent = object->m_Transform->parent();
    bool nowActive = object->m_ActiveSelf && !object->destroyRequested() &&
                     (parent != nullptr ? parent->gameObject()->m_ActiveInHierarchy
                                        : (object->m_Scene != nullptr && object->m_Scene->m_Loaded));
    // An unchanged object ends the descent. For example, when a parent is switched on, a child
    // that is itself switched off stays inactive and its subtree is left alone.
    if (nowActive == object->m_ActiveInHierarchy) {
        return;
    }
    object->m_ActiveInHierarchy = nowActive;
    ++hierarchyVersion;
    changed.add(object);
    for (Transform* child : object->m_Transform->m_Children) {
        collectActivity(child->gameObject(), changed);
    }
}

void EngineState::refreshActive(GameObject* object) {
    // The whole subtree takes its new state first, so hooks see their children as they will be
    // (a parent woken by activation can already reach its children); then the hooks run, parent first.
    ActivityChanges changed;
    collectActivity(object, changed);
    for (std::size_t k = 0; k < changed.count; ++k) {
        GameObject* o = changed.at(k);
        if (o == nullptr) {
            continue;
        }
        if (o->m_ActiveInHierarchy) {
            // Hooks may add components or switch the object off, so the loop goes by index, reads
            // the size afresh and checks activity at each turn.
            for (std::size_t i = 0; i < o->m_Components.size() && o->m_ActiveInHierarchy; ++i) {
                Component* c = o->m_Components[i].get();
                if (!c->isBehaviour() || c->destroyRequested()) {
                    continue;
                }
                // The first activation goes through wake, which runs Awake and then OnEnable.
                // Later ones call OnEnable only, and m_EnableCalled pairs each such call with one
                // OnDisable.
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
                    // Cleared before the hook so that a nested deactivation from inside OnDisable
                    // does not call it again.
                    c->m_EnableCalled = false;
                    c->OnDisable();
                }
                // Routines stop for every woken component here, including one that was disabled
                // and so gets no OnDisable.
                if (c->m_Awoken) {
                    routines.stopOwner(c);
                }
            }
        }
    }
}

void EngineState::wake(Component* c) {
    // Set before Awake runs, so an activity change made inside Awake cannot wake the component a
    // second time.
    c->m_Awoken = true;
    live.push_back(c);
    pendingStart.push_back(c);
    c->Awake();
    // Awake may destroy or disable the component, switch off its object, or cause a nested refresh
    // that has already called OnEnable. Each case is checked again before OnEnable is called.
    if (!c->destroyRequested() && c->m_Enabled && c->m_GameObject->m_ActiveInHierarchy &&
        !c->m_EnableCalled) {
        c->m_EnableCalled = true;
        c->OnEnable();
    }
}

// The component is owned by and linked to its object before onAttach, and onAttach runs before
// Awake. On an inactive object, waking is left to refreshActive.
void EngineState::attachComponent(GameObject* object, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_GameObject = object;
    object->m_Components.push_back(std::move(component));
    ++hierarchyVersion;
    c->onAttach();
    if (object->m_ActiveInHierarchy && c->isBehaviour()) {
        wake(c);
    }
}

// Only sets flags, so the whole subtree reads as destroyed at once while its hooks and deletion
// wait for processDestroys.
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
    // Also true for anything inside a tree that is already marked, so a child of a doomed parent
    // is not queued separately.
    if (object->destroyRequested()) {
        return;
    }
    markTree(object);
    ++hierarchyVersion;
    destroyQueue.push_back(object);
}

void EngineState::requestDestroy(Component* component) {
    if (component->destroyRequested()) {
        return;
    }
    static_cast<Object*>(component)->m_DestroyRequested = true;
    ++hierarchyVersion;
    componentDestroyQueue.push_back(component);
}

void EngineState::processDestroys() {
    // Hooks may ask for more destruction; keep going until nothing is left.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        // Each queue is swapped into a local list, since hooks may push new requests while it is
        // walked. Components go first, while the objects that own them still exist.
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
            // Slots are emptied rather than erased, so the positions of other components in the
            // list do not shift under code that is walking it.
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

// Hooks run in the order OnDisable, OnDestroy, onDetach, and the first two only if their
// counterparts ran. References held by the engine are dropped last, because a hook may still start
// timers or routines.
void EngineState::teardownComponent(Component* c, bool removeFromObject) {
    if (c->m_EnableCalled) {
        c->m_EnableCalled = false;
        c->OnDisable();
    }
    if (c->m_Awoken) {
        c->OnDestroy();
    }
    c->onDetach();
    forgetComponent(c);
    if (removeFromObject) {
        auto& list = c->m_GameObject->m_Components;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // This frees the component, so c must not be used afterwards. teardownTree passes
            // false because it is walking this same list, and the component then lives until its
            // object is deleted.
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
        // Covers components that hooks attached after markTree had passed, so a later destroy
        // request for them is ignored.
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
        // The loop ends only because each call detaches the child from this object's list.
        finalDelete(object->m_Transform->m_Children.back()->gameObject());
    }
    // Gone now, so any request still queued for it (or its components) is void.
    std::erase(destroyQueue, object);
    // This reads each queued component, so it has to come before the object and its components are
    // freed.
    std::erase_if(componentDestroyQueue, [object](Component* c) { return c->gameObject() == object; });
    object->m_Transform->detachFromParent();
    if (object->m_Scene != nullptr) {
        auto& roots = object->m_Scene->m_Roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
        object->m_Scene = nullptr;
    }
    std::size_t index = object->m_RegistryIndex;
    if (index < objects.size() && objects[index].get() == object) {
        // The last object fills the gap: removing B from A, B, C, D gives A, D, C, and D takes
        // index 1. The pop then frees the removed object.
        if (index + 1 != objects.size()) {
            std::swap(objects[index], objects.back());
            objects[index]->m_RegistryIndex = index;
        }
        objects.pop_back();
    }
}

} // namespace roadlet::engine
