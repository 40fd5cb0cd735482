// Drawing the UI and hitting it with the pointer: one walk over each root canvas, carrying the
// 2-D transform from canvas units to screen pixels, the group alpha and the clip.

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/UI.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace roadlet::engine {
namespace {

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool axisAligned() const { return std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f; }
    bool invert(Affine& out) const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return false;
        }
        float inv = 1.0f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    float scaleX() const { return std::sqrt(a * a + b * b); }
    float scaleY() const { return std::sqrt(c * c + d * d); }
};

Affine localAffineAt(const Transform& t, Vector3 p) {
    Vector3 s = t.localScale();
    Quaternion q = t.localRotation();
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
        return {s.x, 0.0f, 0.0f, s.y, p.x, p.y}; // not turned: most of the UI
    }
    // The flat UI seen straight on: where the rotation takes the x and y axes, dropped onto the
    // screen plane. A turn about z turns the picture; a turn about y or x foreshortens it (a card
    // turning on a turntable), and at 90 degrees it is edge-on and draws nothing.
    Vector3 x = q * Vector3::right();
    Vector3 y = q * Vector3::up();
    return {x.x * s.x, x.y * s.x, y.x * s.y, y.y * s.y, p.x, p.y};
}

Affine localAffine(const Transform& t) {
    return localAffineAt(t, t.localPosition());
}

ScreenRect boundsOf(const Affine& m, const Rect& r) {
    Vector2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}),
                    m.apply({r.x + r.width, r.y + r.height}), m.apply({r.x, r.y + r.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vector2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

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
    Renderer* renderer = nullptr;            // drawing
    std::vector<RaycastHit>* hits = nullptr; // hitting
    Vector2 point;                           // screen point (top-left origin) for hits
    int depth = 0;
    float canvasFactor = 1.0f;
    std::vector<ScreenRect> clips;
    std::vector<Vertex> vertices;

    void walkCanvas(Canvas& canvas) {
        canvas.fitToScreen(Screen::width(), Screen::height());
        canvasFactor = canvas.scaleFactor();
        Affine root{canvasFactor,
                    0,
                    0,
                    -canvasFactor,
                    static_cast<float>(Screen::width()) * 0.5f,
                    static_cast<float>(Screen::height()) * 0.5f};
        visit(*canvas.gameObject(), root, 1.0f, true, Rect{});
    }

    // `parentRect`: the parent's rectangle (none above a root), so no rectangle is worked out twice.
    void visit(GameObject& object, const Affine& m, float alpha, bool blocks, const Rect& parentRect) {
        if (!object.activeInHierarchy()) {
            return;
        }
        CanvasGroup* group = nullptr;
        FitWidthToText* fit = nullptr;
        bool masked = false;
        bool graphics = false;
        for (const auto& c : object.components()) {
            switch (c->uiRole()) {
            case Component::UiRole::CanvasGroup:
                group = group != nullptr ? group : static_cast<CanvasGroup*>(c.get());
                break;
            case Component::UiRole::FitWidthToText:
                fit = fit != nullptr ? fit : static_cast<FitWidthToText*>(c.get());
                break;
            case Component::UiRole::RectMask:
                masked = masked || !c->destroyRequested();
                break;
            case Component::UiRole::Image:
            case Component::UiRole::Text:
                graphics = true;
                break;
            case Component::UiRole::None:
                break;
            }
        }
        if (group != nullptr && !group->destroyRequested() && group->isActiveAndEnabled()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        if (renderer != nullptr && alpha <= 0.0f) {
            return; // nothing of it can be seen
        }
        if (hits != nullptr && !blocks) {
            return; // nothing of it can be hit
        }
        RectTransform* rt =
            object.transform().isRect() ? static_cast<RectTransform*>(&object.transform()) : nullptr;
        if (renderer != nullptr && rt != nullptr && fit != nullptr && fit->text != nullptr &&
            !fit->destroyRequested()) {
            fitWidth(*fit, *rt);
        }
        Rect rect = rt != nullptr ? rt->rectWithin(parentRect) : Rect{};
        if (graphics) {
            for (const auto& c : object.components()) {
                Component::UiRole role = c->uiRole();
                if (role != Component::UiRole::Image && role != Component::UiRole::Text) {
                    continue;
                }
                auto* graphic = static_cast<Graphic*>(c.get());
                if (!graphic->enabled() || c->destroyRequested()) {
                    continue;
                }
                ++depth;
                if (renderer != nullptr) {
                    if (role == Component::UiRole::Image) {
                        drawImage(*static_cast<Image*>(graphic), m, rect, alpha);
                    } else {
                        drawText(*static_cast<Text*>(graphic), m, rect, alpha);
                    }
                } else if (hits != nullptr && graphic->raycastTarget && hitTest(m, rect)) {
                    hits->push_back({&object, depth});
                }
            }
        }
        masked = masked && rt != nullptr;
        if (masked) {
            clips.push_back(boundsOf(m, rect));
            if (renderer != nullptr) {
                renderer->pushClip(clips.back());
            }
        }
        const auto& children = object.transform().children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Transform* child = children[i];
            Vector3 at = child->isRect() ? static_cast<RectTransform*>(child)->localPositionWithin(rect)
                                         : child->localPosition();
            visit(*child->gameObject(), m * localAffineAt(*child, at), alpha, blocks, rect);
        }
        if (masked) {
            clips.pop_back();
            if (renderer != nullptr) {
                renderer->popClip();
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
            width = renderer->measureText(text.text, style).x / canvasFactor;
        }
        width = std::clamp(width + fit.padding, fit.minWidth, fit.maxWidth);
        rt.setSizeDelta({width, rt.sizeDelta().y});
    }

    bool hitTest(const Affine& m, const Rect& rect) const {
        if (!clipContains(clips, point)) {
            return false;
        }
        Affine inv;
        if (!m.invert(inv)) {
            return false;
        }
        Vector2 local = inv.apply(point);
        return rect.contains(local);
    }

    // One textured quad: the local rectangle `r` showing texture pixels `src`.
    void quad(const Affine& m, Rect r, ScreenRect src, const Texture* texture, Color color, bool gray) {
        if (r.width == 0.0f || r.height == 0.0f || src.w <= 0.0f || src.h <= 0.0f) {
            return;
        }
        if (m.axisAligned()) {
            Vector2 p0 = m.apply({r.x, r.y});
            Vector2 p1 = m.apply({r.x + r.width, r.y + r.height});
            // Edges on whole pixels: pieces that share an edge (the nine patches of a sliced
            // picture, tiles side by side) then meet exactly, with no seam between them.
            float left = std::round(std::min(p0.x, p1.x));
            float top = std::round(std::min(p0.y, p1.y));
            float right = std::round(std::max(p0.x, p1.x));
            float bottom = std::round(std::max(p0.y, p1.y));
            if (right <= left || bottom <= top) {
                return;
            }
            ScreenRect dst{left, top, right - left, bottom - top};
            bool flipX = (p1.x < p0.x) != (r.width < 0.0f);
            bool flipY = (p1.y > p0.y) != (r.height < 0.0f);
            if (texture != nullptr) {
                renderer->drawTexture(*texture, src, dst, 0.0f, color, gray, flipX, flipY);
            } else {
                renderer->fillRect(dst, color);
            }
            return;
        }
        float tw = texture != nullptr ? static_cast<float>(texture->width()) : 1.0f;
        float th = texture != nullptr ? static_cast<float>(texture->height()) : 1.0f;
        float u0 = src.x / tw, u1 = (src.x + src.w) / tw;
        float v0 = src.y / th, v1 = (src.y + src.h) / th;
        // Texture rows run top to bottom, local y runs up.
        Vertex bl{m.apply({r.x, r.y}), color, {u0, v1}};
        Vertex br{m.apply({r.x + r.width, r.y}), color, {u1, v1}};
        Vertex tr{m.apply({r.x + r.width, r.y + r.height}), color, {u1, v0}};
        Vertex tl{m.apply({r.x, r.y + r.height}), color, {u0, v0}};
        vertices.assign({bl, br, tr, bl, tr, tl});
        renderer->drawTriangles(texture, vertices, gray);
    }

    void drawImage(Image& image, const Affine& m, Rect rect, float alpha) {
        Color color = image.color;
        color.a *= alpha;
        if (color.a <= 0.0f) {
            return;
        }
        bool gray = image.grayscale();
        const Sprite* sprite = image.sprite.get();
        const Texture* texture = sprite != nullptr ? sprite->texture.get() : nullptr;
        ScreenRect full =
            sprite != nullptr
                ? ScreenRect{static_cast<float>(sprite->x), static_cast<float>(sprite->y),
                             static_cast<float>(sprite->width), static_cast<float>(sprite->height)}
                : ScreenRect{0, 0, 1, 1};
        if (image.preserveAspect && sprite != nullptr && sprite->width > 0 && sprite->height > 0 &&
            image.type != Image::Type::Sliced) {
            float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
            if (rect.width / rect.height > aspect) {
                float w = rect.height * aspect;
                rect.x += (rect.width - w) * 0.5f;
                rect.width = w;
            } else {
                float h = rect.width / aspect;
                rect.y += (rect.height - h) * 0.5f;
                rect.height = h;
            }
        }
        switch (image.type) {
        case Image::Type::Sliced:
            if (sprite != nullptr && sprite->hasBorder()) {
                sliced(*sprite, m, rect, color, gray);
                return;
            }
            break;
        case Image::Type::Filled:
            filled(image, m, rect, full, texture, color, gray);
            return;
        case Image::Type::Simple:
            break;
        }
        quad(m, rect, full, texture, color, gray);
    }

    void sliced(const Sprite& s, const Affine& m, const Rect& r, Color color, bool gray) {
        float unitsPerPixel = 100.0f / s.pixelsPerUnit;
        float l = s.borderLeft * unitsPerPixel, rgt = s.borderRight * unitsPerPixel;
        float b = s.borderBottom * unitsPerPixel, t = s.borderTop * unitsPerPixel;
        // Borders bigger than the rectangle shrink together.
        float fx = l + rgt > std::fabs(r.width) && l + rgt > 0 ? std::fabs(r.width) / (l + rgt) : 1.0f;
        float fy = b + t > std::fabs(r.height) && b + t > 0 ? std::fabs(r.height) / (b + t) : 1.0f;
        float xs[4] = {r.x, r.x + l * fx, r.x + r.width - rgt * fx, r.x + r.width};
        float ys[4] = {r.y, r.y + b * fy, r.y + r.height - t * fy, r.y + r.height};
        float sx[4] = {static_cast<float>(s.x), s.x + s.borderLeft, s.x + s.width - s.borderRight,
                       static_cast<float>(s.x + s.width)};
        // Texture rows from the top: the bottom border is at the bottom of the picture.
        float sy[4] = {static_cast<float>(s.y + s.height), s.y + s.height - s.borderBottom, s.y + s.borderTop,
                       static_cast<float>(s.y)};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                Rect patch{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                ScreenRect src{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
                quad(m, patch, src, s.texture.get(), color, gray);
            }
        }
    }

    void filled(Image& image, const Affine& m, Rect r, ScreenRect src, const Texture* texture, Color color,
                bool gray) {
        float amount = Mathf::clamp01(image.fillAmount);
        if (amount <= 0.0f) {
            return;
        }
        switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            float w = r.width * amount;
            float sw = src.w * amount;
            if (image.fillOrigin == 1) {
                r.x += r.width - w;
                src.x += src.w - sw;
            }
            r.width = w;
            src.w = sw;
            quad(m, r, src, texture, color, gray);
            return;
        }
        case Image::FillMethod::Vertical: {
            float h = r.height * amount;
            float sh = src.h * amount;
            if (image.fillOrigin == 1) {
                r.y += r.height - h; // from the top
            } else {
                src.y += src.h - sh; // from the bottom: the lower rows of the picture
            }
            r.height = h;
            src.h = sh;
            quad(m, r, src, texture, color, gray);
            return;
        }
        case Image::FillMethod::Radial360:
            radial(image, m, r, src, texture, color, gray, amount);
            return;
        }
    }

    void radial(Image& image, const Affine& m, const Rect& r, ScreenRect src, const Texture* texture,
                Color color, bool gray, float amount) {
        // A fan from the centre to points on the rectangle's edge, from the origin side round by
        // amount × 360 degrees.
        float start = std::array<float, 4>{
            -90.0f, 0.0f, 90.0f, 180.0f}[static_cast<std::size_t>(std::clamp(image.fillOrigin, 0, 3))];
        float sweep = 360.0f * amount * (image.fillClockwise ? -1.0f : 1.0f);
        Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        float tw = texture != nullptr ? static_cast<float>(texture->width()) : 1.0f;
        float th = texture != nullptr ? static_cast<float>(texture->height()) : 1.0f;
        auto uvOf = [&](Vector2 p) {
            float fx = (p.x - r.x) / r.width;
            float fy = (p.y - r.y) / r.height;
            return Vector2((src.x + fx * src.w) / tw, (src.y + (1.0f - fy) * src.h) / th);
        };
        auto edge = [&](float degrees) {
            float rad = degrees * Mathf::Deg2Rad;
            Vector2 dir{std::cos(rad), std::sin(rad)};
            float kx = std::fabs(dir.x) > 1e-6f ? (r.width * 0.5f) / std::fabs(dir.x) : 1e30f;
            float ky = std::fabs(dir.y) > 1e-6f ? (r.height * 0.5f) / std::fabs(dir.y) : 1e30f;
            float k = std::min(kx, ky);
            return Vector2(c.x + dir.x * k, c.y + dir.y * k);
        };
        const int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / 10.0f)));
        vertices.clear();
        Vector2 prev = edge(start);
        for (int i = 1; i <= steps; ++i) {
            Vector2 next = edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
            vertices.push_back({m.apply(c), color, uvOf(c)});
            vertices.push_back({m.apply(prev), color, uvOf(prev)});
            vertices.push_back({m.apply(next), color, uvOf(next)});
            prev = next;
        }
        renderer->drawTriangles(texture, vertices, gray);
    }

    void drawText(Text& text, const Affine& m, const Rect& rect, float alpha) {
        if (text.text.empty()) {
            return;
        }
        Color color = text.color;
        color.a *= alpha;
        if (color.a <= 0.0f) {
            return;
        }
        std::shared_ptr<const Font> font = text.font ? text.font : Resources::defaultFont();
        if (!font) {
            return;
        }
        // Text is drawn at its size on this canvas and then stretched by any object scale, so a
        // growing label does not redraw its letters every frame.
        const float cf = canvasFactor;
        TextStyle style;
        style.font = font;
        style.outlineWidth = text.outlineWidth * cf;
        style.outlineColor = text.outlineColor;
        style.outlineColor.a *= alpha;
        style.wrapWidth = text.wrap ? static_cast<int>(rect.width * cf) : 0;
        style.lineSpacing = text.lineSpacing;
        int size = text.fontSize;
        if (text.bestFit) {
            if (text.m_FitText != text.text || text.m_FitWidth != rect.width ||
                text.m_FitHeight != rect.height || text.m_FitFor != text.fontSize) {
                int fitted = text.fontSize;
                while (fitted > text.minSize) {
                    style.pixelSize = static_cast<int>(std::lround(static_cast<float>(fitted) * cf));
                    Vector2 need = renderer->measureText(text.text, style);
                    if (need.x <= rect.width * cf + 0.5f && need.y <= rect.height * cf + 0.5f) {
                        break;
                    }
                    --fitted;
                }
                text.m_FitText = text.text;
                text.m_FitWidth = rect.width;
                text.m_FitHeight = rect.height;
                text.m_FitFor = text.fontSize;
                text.m_FitSize = fitted;
            }
            size = text.m_FitSize;
        } else {
            text.m_FitSize = 0;
        }
        style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * cf)));
        Vector2 native = renderer->measureText(text.text, style);
        if (native.x <= 0.0f) {
            return;
        }
        // Block size in local units.
        Vector2 block{native.x / cf, native.y / cf};
        int a = static_cast<int>(text.alignment);
        float fx = (a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
        float fy = 1.0f - (a / 3) * 0.5f; // 1 top, 0.5 middle, 0 bottom
        float left = rect.x + (rect.width - block.x) * fx;
        float bottom = rect.y + (rect.height - block.y) * fy;
        Rect local{left, bottom, block.x, block.y};
        if (m.axisAligned() && m.a > 0.0f && m.d < 0.0f) {
            ScreenRect dst = boundsOf(m, local);
            renderer->drawText(text.text, style, dst, 0.0f, color);
            return;
        }
        // Turned text: a rectangle the size of the scaled block around its turned centre.
        Vector2 centre = m.apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
        float w = local.width * m.scaleX();
        float h = local.height * m.scaleY();
        float degrees = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
        renderer->drawText(text.text, style, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, degrees,
                           color);
    }
};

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
    Affine m{f, 0, 0, f, w * 0.5f, h * 0.5f};
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        m = m * localAffine(**it);
    }
    Rect r = object.rectTransform()->rect();
    ScreenRect b = boundsOf(m, r);
    return Rect{b.x, b.y, b.w, b.h};
}

void renderUI(Renderer& renderer) {
    Screen::setSize(renderer.width(), renderer.height());
    UiWalker walker;
    walker.renderer = &renderer;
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
