/*
 * Draws a UI picture by turning a sprite and a rectangle into quads or a fan of triangles.
 * Image::draw works out the tint, the source area in the texture and the aspect-corrected
 * rectangle, then takes one path: sliced for bordered sprites, filled for partial pictures, or one
 * plain quad. In the rectangles y grows upwards while texture rows count from the top, so the
 * helpers flip the vertical source coordinates.
 */
#include "engine/Image.h"

#include "UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace roadlet::engine {

namespace {

// Cuts the rectangle and the sprite at the borders into a 3 by 3 grid, so the corners keep their
// size while the rest stretches. The source cuts stay at the full border even when the drawn
// borders shrink: borders of 30 and 30 on a width of 40 give a factor of 2/3 and are drawn 20 wide
// each, squeezed rather than cropped.
void sliced(UiPainter& painter, const Sprite& s, const Rect& r, Color color, bool gray) {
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
            painter.quad(patch, src, s.texture.get(), color, gray);
        }
    }
}

void radial(UiPainter& painter, const Image& image, const Rect& r, ScreenRect src, const Texture* texture,
            Color color, bool gray, float amount) {
    // A fan from the centre to points on the rectangle's edge, from the origin side round by
    // amount × 360 degrees.
    float start = std::array<float, 4>{-90.0f, 0.0f, 90.0f,
                                       180.0f}[static_cast<std::size_t>(std::clamp(image.fillOrigin, 0, 3))];
    // With fillOrigin 2 and a clockwise fill, an amount of 0.25 sweeps from 90 degrees (the top)
    // by -90 to 0 (the right side).
    float sweep = 360.0f * amount * (image.fillClockwise ? -1.0f : 1.0f);
    Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    float tw = texture != nullptr ? static_cast<float>(texture->width()) : 1.0f;
    float th = texture != nullptr ? static_cast<float>(texture->height()) : 1.0f;
    auto uvOf = [&](Vector2 p) {
        float fx = (p.x - r.x) / r.width;
        float fy = (p.y - r.y) / r.height;
        return Vector2((src.x + fx * src.w) / tw, (src.y + (1.0f - fy) * src.h) / th);
    };
    // Follows a ray from the centre to the first side it meets, which is the smaller of the two
    // distances. In a 100 by 40 rectangle at 45 degrees, kx is about 70.7 and ky about 28.3, so
    // the point lies 20 right and 20 up. A ray parallel to a side gets a huge distance instead of
    // a division by zero.
    auto edge = [&](float degrees) {
        float rad = degrees * Mathf::Deg2Rad;
        Vector2 dir{std::cos(rad), std::sin(rad)};
        float kx = std::fabs(dir.x) > 1e-6f ? (r.width * 0.5f) / std::fabs(dir.x) : 1e30f;
        float ky = std::fabs(dir.y) > 1e-6f ? (r.height * 0.5f) / std::fabs(dir.y) : 1e30f;
        float k = std::min(kx, ky);
        return Vector2(c.x + dir.x * k, c.y + dir.y * k);
    };
    // One triangle covers at most 10 degrees: a sweep of 90 takes 9 steps, while one of 18 is
    // raised to the minimum of 4.
    const int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / 10.0f)));
    const UiAffine& m = painter.transform();
    std::vector<Vertex>& vertices = painter.vertices();
    // The painter's vertex list is reused between draws, so leftovers must go first.
    vertices.clear();
    Vector2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        vertices.push_back({m.apply(c), color, uvOf(c)});
        vertices.push_back({m.apply(prev), color, uvOf(prev)});
        vertices.push_back({m.apply(next), color, uvOf(next)});
        prev = next;
    }
    painter.renderer().drawTriangles(texture, vertices, gray);
}

// Takes the rectangle and source by value and trims both by the same share, so the picture is cut
// off rather than squeezed. A width of 200 at 0.25 from origin 1 leaves 50 units, starting 150
// further right.
void filled(UiPainter& painter, const Image& image, Rect r, ScreenRect src, const Texture* texture,
            Color color, bool gray) {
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
        painter.quad(r, src, texture, color, gray);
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
        painter.quad(r, src, texture, color, gray);
        return;
    }
    case Image::FillMethod::Radial360:
        radial(painter, image, r, src, texture, color, gray, amount);
        return;
    }
}

} // namespace

// A bordered sprite turns a Simple image into a Sliced one, but a Filled image stays Filled. The
// type isn't turned back for a later sprite without borders; draw then falls through to the plain
// quad.
void Image::setSprite(std::shared_ptr<const Sprite> s, bool nativeSize) {
    sprite = std::move(s);
    if (sprite && type == Type::Simple && sprite->hasBorder()) {
        type = Type::Sliced;
    }
    if (nativeSize) {
        setNativeSize();
    }
}

void Image::setNativeSize() {
    if (!sprite) {
        return;
    }
    if (RectTransform* rect = rectTransform()) {
        float unitsPerPixel = 100.0f / sprite->pixelsPerUnit;
        rect->setSizeDelta({static_cast<float>(sprite->width) * unitsPerPixel,
                            static_cast<float>(sprite->height) * unitsPerPixel});
    }
}

void Image::draw(UiPainter& painter, const Rect& area, float alpha) {
    Rect rect = area;
    Color tint = color;
    tint.a *= alpha;
    if (tint.a <= 0.0f || (onlyWithSprite && !sprite)) {
        return;
    }
    bool gray = grayscale();
    const Sprite* picture = sprite.get();
    const Texture* texture = picture != nullptr ? picture->texture.get() : nullptr;
    ScreenRect full =
        picture != nullptr
            ? ScreenRect{static_cast<float>(picture->x), static_cast<float>(picture->y),
                         static_cast<float>(picture->width), static_cast<float>(picture->height)}
            : ScreenRect{0, 0, 1, 1};
    // Fits the picture inside the area and centres it: a square sprite in a 200 by 100 area
    // becomes 100 wide and moves 50 right. Sliced images are left out because their middle is
    // meant to stretch.
    if (preserveAspect && picture != nullptr && picture->width > 0 && picture->height > 0 &&
        type != Type::Sliced) {
        float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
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
    switch (type) {
    case Type::Sliced:
        if (picture != nullptr && picture->hasBorder()) {
            sliced(painter, *picture, rect, tint, gray);
            return;
        }
        break;
    case Type::Filled:
        filled(painter, *this, rect, full, texture, tint, gray);
        return;
    case Type::Simple:
        break;
    }
    painter.quad(rect, full, texture, tint, gray);
}

} // namespace roadlet::engine
