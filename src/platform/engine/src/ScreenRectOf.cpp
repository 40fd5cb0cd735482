#include "engine/ScreenRectOf.h"

#include "UiAffine.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

#include <vector>

namespace roadlet::engine {

std::optional<Rect> screenRectOf(const GameObject& object) {
    // The chain from the root canvas down to the object.
    std::vector<const Transform*> chain;
    const Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        chain.push_back(t);
        if (auto* canvas = t->gameObject()->getComponent<Canvas>();
            canvas != nullptr && canvas->isRootCanvas()) {
            root = canvas;
            break;
        }
    }
    if (root == nullptr || !object.activeInHierarchy() || object.rectTransform() == nullptr) {
        return std::nullopt;
    }
    float f = root->scaleFactor();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Canvas units to screen pixels with the origin at the bottom left (no y flip here).
    UiAffine m{f, 0, 0, f, w * 0.5f, h * 0.5f};
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        m = m * localAffine(**it);
    }
    Rect r = object.rectTransform()->rect();
    ScreenRect b = boundsOf(m, r);
    return Rect{b.x, b.y, b.w, b.h};
}

} // namespace roadlet::engine
