/*
 * Shows a long scrolling list while keeping game objects just for the items near the visible
 * window. Dragging, coasting and snapping change m_Position, and layout() turns it into the
 * content's offset, asks the provider for items that came into range and drops those that left.
 * The drag handlers leave a velocity or a snap target behind, which LateUpdate carries on frame by
 * frame. Dropped items go to the release callback, or are destroyed when there is none.
 */
#include "engine/ListView.h"

#include "engine/Time.h"
#include "engine/UI.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

void ListView::Awake() {
    Transform* existing = transform()->find("Content");
    // An existing child is reused only if it has a RectTransform, since layout() works through
    // anchors and sizes.
    if (existing != nullptr && existing->gameObject()->rectTransform() != nullptr) {
        m_Content = existing->gameObject()->rectTransform();
    } else {
        m_Content = GameObject::createUI("Content", transform())->rectTransform();
    }
    // The content stretches across the view and hangs from its top or left edge, so extra length
    // grows away from the start and position 0 stays at the first item.
    if (direction == Direction::Vertical) {
        m_Content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        m_Content->setPivot({0.5f, 1.0f});
    } else {
        m_Content->setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        m_Content->setPivot({0.0f, 0.5f});
    }
    m_Content->setSizeDelta({0.0f, 0.0f});
    m_Content->setAnchoredPosition({0.0f, 0.0f});
}

float ListView::viewLength() const {
    RectTransform* rect = gameObject()->rectTransform();
    if (rect == nullptr) {
        return 0.0f;
    }
    Vector2 size = rect->size();
    return direction == Direction::Vertical ? size.y : size.x;
}

float ListView::contentLength() const {
    if (m_Count <= 0) {
        return padding;
    }
    // There is one gap fewer than there are items: three items of 100 with spacing 10 and padding
    // 5 give 10 + 300 + 20 = 330.
    return padding * 2.0f + static_cast<float>(m_Count) * itemSize +
           static_cast<float>(m_Count - 1) * spacing;
}

float ListView::maxPosition() const {
    return std::max(0.0f, contentLength() - viewLength());
}

float ListView::canvasScale() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        // Nested canvases are passed over. A scale of zero or less becomes 1 because OnDrag
        // divides by the result.
        if (auto* canvas = t->gameObject()->getComponent<Canvas>();
            canvas != nullptr && canvas->isRootCanvas()) {
            return canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
        }
    }
    return 1.0f;
}

void ListView::init(int count, ItemProvider provider, ItemRelease release) {
    if (m_Content == nullptr) {
        Awake();
    }
    // Old items are handed back through the old release callback, so this must run before the
    // callbacks are replaced.
    for (const Shown& s : m_Shown) {
        if (m_Release) {
            m_Release(*this, s.item);
        } else {
            GameObject::destroy(s.item);
        }
    }
    m_Shown.clear();
    m_Provider = std::move(provider);
    m_Release = std::move(release);
    m_Count = std::max(0, count);
    m_Position = 0.0f;
    m_Velocity = 0.0f;
    m_SnapTarget = -1;
    layout();
}

void ListView::setItemCount(int count, bool keepPosition) {
    m_Count = std::max(0, count);
    if (!keepPosition) {
        m_Position = 0.0f;
    }
    // Items past the new end go; the rest stay.
    std::erase_if(m_Shown, [&](const Shown& s) {
        if (s.index < m_Count) {
            return false;
        }
        if (m_Release) {
            m_Release(*this, s.item);
        } else {
            GameObject::destroy(s.item);
        }
        return true;
    });
    // A snapping list may rest outside the plain scroll range, because its first or last item can
    // sit at the snap point; hence the wider limits.
    m_Position = std::clamp(m_Position, snap ? -viewLength() : 0.0f, snap ? contentLength() : maxPosition());
    layout();
}

void ListView::refreshAllShownItems() {
    std::vector<Shown> shown;
    // The list is emptied before any callback runs, so layout() finds nothing shown and asks the
    // provider for every item in range again.
    shown.swap(m_Shown);
    for (const Shown& s : shown) {
        if (m_Release) {
            m_Release(*this, s.item);
        } else {
            GameObject::destroy(s.item);
        }
    }
    layout();
}

void ListView::setScrollPosition(float position) {
    // Taken as given, without clamping; jumpTo() does the clamping for its callers. Coasting and
    // snapping stop, or LateUpdate would move the list away again.
    m_Position = position;
    m_Velocity = 0.0f;
    m_SnapTarget = -1;
    layout();
}

void ListView::jumpTo(int index, float offset) {
    setScrollPosition(
        std::clamp(itemStart(std::clamp(index, 0, std::max(0, m_Count - 1))) + offset, 0.0f, maxPosition()));
}

// Records the start, target and duration for LateUpdate to play out. A duration of zero or less
// finishes here at once, callback included, and an empty list ignores the call.
void ListView::snapTo(int index, float seconds) {
    if (m_Count <= 0) {
        return;
    }
    index = std::clamp(index, 0, m_Count - 1);
    m_SnapTarget = index;
    m_SnapFrom = m_Position;
    // The position at which the item's middle lies on the snap point, a fraction snapCenter along
    // the view.
    m_SnapTo = itemStart(index) + itemSize * 0.5f - snapCenter * viewLength();
    m_SnapTime = 0.0f;
    m_SnapDuration = std::max(0.0f, seconds);
    m_Velocity = 0.0f;
    if (m_SnapDuration == 0.0f) {
        m_Position = m_SnapTo;
        m_SnapTarget = -1;
        layout();
        if (onSnapped) {
            onSnapped(*this, index);
        }
    }
}

GameObject* ListView::shownItem(int index) const {
    for (const Shown& s : m_Shown) {
        if (s.index == index) {
            return s.item;
        }
    }
    return nullptr;
}

float ListView::distanceToSnapCenter(int index) const {
    return (itemStart(index) + itemSize * 0.5f - m_Position) - snapCenter * viewLength();
}

int ListView::nearestToSnapCenter() const {
    if (m_Count <= 0) {
        return -1;
    }
    // Solves the snapping formula for the index. With position 230, view 400, snapCenter 0.5,
    // padding 10, items of 100 and spacing 20: 230 + 200 - 10 - 50 = 370, and 370 / 120 rounds to
    // item 3.
    float centre = m_Position + snapCenter * viewLength() - padding - itemSize * 0.5f;
    int index = static_cast<int>(std::lround(centre / (itemSize + spacing)));
    return std::clamp(index, 0, m_Count - 1);
}

void ListView::layout() {
    if (m_Content == nullptr) {
        return;
    }
    if (direction == Direction::Vertical) {
        m_Content->setAnchoredPosition({0.0f, m_Position});
        m_Content->setSizeDelta({0.0f, contentLength()});
    } else {
        m_Content->setAnchoredPosition({-m_Position, 0.0f});
        m_Content->setSizeDelta({contentLength(), 0.0f});
    }
    // The items that can be seen, one more on each side.
    const float stride = itemSize + spacing;
    // With stride 100, no padding, position 250 and view 300, first is 2 - 1 = 1 and last is 5 + 1
    // = 6. A stride of zero cannot be divided by, so then every item counts as in range.
    int first = stride > 0.0f ? static_cast<int>(std::floor((m_Position - padding) / stride)) - 1 : 0;
    int last = stride > 0.0f
                   ? static_cast<int>(std::floor((m_Position + viewLength() - padding) / stride)) + 1
                   : m_Count - 1;
    first = std::max(first, 0);
    last = std::min(last, m_Count - 1);
    std::erase_if(m_Shown, [&](const Shown& s) {
        if (s.index >= first && s.index <= last && s.item != nullptr && !s.item->destroyRequested()) {
            return false;
        }
        // An item already being destroyed is just forgotten; passing it to the release callback
        // could put a dying object back into use.
        if (s.item != nullptr && !s.item->destroyRequested()) {
            if (m_Release) {
                m_Release(*this, s.item);
            } else {
                GameObject::destroy(s.item);
            }
        }
        return true;
    });
    for (int i = first; i <= last; ++i) {
        if (shownItem(i) != nullptr || !m_Provider) {
            continue;
        }
        GameObject* item = m_Provider(*this, i);
        // A null item leaves its row empty and is asked for again at the next layout.
        if (item == nullptr) {
            continue;
        }
        if (item->transform().parent() != m_Content) {
            item->transform().setParent(m_Content, false);
        }
        m_Shown.push_back({i, item});
    }
    for (const Shown& s : m_Shown) {
        RectTransform* r = s.item->rectTransform();
        if (r == nullptr) {
            continue;
        }
        if (direction == Direction::Vertical) {
            r->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            r->setPivot({0.5f, 1.0f});
            r->setSizeDelta({r->sizeDelta().x, itemSize});
            // The y axis points up while rows run down, so an item starting at 110 is placed at
            // -110. Size and offset across the list are left as the item had them.
            r->setAnchoredPosition({r->anchoredPosition().x, -itemStart(s.index)});
        } else {
            r->setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            r->setPivot({0.0f, 0.5f});
            r->setSizeDelta({itemSize, r->sizeDelta().y});
            r->setAnchoredPosition({itemStart(s.index), r->anchoredPosition().y});
        }
    }
}

void ListView::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (m_SnapTarget >= 0) {
        m_SnapTime += dt;
        float t = m_SnapDuration > 0.0f ? Mathf::clamp01(m_SnapTime / m_SnapDuration) : 1.0f;
        // Starts fast and slows towards the target: halfway through the time, 1 - 0.5 * 0.5 = 0.75
        // of the way is done.
        float eased = 1.0f - (1.0f - t) * (1.0f - t);
        m_Position = m_SnapFrom + (m_SnapTo - m_SnapFrom) * eased;
        if (t >= 1.0f) {
            int index = m_SnapTarget;
            // Cleared before the callback, so that onSnapped may start another snap without having
            // it wiped out here.
            m_SnapTarget = -1;
            layout();
            if (onSnapped) {
                onSnapped(*this, index);
            }
            return;
        }
    } else if (!m_Dragging && m_Velocity != 0.0f) {
        m_Position += m_Velocity * dt;
        // decelerationRate is the share of speed left after one second. Raising it to dt makes the
        // slowing independent of frame rate: two half-second steps multiply to the same factor as
        // one full second.
        m_Velocity *= std::pow(decelerationRate, dt);
        float low = snap ? itemStart(0) + itemSize * 0.5f - snapCenter * viewLength() : 0.0f;
        float high = snap && m_Count > 0
                         ? itemStart(m_Count - 1) + itemSize * 0.5f - snapCenter * viewLength()
                         : maxPosition();
        if (m_Position < low || m_Position > high) {
            m_Position = std::clamp(m_Position, low, high);
            m_Velocity = 0.0f;
        }
        // A snapping list stops coasting while still fairly fast, so the snap takes over before
        // the motion dies out.
        if (std::fabs(m_Velocity) < (snap ? 300.0f : 1.0f)) {
            m_Velocity = 0.0f;
            if (snap) {
                snapTo(nearestToSnapCenter());
            }
        }
    }
    layout();
}

void ListView::OnBeginDrag(PointerEventData& /*data*/) {
    m_Dragging = true;
    m_Velocity = 0.0f;
    m_SnapTarget = -1;
}

void ListView::OnDrag(PointerEventData& data) {
    // Horizontal content moves to -m_Position, so dragging left has to increase the position.
    float along = direction == Direction::Vertical ? data.delta.y : -data.delta.x;
    // Brings the pointer movement into canvas units: a delta of 30 at scale 1.5 scrolls by 20.
    float units = along / canvasScale();
    m_Position += units;
    // While snapping, the drag may go one item size past the first or last resting position.
    float low = snap ? itemStart(0) + itemSize * 0.5f - snapCenter * viewLength() - itemSize : 0.0f;
    float high = snap && m_Count > 0
                     ? itemStart(m_Count - 1) + itemSize * 0.5f - snapCenter * viewLength() + itemSize
                     : maxPosition();
    m_Position = std::clamp(m_Position, low, std::max(low, high));
    // The floor of one millisecond keeps a zero or tiny frame time from giving an infinite or huge
    // velocity.
    float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
    // Despite the name this is a speed in units per second, which OnEndDrag uses as the coasting
    // velocity.
    m_LastDragDelta = units / dt;
    layout();
}

void ListView::OnEndDrag(PointerEventData& /*data*/) {
    m_Dragging = false;
    m_Velocity = m_LastDragDelta;
    // A slow release snaps at once; a faster one coasts until LateUpdate sees it drop below the
    // same 300.
    if (snap && std::fabs(m_Velocity) < 300.0f) {
        m_Velocity = 0.0f;
        snapTo(nearestToSnapCenter());
    }
}

} // namespace roadlet::engine
