/*
 * Turns the pointer's state into handler calls on the objects under it. On each Update, process
 * hit-tests the pointer position, then sends exit and enter, press, drag and release in that
 * order, keeping the hovered, pressed and dragged objects in members between calls. findHandler
 * picks the receiver by climbing from an object towards its root, so a parent can answer for its
 * children. A call that finds both the pointer and the hierarchy unchanged skips all of this.
 */
#include "engine/EventSystem.h"

#include "EngineImpl.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

#include <algorithm>

namespace roadlet::engine {
namespace {
EventSystem* g_Current = nullptr;
} // namespace

// Looks at the object itself first, then at each ancestor, and returns the first usable match in
// component order; a null object gives null.
template <class H>
H* findHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr;
         o = o->transform().parent() != nullptr ? o->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled() || c->destroyRequested()) {
                continue;
            }
            if (auto* h = dynamic_cast<H*>(c.get())) {
                return h;
            }
        }
    }
    return nullptr;
}

// The template body lives in this source file, so other sources can link only against the handler
// types listed here.
template PointerDownHandler* findHandler<PointerDownHandler>(GameObject*);
template PointerUpHandler* findHandler<PointerUpHandler>(GameObject*);
template PointerClickHandler* findHandler<PointerClickHandler>(GameObject*);
template PointerEnterHandler* findHandler<PointerEnterHandler>(GameObject*);
template PointerExitHandler* findHandler<PointerExitHandler>(GameObject*);
template DragHandler* findHandler<DragHandler>(GameObject*);
template SelectHandler* findHandler<SelectHandler>(GameObject*);

namespace {
// The object that holds the handler (for enter/exit bookkeeping).
template <class H>
GameObject* handlerObject(GameObject* object) {
    H* h = findHandler<H>(object);
    auto* component = dynamic_cast<Component*>(h);
    return component != nullptr ? component->gameObject() : nullptr;
}
} // namespace

EventSystem* EventSystem::current() {
    return g_Current;
}

void EventSystem::Awake() {
    g_Current = this;
}

void EventSystem::OnDestroy() {
    // Another system may have taken over in its own Awake, so only the one still current clears
    // the pointer.
    if (g_Current == this) {
        g_Current = nullptr;
    }
}

GameObject* EventSystem::selectedGameObject() const {
    return m_Selected.get();
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    // The flag ignores selection changes made from inside OnSelect or OnDeselect, which would
    // otherwise recurse.
    if (m_Selecting || object == m_Selected.get()) {
        return;
    }
    m_Selecting = true;
    if (GameObject* old = m_Selected.get()) {
        if (auto* h = findHandler<SelectHandler>(old)) {
            h->OnDeselect();
        }
    }
    m_Selected = object;
    if (object != nullptr) {
        if (auto* h = findHandler<SelectHandler>(object)) {
            h->OnSelect();
        }
    }
    m_Selecting = false;
}

void EventSystem::Update() {
    process();
}

bool EventSystem::pointerAtRest(Vector2 position) const {
    // m_Primed is false until process first gets past this test, which forces one hit test even
    // for a pointer that has not moved.
    if (!m_Primed || Input::pointerPressed() || Input::pointerReleased() || Input::pointerMoved() ||
        position != m_Data.position) {
        return false;
    }
    // Something under the pointer may have come or gone.
    return m_HierarchyVersion == EngineState::current().hierarchyVersion;
}

void EventSystem::process() {
    Vector2 position = Input::pointerPosition();
    if (pointerAtRest(position)) {
        m_Data.delta = {};
        return;
    }
    m_Primed = true;
    // Recorded before any handler runs, so a handler that changes the hierarchy causes a fresh hit
    // test on the next call.
    m_HierarchyVersion = EngineState::current().hierarchyVersion;
    m_Data.delta = position - m_Data.position;
    m_Data.position = position;
    raycastAll(position, m_Hits);
    ++m_HitTests;
    GameObject* top = m_Hits.empty() ? nullptr : m_Hits.front().gameObject;

    // Enter and exit follow the object under the pointer (the one that handles them).
    GameObject* entered = top;
    if (entered != m_Entered.get()) {
        if (GameObject* old = m_Entered.get()) {
            if (auto* h = findHandler<PointerExitHandler>(old)) {
                h->OnPointerExit(m_Data);
            }
        }
        m_Entered = entered;
        m_Data.pointerEnter = entered;
        if (entered != nullptr) {
            if (auto* h = findHandler<PointerEnterHandler>(entered)) {
                h->OnPointerEnter(m_Data);
            }
        }
    }

    if (Input::pointerPressed()) {
        m_Data.pressPosition = position;
        m_Data.eligibleForClick = true;
        m_Data.dragging = false;
        // An object that handles the press itself wins over one that only handles clicks. On
        // release the click handler's object must be this same one, so a press taken by a child
        // does not click its parent.
        GameObject* pressed = top != nullptr ? handlerObject<PointerDownHandler>(top) : nullptr;
        if (pressed == nullptr && top != nullptr) {
            pressed = handlerObject<PointerClickHandler>(top);
        }
        m_Pressed = pressed;
        m_Data.pointerPress = pressed;
        setSelectedGameObject(pressed);
        if (pressed != nullptr) {
            if (auto* h = findHandler<PointerDownHandler>(pressed)) {
                h->OnPointerDown(m_Data);
            }
        }
        m_DragTarget = top != nullptr ? handlerObject<DragHandler>(top) : nullptr;
    }

    if (Input::pointerHeld() && !Input::pointerPressed() && m_DragTarget) {
        // With a threshold of 10 and a press at (100, 100), reaching (106, 108) is a distance of
        // exactly 10 and can still become a click; (107, 108) is about 10.6 and begins the drag,
        // which rules the click out. OnDrag follows from the next call that sees movement.
        if (!m_Data.dragging && Vector2::distance(position, m_Data.pressPosition) > dragThreshold) {
            m_Data.dragging = true;
            m_Data.eligibleForClick = false;
            if (auto* h = findHandler<DragHandler>(m_DragTarget.get())) {
                h->OnBeginDrag(m_Data);
            }
        } else if (m_Data.dragging && Input::pointerMoved()) {
            if (auto* h = findHandler<DragHandler>(m_DragTarget.get())) {
                h->OnDrag(m_Data);
            }
        }
    }

    if (Input::pointerReleased()) {
        GameObject* pressed = m_Pressed.get();
        if (pressed != nullptr) {
            if (auto* h = findHandler<PointerUpHandler>(pressed)) {
                h->OnPointerUp(m_Data);
            }
            GameObject* under = top != nullptr ? handlerObject<PointerClickHandler>(top) : nullptr;
            if (m_Data.eligibleForClick && under == pressed) {
                if (auto* h = findHandler<PointerClickHandler>(pressed)) {
                    h->OnPointerClick(m_Data);
                }
            }
        }
        // Tested apart from the press, so a drag still gets its end call when the pressed object
        // has gone or nothing took the press.
        if (m_Data.dragging) {
            if (auto* h = findHandler<DragHandler>(m_DragTarget.get())) {
                h->OnEndDrag(m_Data);
            }
        }
        m_Data.dragging = false;
        m_Data.eligibleForClick = false;
        m_Pressed = nullptr;
        m_Data.pointerPress = nullptr;
        m_DragTarget = nullptr;
    }
}

} // namespace roadlet::engine
