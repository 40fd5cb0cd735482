#pragma once
// A recycling list: asks a callback for the item at an index and keeps only the items that can be
// seen (plus a small margin), so a list of a thousand rows costs a screenful of objects. Items are
// laid out one after another (top to bottom, or left to right) inside the view's content, which the
// player scrolls by dragging; the list then glides with inertia and, with snapping on, settles with
// the item nearest the snap centre exactly on it (the car carousel).
//
// The callback gets the list and an index and returns the item object for it (normally taken from a
// pool), or null for no item. Items that scroll out of sight go back through the release callback.

#include "engine/EventSystem.h"
#include "engine/GameObject.h"

#include <functional>
#include <vector>

namespace roadlet::engine {

class ListView : public Component, public DragHandler {
public:
    enum class Direction { Vertical, Horizontal };
    using ItemProvider = std::function<GameObject*(ListView&, int index)>;
    using ItemRelease = std::function<void(ListView&, GameObject* item)>;

    Direction direction = Direction::Vertical;
    // Size of an item along the list and the gap between items, in canvas units.
    float itemSize = 120.0f;
    float spacing = 10.0f;
    // Padding before the first item.
    float padding = 0.0f;
    bool snap = false;
    // Where along the view items snap, 0..1 of the view's length (0.5: the middle).
    float snapCenter = 0.5f;
    float decelerationRate = 0.135f;
    std::function<void(ListView&, int index)> onSnapped;

    // Sets the provider and the number of items, and builds the visible items from the start.
    void init(int itemCount, ItemProvider provider, ItemRelease release = {});
    void setItemCount(int count, bool keepPosition = true);
    int itemCount() const { return m_Count; }
    // Asks the provider again for every shown item (data changed).
    void refreshAllShownItems();
    // Scrolls so that item `index` starts at the top (or left) of the view, plus an offset.
    void jumpTo(int index, float offset = 0.0f);
    // Scrolls smoothly so that item `index` sits on the snap centre.
    void snapTo(int index, float seconds = 0.3f);
    // How far the list is scrolled, in canvas units from the start.
    float scrollPosition() const { return m_Position; }
    void setScrollPosition(float position);
    // The shown item for an index, or null when it is not shown.
    GameObject* shownItem(int index) const;
    int shownItemCount() const { return static_cast<int>(m_Shown.size()); }
    // Distance along the list from the centre of item `index` to the snap centre (canvas units).
    float distanceToSnapCenter(int index) const;
    // The item whose centre is nearest the snap centre.
    int nearestToSnapCenter() const;
    RectTransform* content() const { return m_Content; }

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    float viewLength() const;
    float contentLength() const;
    float maxPosition() const;
    float itemStart(int index) const { return padding + static_cast<float>(index) * (itemSize + spacing); }
    void layout();
    float canvasScale() const;

    struct Shown {
        int index;
        GameObject* item;
    };
    ItemProvider m_Provider;
    ItemRelease m_Release;
    RectTransform* m_Content = nullptr;
    std::vector<Shown> m_Shown;
    int m_Count = 0;
    float m_Position = 0.0f;
    float m_Velocity = 0.0f;
    bool m_Dragging = false;
    int m_SnapTarget = -1;
    float m_SnapFrom = 0.0f;
    float m_SnapTo = 0.0f;
    float m_SnapTime = 0.0f;
    float m_SnapDuration = 0.0f;
    float m_LastDragDelta = 0.0f;
};

} // namespace roadlet::engine
