#pragma once
// Pointer events for the UI. Each frame the event system hits the UI at the pointer (the top-most
// raycast target first) and sends, to the first object from the hit upwards that handles the event:
//   enter / exit      when the object under the pointer changes (also while pressed)
//   down              when the pointer goes down
//   up                to the object that got the down, when the pointer comes up
//   click             to that object too, when the pointer comes up over it without having dragged
//   begin drag / drag / end drag   to the first drag handler upwards from the pressed object, once
//                     the pointer moved more than dragThreshold pixels while held
// The object that got the down becomes the selected object (select / deselect handlers hear it).
//
// A frame in which the pointer neither moved nor went down or up does no hit test, unless objects
// came or went since the last one (created, switched on or off, destroyed, reparented, reordered,
// components enabled or disabled): a panel opening under a resting pointer still sends the exit of
// the button beneath. Objects that only slide under a resting pointer (moved by a tween), and
// raycast flags switched in place, count from the pointer's next move.

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace roadlet::engine {

class GameObject;

struct PointerEventData {
    Vector2 position;      // screen pixels
    Vector2 pressPosition; // where it went down
    Vector2 delta;         // movement since the last frame
    int button = 0;        // 0 the primary (left) button or the first finger
    GameObject* pointerPress = nullptr;
    GameObject* pointerEnter = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
};

// Components receive pointer events by deriving from these and overriding.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

struct RaycastHit {
    GameObject* gameObject = nullptr;
    int depth = 0; // draw order: higher is on top
};

class EventSystem : public Component {
public:
    float dragThreshold = 10.0f;

    static EventSystem* current();

    GameObject* selectedGameObject() const;
    void setSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return m_Selecting; }

    // Every raycast target under the screen point, top-most first.
    static void raycastAll(Vector2 screenPoint, std::vector<RaycastHit>& hits);
    // Whether a raycast target of any canvas lies under the point.
    static bool isPointerOverUI(Vector2 screenPoint);

    // How many times this event system has hit-tested the UI (for tests and profiling).
    std::uint64_t hitTests() const { return m_HitTests; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void process();
    bool pointerAtRest(Vector2 position) const;
    Handle<GameObject> m_Selected;
    Handle<GameObject> m_Entered;
    Handle<GameObject> m_Pressed;
    Handle<GameObject> m_DragTarget;
    PointerEventData m_Data;
    bool m_Selecting = false;
    // A first hit test has run, and at which version of the object tree the last one ran.
    bool m_Primed = false;
    std::uint64_t m_HierarchyVersion = 0;
    std::uint64_t m_HitTests = 0;
    std::vector<RaycastHit> m_Hits;
};

// Finds the first component of type H (a handler interface) on the object or its ancestors.
template <class H>
H* findHandler(GameObject* object);

} // namespace roadlet::engine
