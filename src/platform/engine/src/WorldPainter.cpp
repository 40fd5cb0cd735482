/*
 * Sorts keys for the batch's objects, then handles one object at a time: projectObject fills a
 * scratch list with its surviving triangles and a key for each, and paint copies them in key order
 * to the final vertex list. Sorting therefore moves small keys rather than vertices. Runs hold
 * offsets into the final list, and each call to paint replaces the previous result.
 */
#include "WorldPainter.h"

#include <algorithm>

namespace roadlet::engine {

void WorldPainter::paint(const WorldBatch& batch, const ViewProjection& projection, const ViewPlane* clip,
                         int clipCount) {
    m_Projection = projection;
    // m_Clip and the polygon buffers are sized by kMaxClip, so surplus planes are ignored.
    m_ClipCount = std::min(clipCount, kMaxClip);
    std::copy(clip, clip + m_ClipCount, m_Clip);
    m_Vertices.clear();
    m_Runs.clear();

    const std::vector<WorldBatch::Object>& objects = batch.objects();
    m_Order.clear();
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        m_Order.push_back({objects[i].style.sortingOrder, m_Projection.toView(objects[i].center).z, i});
    }
    std::sort(m_Order.begin(), m_Order.end(), [](const ObjectKey& a, const ObjectKey& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        // The index makes the order total; std::sort is not stable, and equal objects could
        // otherwise swap places.
        return a.index < b.index;
    });

    for (const ObjectKey& key : m_Order) {
        const WorldBatch::Object& object = objects[key.index];
        if (object.vertexCount == 0) {
            continue;
        }
        if (m_Runs.empty() || m_Runs.back().texture != object.texture) {
            m_Runs.push_back({object.texture, static_cast<std::uint32_t>(m_Vertices.size()), 0});
        }
        m_ObjectVertices.clear();
        m_TriangleKeys.clear();
        projectObject(batch, object, object.texture != nullptr);
        if (object.style.sortTriangles) {
            std::sort(m_TriangleKeys.begin(), m_TriangleKeys.end(),
                      [](const TriangleKey& a, const TriangleKey& b) {
                          return a.depth != b.depth ? a.depth > b.depth : a.first < b.first;
                      });
        }
        for (const TriangleKey& t : m_TriangleKeys) {
            m_Vertices.insert(m_Vertices.end(), m_ObjectVertices.begin() + t.first,
                              m_ObjectVertices.begin() + t.first + t.count);
        }
        // Measured from the start of the run, so it also covers earlier objects that share it.
        m_Runs.back().count = static_cast<std::uint32_t>(m_Vertices.size()) - m_Runs.back().first;
    }
    // An object that drew nothing leaves no empty run behind.
    m_Runs.erase(std::remove_if(m_Runs.begin(), m_Runs.end(), [](const Run& r) { return r.count == 0; }),
                 m_Runs.end());
}

void WorldPainter::projectObject(const WorldBatch& batch, const WorldBatch::Object& object, bool textured) {
    const std::vector<WorldVertex>& vertices = batch.vertices();
    const std::uint32_t end = object.firstVertex + object.vertexCount;
    const bool cullBack = !object.style.twoSided;
    const ViewProjection& p = m_Projection;
    // Steps by whole triangles; leftover vertices that do not fill one are ignored.
    for (std::uint32_t i = object.firstVertex; i + 3 <= end; i += 3) {
        const WorldVertex& wa = vertices[i];
        const WorldVertex& wb = vertices[i + 1];
        const WorldVertex& wc = vertices[i + 2];
        ViewCorner a{p.toView(wa.position), wa.color, wa.uv};
        ViewCorner b{p.toView(wb.position), wb.color, wb.uv};
        ViewCorner c{p.toView(wc.position), wc.color, wc.uv};
        if (cullBack) {
            // Clockwise from the front: the face's normal points out of the front, towards the eye
            // when the front is seen.
            const Vector3 n = Vector3::cross(b.p - a.p, c.p - a.p);
            // Orthographic sight lines all run along z, so the sign of n.z is enough. In
            // perspective the eye is the view-space origin, so a.p is itself the line of sight.
            // Zero means edge-on or without area, and is skipped as well.
            const float facing = p.orthographic ? n.z : Vector3::dot(n, a.p);
            if (facing >= 0.0f) {
                continue;
            }
        }
        // Only triangles wholly beyond the far plane go; one that reaches across it is kept.
        if (a.p.z > p.farPlane && b.p.z > p.farPlane && c.p.z > p.farPlane) {
            continue;
        }
        // Which clip planes the corners lie outside of.
        unsigned outA = 0;
        unsigned outB = 0;
        unsigned outC = 0;
        for (unsigned k = 0; k < static_cast<unsigned>(m_ClipCount); ++k) {
            outA |= m_Clip[k].distance(a.p) < 0.0f ? 1u << k : 0u;
            outB |= m_Clip[k].distance(b.p) < 0.0f ? 1u << k : 0u;
            outC |= m_Clip[k].distance(c.p) < 0.0f ? 1u << k : 0u;
        }
        // A common bit puts all three corners outside the same plane, so nothing can be seen.
        // Masks such as 001, 010 and 010 share none, and the triangle goes on to be cut.
        if ((outA & outB & outC) != 0) {
            continue;
        }
        const auto first = static_cast<std::uint32_t>(m_ObjectVertices.size());
        // Taken from the uncut triangle, so clipping does not change its place in the order.
        const float depth = (a.p.z + b.p.z + c.p.z) * (1.0f / 3.0f);
        if ((outA | outB | outC) == 0) {
            emitTriangle(a, b, c, textured);
        } else {
            // Sutherland-Hodgman against each plane a corner lies outside of; the polygon stays
            // convex and in order, so it is drawn as a fan.
            ViewCorner polygon[2][3 + kMaxClip] = {{a, b, c}, {}};
            int count = 3;
            int cur = 0;
            const unsigned planes = outA | outB | outC;
            for (unsigned k = 0; k < static_cast<unsigned>(m_ClipCount) && count >= 3; ++k) {
                if ((planes & (1u << k)) == 0) {
                    continue;
                }
                const ViewCorner* in = polygon[cur];
                ViewCorner* out = polygon[cur ^ 1];
                int n = 0;
                for (int j = 0; j < count; ++j) {
                    const ViewCorner& s = in[j];
                    const ViewCorner& e = in[(j + 1) % count];
                    const float ds = m_Clip[k].distance(s.p);
                    const float de = m_Clip[k].distance(e.p);
                    // A corner on the plane counts as inside, here and in the masks above.
                    if (ds >= 0.0f) {
                        out[n++] = s;
                    }
                    if ((ds >= 0.0f) != (de >= 0.0f)) {
                        // From the inside corner out, whichever way the edge runs: the neighbour
                        // sharing the edge gets the very same point, and no crack opens between.
                        const ViewCorner& from = ds >= 0.0f ? s : e;
                        const ViewCorner& to = ds >= 0.0f ? e : s;
                        const float dFrom = ds >= 0.0f ? ds : de;
                        const float dTo = ds >= 0.0f ? de : ds;
                        // The two distances have different signs, so the divisor is positive: 3
                        // inside and -1 outside give t = 0.75.
                        const float t = dFrom / (dFrom - dTo);
                        out[n++] = {lerpUnclamped(from.p, to.p, t), lerpUnclamped(from.color, to.color, t),
                                    lerpUnclamped(from.uv, to.uv, t)};
                    }
                }
                // Fewer than three corners means nothing is left; that ends the loop and makes the
                // fan below empty.
                count = n;
                cur ^= 1;
            }
            // A polygon of n corners gives n - 2 triangles, all sharing corner 0.
            for (int j = 1; j + 1 < count; ++j) {
                emitTriangle(polygon[cur][0], polygon[cur][j], polygon[cur][j + 1], textured);
            }
        }
        const auto count = static_cast<std::uint32_t>(m_ObjectVertices.size()) - first;
        // The whole fan goes under one key, so sorting cannot pull its pieces apart.
        if (count > 0) {
            m_TriangleKeys.push_back({depth, first, count});
        }
    }
}

void WorldPainter::emitTriangle(const ViewCorner& a, const ViewCorner& b, const ViewCorner& c,
                                bool textured) {
    for (const ViewCorner* corner : {&a, &b, &c}) {
        Vertex v;
        // Projected only after clipping, once the parts in front of the near plane have been cut
        // away.
        v.position = m_Projection.toScreen(corner->p);
        v.color = corner->color;
        if (textured) {
            v.uv = {Mathf::clamp01(corner->uv.x), Mathf::clamp01(corner->uv.y)};
        }
        m_ObjectVertices.push_back(v);
    }
}

} // namespace roadlet::engine
