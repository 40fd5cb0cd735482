/*
 * Keeps the tree of transforms and converts between local and world space by walking up the
 * parents; no world values are cached here. A transform is listed either among its parent's
 * children or, through its object, among a scene's roots, and setParent moves it between those
 * lists. RectTransform replaces the stored x and y with a position worked out from anchors, pivot
 * and the parent's rectangle, so it follows the parent's size.
 */
#include "engine/Transform.h"

#include "EngineImpl.h"
#include "UiParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace roadlet::engine {

Transform::Transform() = default;

Transform::~Transform() = default;

// The parts are created on first request, so transforms that never need them carry only an empty
// pointer.
UiParts& UiParts::of(Transform& transform) {
    if (!transform.m_UiParts) {
        transform.m_UiParts = std::make_unique<UiParts>();
    }
    return *transform.m_UiParts;
}

// ---------------------------------------------------------------- hierarchy

void Transform::detachFromParent() {
    if (m_Parent != nullptr) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_Parent = nullptr;
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) {
        return;
    }
    // isChildOf counts the transform itself. Refusing such parents keeps the tree free of cycles,
    // on which the upward walks would never end.
    if (parent != nullptr && (parent == this || parent->isChildOf(this))) {
        logError("cannot put \"" + name() + "\" under its own descendant \"" + parent->name() + "\"");
        return;
    }
    GameObject* object = gameObject();
    ++Engine::current().impl().hierarchyVersion;
    // The world pose and the scene are read while the old links still stand; after detaching they
    // could no longer be worked out.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = object->scene();

    detachFromParent();
    // m_Scene is set on root objects only, so a transform that gains a parent must leave the root
    // list and clear it.
    if (object->m_Scene != nullptr) {
        auto& roots = object->m_Scene->m_Roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
        object->m_Scene = nullptr;
    }
    if (parent != nullptr) {
        m_Parent = parent;
        parent->m_Children.push_back(this);
    } else {
        // Back to the root of the scene it was in.
        if (scene == nullptr) {
            scene = Engine::current().impl().sceneForNewRoot();
        }
        object->m_Scene = scene;
        scene->m_Roots.push_back(object);
    }
    if (worldPositionStays) {
        setRotation(worldRotation);
        // World scale is a product per axis, so the local scale is the quotient: world 2 under a
        // parent of 4 gives 0.5. On an axis where the parent's scale is almost zero, the world
        // value is kept as it is. Under a turned parent with uneven scale the old shape is matched
        // only approximately.
        Vector3 parentScale = m_Parent != nullptr ? m_Parent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        m_LocalScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                        safeDiv(worldScale.z, parentScale.z)};
        setPosition(worldPosition);
    }
    Engine::current().impl().refreshActive(object);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent != nullptr) {
        t = t->m_Parent;
    }
    return t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)];
}

// Position among the parent's children or the scene's roots; 0 when the object is in neither list.
int Transform::siblingIndex() const {
    if (m_Parent != nullptr) {
        auto it = std::find(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), this);
        return static_cast<int>(it - m_Parent->m_Children.begin());
    }
    const GameObject* object = gameObject();
    if (object->m_Scene != nullptr) {
        const auto& roots = object->m_Scene->m_Roots;
        auto it = std::find(roots.begin(), roots.end(), object);
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

namespace {
template <class T>
void moveWithin(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    // Clamped after the removal, so the list's size now means the last place: with three items,
    // index 9 becomes 2. The index counts places in the final order.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
} // namespace

void Transform::setSiblingIndex(int index) {
    ++Engine::current().impl().hierarchyVersion;
    if (m_Parent != nullptr) {
        moveWithin(m_Parent->m_Children, this, index);
    } else if (GameObject* object = gameObject(); object->m_Scene != nullptr) {
        moveWithin(object->m_Scene->m_Roots, object, index);
    }
}

void Transform::setAsLastSibling() {
    // Any index beyond the end will do, as moveWithin clamps it.
    setSiblingIndex(1 << 30);
}

// True for the transform itself as well as for its descendants.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

// Follows names separated by slashes, one level of direct children at a time; an empty path gives
// this transform. At each level the first living match is taken with no going back, so of two
// children with the same name only the first one's branch is searched.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->m_Children) {
            if (c->gameObject()->name() == part && !c->destroyRequested()) {
                next = c;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Depth first: a match deep inside the first child wins over a later direct child. A child being
// destroyed is not returned itself, but its descendants are still searched.
Transform* Transform::findDeep(std::string_view name) const {
    for (Transform* c : m_Children) {
        if (c->gameObject()->name() == name && !c->destroyRequested()) {
            return c;
        }
        if (Transform* found = c->findDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- world space

Vector3 Transform::position() const {
    // Each ancestor scales, then turns, then shifts the point. The transform's own rotation and
    // scale play no part in where it stands.
    Vector3 p = localPosition();
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent) {
        p = t->m_LocalRotation * scale(p, t->m_LocalScale) + t->localPosition();
    }
    return p;
}

void Transform::setPosition(Vector3 value) {
    setLocalPosition(m_Parent != nullptr ? m_Parent->inverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    Quaternion q = m_LocalRotation;
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent) {
        // The parent's rotation goes on the left, so the child's is applied first; the order
        // matters because quaternion products do not commute.
        q = t->m_LocalRotation * q;
    }
    return q;
}

void Transform::setRotation(Quaternion value) {
    // Multiplying by the inverse of the parent's world rotation cancels what rotation() will put
    // back.
    setLocalRotation(m_Parent != nullptr ? m_Parent->rotation().inverse() * value : value);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = m_LocalScale;
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent) {
        s = scale(s, t->m_LocalScale);
    }
    return s;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    Vector3 p = m_LocalRotation * scale(local, m_LocalScale) + localPosition();
    return m_Parent != nullptr ? m_Parent->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    // Undoes transformPoint in reverse: the outermost ancestor first, then this transform's shift,
    // turn and scale.
    Vector3 p = m_Parent != nullptr ? m_Parent->inverseTransformPoint(world) : world;
    p = m_LocalRotation.inverse() * (p - localPosition());
    // A flattened axis cannot be undone, so it gives 0 instead of a huge or infinite number.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    return {safeDiv(p.x, m_LocalScale.x), safeDiv(p.y, m_LocalScale.y), safeDiv(p.z, m_LocalScale.z)};
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::angleAxis(degrees, axis);
    // The offset from the pivot point is turned, then the object itself by the same amount, so it
    // keeps the same side towards the point.
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 direction = worldPoint - position();
    // A target at practically the same place gives no direction, so the rotation is left alone.
    if (direction.sqrMagnitude() > 1e-12f) {
        setRotation(Quaternion::lookRotation(direction, up));
    }
}

// ---------------------------------------------------------------- RectTransform

const RectTransform* RectTransform::parentRect() const {
    const Transform* p = parent();
    return p != nullptr && p->isRect() ? static_cast<const RectTransform*>(p) : nullptr;
}

Rect RectTransform::rect() const {
    // Only stretching anchors make the size depend on the parent.
    if (m_AnchorMin == m_AnchorMax) {
        return {-m_Pivot.x * m_SizeDelta.x, -m_Pivot.y * m_SizeDelta.y, m_SizeDelta.x, m_SizeDelta.y};
    }
    // With stretching anchors this climbs the parents until one has a fixed size or there is no
    // parent rectangle; in that last case a default Rect stands in.
    const RectTransform* p = parentRect();
    return rectWithin(p != nullptr ? p->rect() : Rect{});
}

Rect RectTransform::rectWithin(const Rect& parentRect) const {
    Vector2 size = m_SizeDelta;
    size.x += parentRect.width * (m_AnchorMax.x - m_AnchorMin.x);
    size.y += parentRect.height * (m_AnchorMax.y - m_AnchorMin.y);
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRect();
    if (p == nullptr) {
        return {};
    }
    Rect pr = p->rect();
    // The point between the anchors at the pivot's fraction, in the parent's pivot space.
    float ax = m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x;
    float ay = m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y;
    // For a parent rectangle from x -100 with width 200, both anchors at 1 give 100, its right
    // edge.
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = anchorReference() + m_AnchoredPosition;
    return {p.x, p.y, m_LocalPosition.z};
}

// Gives the same result as localPosition for a caller that already has the parent's rectangle,
// without climbing the parents again.
Vector3 RectTransform::localPositionWithin(const Rect& pr) const {
    float ax = m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x;
    float ay = m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y;
    return {pr.x + pr.width * ax + m_AnchoredPosition.x, pr.y + pr.height * ay + m_AnchoredPosition.y,
            m_LocalPosition.z};
}

void RectTransform::setLocalPosition(Vector3 value) {
    // Stores the distance from the anchor reference, so localPosition returns the value given here
    // until the parent's size, the anchors or the pivot change.
    m_AnchoredPosition = Vector2(value.x, value.y) - anchorReference();
    m_LocalPosition.z = value.z;
}

// The lower left corner measured from its anchor: position 10, size 100 and pivot 0.5 give -40,
// and offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
    return {m_AnchoredPosition.x - m_SizeDelta.x * m_Pivot.x,
            m_AnchoredPosition.y - m_SizeDelta.y * m_Pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {m_AnchoredPosition.x + m_SizeDelta.x * (1.0f - m_Pivot.x),
            m_AnchoredPosition.y + m_SizeDelta.y * (1.0f - m_Pivot.y)};
}

// Moves one corner and leaves the opposite one in place. From -40 and 60 at pivot 0.5, setting -20
// makes delta 20, size 80 and position 20, so offsetMax is still 60.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    m_SizeDelta -= delta;
    m_AnchoredPosition += Vector2(delta.x * (1.0f - m_Pivot.x), delta.y * (1.0f - m_Pivot.y));
}

// The mirror case: the size grows by delta and the position moves by the pivot's share, which
// keeps offsetMin unchanged.
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    m_SizeDelta += delta;
    m_AnchoredPosition += Vector2(delta.x * m_Pivot.x, delta.y * m_Pivot.y);
}

// Both offsets become zero, so the rectangle covers the parent's exactly, whatever the pivot, and
// keeps doing so when the parent is resized.
void RectTransform::stretchToParent() {
    m_AnchorMin = {0.0f, 0.0f};
    m_AnchorMax = {1.0f, 1.0f};
    m_AnchoredPosition = {};
    m_SizeDelta = {};
}

} // namespace roadlet::engine
