#pragma once
// Naming, for the whole engine: the hooks the engine calls and the calls the game makes with the
// platform's names keep those names in PascalCase (Awake, Start, Update, OnEnable, OnPointerClick,
// Invoke, StartCoroutine, WaitForSeconds, ...); everything else is a helper in camelCase
// (loadScene, setActive, getComponent, sendMessage, ...), engine-only hooks included (onAttach).
// Types are PascalCase, members m_PascalCase, constants kPascalCase; ease curves keep their names.
//
// Components: the behaviour attached to game objects. The engine calls their hooks:
//
//   Awake()            once, the first time the object is active in the hierarchy (at once when the
//                      component is added to an active object, else when the object is activated)
//   OnEnable()         whenever the component becomes enabled on an active object (right after
//                      Awake the first time)
//   OnDisable()        when it stops being enabled and active (disabled, object or an ancestor
//                      deactivated, destroyed)
//   Start()            once, before the component's first FixedUpdate/Update, at the next point the
//                      frame runs first-time starts (the start of the frame, and again before the
//                      per-frame updates) while it is enabled and active
//   FixedUpdate()      every physics step (fixed time step, several or none per frame)
//   OnTriggerEnter(other), OnTriggerExit(other), OnCollisionEnter(collision)
//                      after a physics step, for contacts of the object's colliders (or of the
//                      colliders its rigidbody carries) that began or ended in it, on every enabled
//                      component of both objects; order and rules in engine/Physics.h
//   Update()           every frame
//   LateUpdate()       every frame after tweens
//   OnApplicationPause(paused), OnApplicationQuit()
//   OnDestroy()        once, when the component goes (only if it was ever awake)
//
// Destruction is deferred to the end of the frame; hooks of a component already asked to be
// destroyed are not called any more. Order among components of one frame phase is the order in
// which they woke up.
//
// Timed calls (`Invoke`, `InvokeRepeating`) run on scaled game time in the timed-call phase after
// the updates, so they stand still at time scale 0. They go on while the component is disabled or
// its object inactive (stop them with CancelInvoke); they end when the component is destroyed.

#include "engine/Object.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace roadlet::engine {

class Collider;
class GameObject;
class Transform;
struct Collision;
struct EngineState;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Calls fn once after `delay` seconds; a call already pending under the same name stays and this
    // one is added as well.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    // Calls fn after `delay` seconds and then every `rate` seconds (at most once a frame when rate
    // is 0 or less).
    void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    RoutineHandle StartCoroutine(Routine routine, std::string_view tag = {});
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // A message sent by name to the object (see GameObject::sendMessage). Return true when the
    // message was for this component.
    virtual bool OnMessage(std::string_view /*message*/) { return false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    bool awoken() const { return m_Awoken; }
    bool started() const { return m_Started; }

protected:
    Component() = default;
    // Transforms are not behaviours: they get no hooks and cannot be disabled.
    virtual bool isBehaviour() const { return true; }
    // The engine's own hooks, for parts that register themselves (drawables, see engine/Graphic.h):
    // onAttach right after the component joined its object (before Awake), onDetach when it is torn
    // down (after OnDestroy). Neither is a game hook: game components use Awake and OnDestroy.
    virtual void onAttach() {}
    virtual void onDetach() {}

private:
    friend class Engine;
    friend class GameObject;
    friend struct EngineState;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
};

} // namespace roadlet::engine
