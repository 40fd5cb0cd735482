/*
 * Draws a flat quad, textured if a sprite is set, that turns to face the camera. collect() takes
 * the camera's axes from the batch, builds the quad's edges around the pivot, picks the texture
 * rectangle and hands over one object with one quad. worldBounds() gives a box that holds the quad
 * whichever way the camera looks. Both take their size from worldSize(), so a change to the
 * scaling reaches drawing and bounds together.
 */
#include "engine/Billboard.h"

#include "engine/Transform.h"

#include <cmath>

namespace roadlet::engine {

namespace {
// A negative scale counts by its magnitude, so a mirrored parent does not flip the quad; scale
// along z is ignored.
Vector2 worldSize(const Billboard& b) {
    const Vector3 s = b.transform()->lossyScale();
    return {b.size.x * std::fabs(s.x), b.size.y * std::fabs(s.y)};
}
} // namespace

Bounds Billboard::worldBounds() const {
    // Whichever way it turns, it stays within the sphere about its position through its farthest
    // corner.
    const Vector2 s = worldSize(*this);
    // The longer side from the pivot counts on either axis: a 2 by 4 quad with pivot (0.5, 0)
    // gives hypot(1, 4), about 4.12, hence a box about 8.25 wide.
    const float far =
        std::hypot(s.x * std::max(pivot.x, 1.0f - pivot.x), s.y * std::max(pivot.y, 1.0f - pivot.y));
    return Bounds::fromCenterSize(transform()->position(), Vector3::one() * (2.0f * far));
}

void Billboard::collect(WorldBatch& batch) {
    const WorldView& view = batch.view();
    Vector3 right = view.right;
    Vector3 up = view.up;
    if (upright) {
        up = Vector3::up();
        // Dropping the height from the view direction lets the quad turn about the vertical axis
        // without tilting.
        Vector3 flat{view.forward.x, 0.0f, view.forward.z};
        if (flat.sqrMagnitude() < 1e-8f) {
            // Looking straight down: the camera's up says where its front is.
            flat = {view.up.x, 0.0f, view.up.z};
        }
        // With up (0, 1, 0) and flat (0, 0, 1) this gives (1, 0, 0); swapped operands would mirror
        // the quad.
        right = Vector3::cross(up, flat).normalized();
    }
    const Vector2 s = worldSize(*this);
    const Vector3 origin = transform()->position();
    // Offsets run from the pivot, which sits on the transform's position: pivot x 0 puts the left
    // edge there, 1 the right edge.
    const Vector3 left = right * (-pivot.x * s.x);
    const Vector3 rightEdge = right * ((1.0f - pivot.x) * s.x);
    const Vector3 bottom = up * (-pivot.y * s.y);
    const Vector3 top = up * ((1.0f - pivot.y) * s.y);

    const Texture* texture = nullptr;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    // Without a usable texture the quad is still drawn, with a null texture. A sprite without a
    // positive width and height shows the whole texture.
    if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
        texture = sprite->texture.get();
        const auto tw = static_cast<float>(texture->width());
        const auto th = static_cast<float>(texture->height());
        if (sprite->width > 0 && sprite->height > 0) {
            u0 = static_cast<float>(sprite->x) / tw;
            v0 = static_cast<float>(sprite->y) / th;
            u1 = static_cast<float>(sprite->x + sprite->width) / tw;
            v1 = static_cast<float>(sprite->y + sprite->height) / th;
        }
    }
    // The object's reference point is the quad's middle, not its pivot.
    batch.beginObject(texture, origin + (left + rightEdge + bottom + top) * 0.5f, style);
    // Clockwise seen from the camera: top left, top right, bottom right, bottom left.
    batch.addQuad({origin + left + top, color, {u0, v0}}, {origin + rightEdge + top, color, {u1, v0}},
                  {origin + rightEdge + bottom, color, {u1, v1}}, {origin + left + bottom, color, {u0, v1}});
}

} // namespace roadlet::engine
