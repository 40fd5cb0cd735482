/*
 * Draws a 3D mesh inside a UI rectangle. Each draw builds a camera that fits the mesh's bounding
 * sphere, turns the mesh into lit world triangles, lets the world painter project and clip them,
 * then maps the result into the rectangle. The working buffers are made on the first draw that has
 * something to show and reused afterwards.
 */
#include "engine/MeshImage.h"

#include "UiPainter.h"
#include "WorldPainter.h"
#include "engine/MeshTriangles.h"

#include <cmath>

namespace roadlet::engine {

struct MeshImage::Scratch {
    WorldBatch batch;
    MeshTriangles triangles;
    WorldPainter painter;
};

MeshImage::MeshImage() = default;
MeshImage::~MeshImage() = default;

void MeshImage::draw(UiPainter& painter, const Rect& rect, float alpha) {
    const float opacity = color.a * alpha;
    if (!mesh || mesh->indices.size() < 3 || mesh->bounds().empty() || opacity <= 0.0f ||
        rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    if (!m_Scratch) {
        m_Scratch = std::make_unique<Scratch>();
    }
    Scratch& s = *m_Scratch;

    // The eye looks at the origin, where the centre of the bounds is put, from the front and above.
    const Bounds& bounds = mesh->bounds();
    const float radius = std::max(bounds.extents().magnitude(), 1e-4f);
    const float pitchRad = pitch * Mathf::Deg2Rad;
    ViewProjection view;
    view.forward = {0.0f, -std::sin(pitchRad), -std::cos(pitchRad)};
    view.right = Vector3::cross(Vector3::up(), view.forward).normalized();
    view.up = Vector3::cross(view.forward, view.right);
    view.width = rect.width;
    view.height = rect.height;
    view.pixelsPerUnit = rect.height * 0.5f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The narrower side of the rectangle sets the angle, and the sine puts the bounding sphere
    // just inside it. For a 200 by 200 rectangle and a 60 degree field of view, pixelsPerUnit is
    // 173.2, halfAngle is 30 degrees and distance is twice the radius.
    const float halfAngle = std::atan(std::min(rect.width, rect.height) * 0.5f / view.pixelsPerUnit);
    const float distance = radius / std::sin(halfAngle);
    view.position = view.forward * -distance;
    view.nearPlane = (distance - radius) * 0.5f;
    view.farPlane = distance + radius * 2.0f;
    ViewPlane planes[6];
    view.frustumPlanes(planes);
    const ViewPlane clip[5] = {planes[0], planes[2], planes[3], planes[4], planes[5]};

    WorldView seen;
    seen.position = view.position;
    seen.forward = view.forward;
    seen.right = view.right;
    seen.up = view.up;
    seen.lighting = lighting;
    s.batch.reset(seen);
    const Quaternion turn = Quaternion::angleAxis(yaw, Vector3::up());
    // Alpha is held back here because opacity multiplies each painted vertex below; leaving it in
    // would apply it twice.
    Color tint = color;
    tint.a = 1.0f;
    // Offsetting by the turned, negated centre keeps the centre of the bounds on the origin at
    // every yaw.
    s.triangles.add(s.batch, *mesh, {turn * -bounds.center(), turn, {1.0f, 1.0f, 1.0f}}, tint, lighting, {},
                    {});
    s.painter.paint(s.batch, view, clip, 5);

    // View pixels (top-left origin, y down) to the rectangle's local units (y up), then to the screen.
    const UiAffine& m = painter.transform();
    const std::vector<Vertex>& painted = s.painter.vertices();
    std::vector<Vertex>& out = painter.vertices();
    for (const WorldPainter::Run& run : s.painter.runs()) {
        // The painter's own vertex buffer is refilled for each run, so a run must be drawn before
        // the next one starts.
        out.clear();
        for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
            Vertex v = painted[i];
            v.position = m.apply({rect.x + v.position.x, rect.y + rect.height - v.position.y});
            v.color.a *= opacity;
            out.push_back(v);
        }
        painter.renderer().drawTriangles(run.texture, out, grayscale());
    }
}

} // namespace roadlet::engine
