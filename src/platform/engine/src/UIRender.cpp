// Drawing the UI and hitting it with the pointer: one walk over each root canvas, carrying the
// 2-D transform from canvas units to screen pixels, the group alpha and the clip. Each object's UI
// parts come from its transform's record (UiParts), so the walk looks at nothing else.

#include "UiAffine.h"
#include "UiPainter.h"
#include "UiParts.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/FitWidthToText.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Platform.h"
#include "engine/RectMask.h"
#include "engine/Screen.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace roadlet::engine {
namespace {

bool clipContains(const std::vector<ScreenRect>& clips, Vector2 p) {
    for (const ScreenRect& c : clips) {
        if (p.x < c.x || p.y < c.y || p.x > c.x + c.w || p.y > c.y + c.h) {
            return false;
        }
    }
    return true;
}

// The list is kept from call to call (it is asked for every frame, to draw and to hit); the walks
// that use it never ask for it again while they run.
const std::vector<Canvas*>& rootCanvasesInOrder() {
    static std::vector<Canvas*> roots;
    roots.clear();
    for (Canvas* canvas : Canvas::enabledCanvases()) {
        if (canvas->isActiveAndEnabled() && canvas->renderMode != Canvas::RenderMode::WorldSpace &&
            canvas->isRootCanvas() && canvas->gameObject()->rectTransform() != nullptr) {
            // Insertion keeps equal sorting orders in enabling order, as a stable sort would.
            auto at =
                std::upper_bound(roots.begin(), roots.end(), canvas, [](const Canvas* x, const Canvas* y) {
                    return x->sortingOrder < y->sortingOrder;
                });
            roots.insert(at, canvas);
        }
    }
    return roots;
}

} // namespace

struct UiWalker {
    UiPainter* painter = nullptr;            // drawing
    std::vector<RaycastHit>* hits = nullptr; // hitting
    Vector2 point;                           // screen point (top-left origin) for hits
    int depth = 0;
    float canvasFactor = 1.0f;
    std::vector<ScreenRect> clips;

    void walkCanvas(Canvas& canvas) {
        canvas.fitToScreen(Screen::width(), Screen::height());
        canvasFactor = canvas.scaleFactor();
        if (painter != nullptr) {
            painter->setCanvasFactor(canvasFactor);
        }
        UiAffine root{canvasFactor,
                      0,
                      0,
                      -canvasFactor,
                      static_cast<float>(Screen::width()) * 0.5f,
                      static_cast<float>(Screen::height()) * 0.5f};
        visit(*canvas.gameObject(), root, 1.0f, true, Rect{});
    }

    // `parentRect`: the parent's rectangle (none above a root), so no rectangle is worked out twice.
    void visit(GameObject& object, const UiAffine& m, float alpha, bool blocks, const Rect& parentRect) {
        if (!object.activeInHierarchy()) {
            return;
        }
        Transform& transform = object.transform();
        const UiParts* parts = transform.m_UiParts.get();
        // The first group and the first width fitter of an object count.
        CanvasGroup* group = parts != nullptr && !parts->groups.empty() ? parts->groups.front() : nullptr;
        FitWidthToText* fit =
            parts != nullptr && !parts->widthFitters.empty() ? parts->widthFitters.front() : nullptr;
        bool masked = false;
        if (parts != nullptr) {
            for (const RectMask* mask : parts->masks) {
                masked = masked || !mask->destroyRequested();
            }
        }
        if (group != nullptr && !group->destroyRequested() && group->isActiveAndEnabled()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        if (painter != nullptr && alpha <= 0.0f) {
            return; // nothing of it can be seen
        }
        if (hits != nullptr && !blocks) {
            return; // nothing of it can be hit
        }
        RectTransform* rt = transform.isRect() ? static_cast<RectTransform*>(&transform) : nullptr;
        if (painter != nullptr && rt != nullptr && fit != nullptr && fit->text != nullptr &&
            !fit->destroyRequested()) {
            fitWidth(*fit, *rt);
        }
        Rect rect = rt != nullptr ? rt->rectWithin(parentRect) : Rect{};
        if (parts != nullptr && !parts->graphics.empty()) {
            if (painter != nullptr) {
                painter->setTransform(m);
            }
            for (Graphic* graphic : parts->graphics) {
                if (!graphic->enabled() || graphic->destroyRequested()) {
                    continue;
                }
                ++depth;
                if (painter != nullptr) {
                    graphic->draw(*painter, rect, alpha);
                } else if (hits != nullptr && graphic->raycastTarget && hitTest(m, rect)) {
                    hits->push_back({&object, depth});
                }
            }
        }
        masked = masked && rt != nullptr;
        if (masked) {
            clips.push_back(boundsOf(m, rect));
            if (painter != nullptr) {
                painter->renderer().pushClip(clips.back());
            }
        }
        const auto& children = transform.children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Transform* child = children[i];
            Vector3 at = child->isRect() ? static_cast<RectTransform*>(child)->localPositionWithin(rect)
                                         : child->localPosition();
            visit(*child->gameObject(), m * localAffineAt(*child, at), alpha, blocks, rect);
        }
        if (masked) {
            clips.pop_back();
            if (painter != nullptr) {
                painter->renderer().popClip();
            }
        }
    }

    void fitWidth(FitWidthToText& fit, RectTransform& rt) {
        const Text& text = *fit.text;
        if (fit.m_MeasuredText == text.text && fit.m_MeasuredSize == text.fontSize) {
            return;
        }
        fit.m_MeasuredText = text.text;
        fit.m_MeasuredSize = text.fontSize;
        float width = 0.0f;
        std::shared_ptr<const Font> font = text.font ? text.font : Resources::defaultFont();
        if (font && !text.text.empty()) {
            TextStyle style;
            style.font = font;
            style.outlineWidth = text.outlineWidth * canvasFactor;
            style.pixelSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * canvasFactor)));
            width = painter->renderer().measureText(text.text, style).x / canvasFactor;
        }
        width = std::clamp(width + fit.padding, fit.minWidth, fit.maxWidth);
        rt.setSizeDelta({width, rt.sizeDelta().y});
    }

    bool hitTest(const UiAffine& m, const Rect& rect) const {
        if (!clipContains(clips, point)) {
            return false;
        }
        UiAffine inv;
        if (!m.invert(inv)) {
            return false;
        }
        Vector2 local = inv.apply(point);
        return rect.contains(local);
    }
};

void renderUI(Renderer& renderer) {
    Screen::setSize(renderer.width(), renderer.height());
    static std::vector<Vertex> scratch;
    UiPainter painter(renderer, scratch);
    UiWalker walker;
    walker.painter = &painter;
    for (Canvas* canvas : rootCanvasesInOrder()) {
        walker.walkCanvas(*canvas);
    }
}

void EventSystem::raycastAll(Vector2 screenPoint, std::vector<RaycastHit>& hits) {
    hits.clear();
    UiWalker walker;
    walker.hits = &hits;
    // Pointer positions have their origin at the bottom left; drawing at the top left.
    walker.point = {screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
    int base = 0;
    for (Canvas* canvas : rootCanvasesInOrder()) {
        walker.depth = base;
        walker.walkCanvas(*canvas);
        base = walker.depth + 1;
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.depth > y.depth; });
}

bool EventSystem::isPointerOverUI(Vector2 screenPoint) {
    std::vector<RaycastHit> hits;
    raycastAll(screenPoint, hits);
    return !hits.empty();
}

} // namespace roadlet::engine
