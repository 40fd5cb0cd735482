#pragma once
// Where an object stands: position, rotation and scale relative to its parent, and the parent and
// ordered children that make up the scene hierarchy. Every game object has exactly one, created
// with it (a RectTransform for UI objects).

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace roadlet::engine {

struct UiParts;

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // ---- hierarchy
    Transform* parent() const { return m_Parent; }
    // Moves the object under `parent` (null: to the root of its scene), as the last child. With
    // worldPositionStays the object keeps its world position, rotation and (as far as possible)
    // scale; otherwise it keeps its local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform* ancestor) const;
    // The descendant at a "child/grandchild" path of names (inactive ones included), or null.
    Transform* find(std::string_view path) const;
    // The first descendant with this name, depth first (inactive ones included), or null.
    Transform* findDeep(std::string_view name) const;
    // A component of this object (defined with GameObject).
    template <class T>
    T* getComponent() const;

    // ---- local values
    virtual Vector3 localPosition() const { return m_LocalPosition; }
    virtual void setLocalPosition(Vector3 value) { m_LocalPosition = value; }
    Quaternion localRotation() const { return m_LocalRotation; }
    void setLocalRotation(Quaternion value) { m_LocalRotation = value.normalized(); }
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { m_LocalRotation = Quaternion::euler(degrees); }
    Vector3 localScale() const { return m_LocalScale; }
    void setLocalScale(Vector3 value) { m_LocalScale = value; }

    // ---- world values
    Vector3 position() const;
    void setPosition(Vector3 value);
    Quaternion rotation() const;
    void setRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    // The world scale, ignoring any skew from rotated parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    // Point and direction conversions between local and world space.
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

    void translate(Vector3 delta) { setPosition(position() + delta); }
    // Turns by Euler angles about the object's own axes.
    void rotate(Vector3 eulerDegrees) { setLocalRotation(m_LocalRotation * Quaternion::euler(eulerDegrees)); }
    // Turns position and rotation about a world point and axis.
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    void lookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

    // A RectTransform (known without a cast; the UI asks this for every object every frame).
    bool isRect() const { return m_IsRect; }

protected:
    bool isBehaviour() const override { return false; }
    bool m_IsRect = false;
    // Position of this transform's origin in its parent's space (UI transforms derive it from their
    // anchors).
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();

private:
    friend class GameObject;
    friend class Engine;
    friend struct EngineState;
    friend struct UiParts;
    friend struct UiWalker;
    void detachFromParent();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    // The UI parts on this object (made when the first one joins).
    std::unique_ptr<UiParts> m_UiParts;
};

// A UI rectangle: placed by anchors (fractions of the parent rectangle), a pivot (fraction of its
// own size), the anchored position (pivot relative to the anchor point) and the size delta (size
// beyond the anchors' span). Under a parent without a rectangle the object is its own root and
// measures sizeDelta.
struct Rect {
    float x = 0.0f; // left, relative to the pivot
    float y = 0.0f; // bottom, relative to the pivot
    float width = 0.0f;
    float height = 0.0f;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Transform {
public:
    RectTransform() { m_IsRect = true; }
    Vector2 anchorMin() const { return m_AnchorMin; }
    void setAnchorMin(Vector2 v) { m_AnchorMin = v; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    void setAnchorMax(Vector2 v) { m_AnchorMax = v; }
    // Sets both anchors, keeping anchored position and size delta.
    void setAnchors(Vector2 min, Vector2 max) {
        m_AnchorMin = min;
        m_AnchorMax = max;
    }
    Vector2 pivot() const { return m_Pivot; }
    void setPivot(Vector2 v) { m_Pivot = v; }
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    void setAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void setSizeDelta(Vector2 v) { m_SizeDelta = v; }
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void stretchToParent();

    // The rectangle in its own space (relative to the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The parent's rectangle, or none at a UI root.
    const RectTransform* parentRect() const;

    // The same two, given the parent's rectangle (for walks down the tree that already have it).
    Rect rectWithin(const Rect& parentRect) const;
    Vector3 localPositionWithin(const Rect& parentRect) const;

    // The local position follows from anchors and anchored position; setting it moves the anchored
    // position.
    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 value) override;

private:
    Vector2 anchorReference() const;
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
};

} // namespace roadlet::engine
