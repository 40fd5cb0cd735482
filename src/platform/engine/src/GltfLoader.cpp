/*
 * Loads a binary glTF file in two stages: tinygltf parses it into a model, then a Reader walks
 * that model and fills one Mesh. The walk goes from scene to nodes to meshes to primitives,
 * multiplying node matrices on the way down, so vertices are stored with their world transform
 * already applied. Primitives append to the same vertex and index arrays, and every index is
 * offset by the vertex count before its primitive. Accessor ranges and references are checked
 * before use, and a failed check throws Unusable, which load() turns into a null result and a
 * message. Parts and shading are settled last, once all primitives are in.
 */
#include "GltfLoader.h"

#include "SdlTexture.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

namespace roadlet::engine {
namespace {

// Thrown inside the loader with the reason a file cannot be used; caught in load().
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Column-major 4 x 4, as glTF stores node matrices.
using Matrix = std::array<double, 16>;

constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Gives a times b, so b acts on a point first and a second; addNode() relies on this when it
// passes the parent as a. Element (row, col) lies at col * 4 + row.
Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += a[k * 4 + row] * b[col * 4 + k];
            }
            m[col * 4 + row] = sum;
        }
    }
    return m;
}

// Builds the node's transform relative to its parent. A full matrix of 16 values wins outright;
// otherwise the result is translation times rotation times scale, and a part whose array has
// another size counts as absent.
Matrix localMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix m{};
        std::copy(node.matrix.begin(), node.matrix.end(), m.begin());
        return m;
    }
    Matrix m = kIdentity;
    if (node.rotation.size() == 4) {
        const double x = node.rotation[0], y = node.rotation[1], z = node.rotation[2], w = node.rotation[3];
        // The usual matrix of a unit quaternion, written column by column; nothing here normalises
        // it. With z = w = 0.7071 and x = y = 0 the first column comes to (0, 1, 0, 0), a quarter
        // turn that takes the x axis to y.
        m = {1 - 2 * (y * y + z * z),
             2 * (x * y + z * w),
             2 * (x * z - y * w),
             0,
             2 * (x * y - z * w),
             1 - 2 * (x * x + z * z),
             2 * (y * z + x * w),
             0,
             2 * (x * z + y * w),
             2 * (y * z - x * w),
             1 - 2 * (x * x + y * y),
             0,
             0,
             0,
             0,
             1};
    }
    // Scaling whole columns puts the scale before the rotation, along the node's own axes. Scaling
    // rows instead would stretch along the parent's axes.
    if (node.scale.size() == 3) {
        for (int col = 0; col < 3; ++col) {
            for (int row = 0; row < 3; ++row) {
                m[col * 4 + row] *= node.scale[static_cast<std::size_t>(col)];
            }
        }
    }
    // The translation goes straight into the last column, after the scale loop, so neither
    // rotation nor scale touches it.
    if (node.translation.size() == 3) {
        m[12] = node.translation[0];
        m[13] = node.translation[1];
        m[14] = node.translation[2];
    }
    return m;
}

// Determinant of the upper left 3 x 3. Only its sign is used: negative means the transform
// mirrors, which matters to both normals and winding.
double determinant3(const Matrix& m) {
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

// Treats the point as having w = 1 and leaves out the bottom row, so the matrix has to be affine.
// The sums run in double and narrow to float at the end.
Vector3 transformPoint(const Matrix& m, Vector3 p) {
    return {static_cast<float>(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]),
            static_cast<float>(m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]),
            static_cast<float>(m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14])};
}

// Normals go through the inverse transpose of the upper 3 x 3: its cofactors, up to the
// determinant's size (normalised afterwards) and sign.
Vector3 transformNormal(const Matrix& m, Vector3 n) {
    // In cXY the first digit is the column and the second the row of the cofactor matrix. A scale
    // of (2, 1, 1) gives a diagonal of 1, 2, 2, so a normal along (1, 1, 0) turns towards (1, 2,
    // 0) and stays at right angles to the stretched surface.
    const double c00 = m[5] * m[10] - m[6] * m[9], c01 = m[6] * m[8] - m[4] * m[10],
                 c02 = m[4] * m[9] - m[5] * m[8];
    const double c10 = m[9] * m[2] - m[1] * m[10], c11 = m[0] * m[10] - m[8] * m[2],
                 c12 = m[8] * m[1] - m[0] * m[9];
    const double c20 = m[1] * m[6] - m[5] * m[2], c21 = m[4] * m[2] - m[0] * m[6],
                 c22 = m[0] * m[5] - m[4] * m[1];
    // Cofactors are the inverse transpose times the determinant, so a mirroring transform would
    // turn normals inside out. With scale (-1, 1, 1) the normal (1, 0, 0) comes out of the
    // cofactors unchanged, and the sign makes it (-1, 0, 0) as it should be.
    const double sign = determinant3(m) < 0.0 ? -1.0 : 1.0;
    const Vector3 out{static_cast<float>(sign * (c00 * n.x + c10 * n.y + c20 * n.z)),
                      static_cast<float>(sign * (c01 * n.x + c11 * n.y + c21 * n.z)),
                      static_cast<float>(sign * (c02 * n.x + c12 * n.y + c22 * n.z))};
    return out.normalized();
}

// The sRGB transfer curve: a straight line near black, a power curve above. Input is clamped to
// 0..1 first, so factors above one saturate. Linear 0.5 comes out as about 0.735.
float linearToDisplay(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return static_cast<float>(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

// An accessor's elements where they lie in their buffer, checked to lie inside it.
struct Elements {
    // Points into the model's buffer without owning it, so an Elements must not outlive the model.
    const unsigned char* data = nullptr;
    // Bytes from the start of one element to the start of the next, which exceeds the element's
    // size when attributes are interleaved.
    std::size_t stride = 0;
    std::size_t count = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;

    // Reads component c of element i as a double, which holds every supported type exactly, 32-bit
    // indices included. There is no range check here: i must be below count and c below
    // components. The multi-byte cases use memcpy because the bytes need not be aligned for their
    // type.
    double component(std::size_t i, int c) const {
        const unsigned char* p = data + i * stride;
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, p + 4 * c, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? p[c] / 255.0 : p[c];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto v = static_cast<std::int8_t>(p[c]);
            // Signed types have one more negative step than positive ones, so -128 / 127 would
            // fall just below -1; the max() holds it at -1.
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t v;
            std::memcpy(&v, p + 2 * c, 2);
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t v;
            std::memcpy(&v, p + 4 * c, 4);
            return v;
        }
        default:
            return 0.0;
        }
    }
    Vector3 vector3(std::size_t i) const {
        return {static_cast<float>(component(i, 0)), static_cast<float>(component(i, 1)),
                static_cast<float>(component(i, 2))};
    }
};

// Zero marks a component type the loader does not read, and elements() turns that into an error
// before any size is computed from it.
int componentSize(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

int componentCount(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return 1;
    case TINYGLTF_TYPE_VEC2:
        return 2;
    case TINYGLTF_TYPE_VEC3:
        return 3;
    case TINYGLTF_TYPE_VEC4:
        return 4;
    default:
        return 0;
    }
}

// Collects the state of one conversion: the growing mesh, the textures made so far and the place
// named in error messages. The model is held by reference and must outlive the Reader.
class Reader {
public:
    explicit Reader(const tinygltf::Model& model) : m_Model(model) {}

    // Runs the whole conversion. It is meant for one call per Reader, since the mesh is moved out
    // at the end and the texture cache and normals flag are not reset.
    std::shared_ptr<Mesh> read(std::string name) {
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->name = std::move(name);
        const auto& scenes = m_Model.scenes;
        if (scenes.empty()) {
            // A file without scenes: every mesh once, where it was made.
            for (std::size_t i = 0; i < m_Model.meshes.size(); ++i) {
                addMesh(static_cast<int>(i), kIdentity);
            }
        } else {
            // A missing or out-of-range default scene falls back to the first one, which exists
            // because the list is not empty here.
            const int scene =
                m_Model.defaultScene >= 0 && m_Model.defaultScene < static_cast<int>(scenes.size())
                    ? m_Model.defaultScene
                    : 0;
            for (const int node : scenes[static_cast<std::size_t>(scene)].nodes) {
                addNode(node, kIdentity, 0);
            }
        }
        // A scene with only points, lines or empty nodes ends up here, as does one whose
        // primitives are too short to form a triangle.
        if (m_Mesh->indices.empty()) {
            throw Unusable("no triangles in its scene");
        }
        finishParts();
        // One primitive without normals is enough to make the whole mesh flat, as shading is a
        // single setting per mesh.
        m_Mesh->shading = m_AllHadNormals ? Mesh::Shading::Smooth : Mesh::Shading::Flat;
        m_Mesh->recalculateBounds();
        return std::move(m_Mesh);
    }

private:
    void addNode(int index, const Matrix& parent, std::size_t depth) {
        if (index < 0 || index >= static_cast<int>(m_Model.nodes.size())) {
            throw Unusable("node " + std::to_string(index) + " does not exist");
        }
        // A path that visits no node twice has at most as many nodes as the file, so its depth
        // stays below that number. A greater depth proves that some node is its own ancestor, and
        // stopping here keeps the recursion finite.
        if (depth > m_Model.nodes.size()) {
            throw Unusable("its nodes form a loop");
        }
        const tinygltf::Node& node = m_Model.nodes[static_cast<std::size_t>(index)];
        const Matrix world = multiply(parent, localMatrix(node));
        // A mesh used by several nodes is added again for each, with that node's world matrix, so
        // its vertices are repeated rather than instanced.
        if (node.mesh >= 0) {
            addMesh(node.mesh, world);
        }
        for (const int child : node.children) {
            addNode(child, world, depth + 1);
        }
    }

    // Only the upper bound of the index is checked here; both callers pass values of zero or more.
    void addMesh(int index, const Matrix& world) {
        if (index >= static_cast<int>(m_Model.meshes.size())) {
            throw Unusable("mesh " + std::to_string(index) + " does not exist");
        }
        const tinygltf::Mesh& mesh = m_Model.meshes[static_cast<std::size_t>(index)];
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            // Must be set before addPrimitive(), because the errors thrown below it start with
            // this text.
            m_Where = "mesh " + std::to_string(index) + " primitive " + std::to_string(p);
            addPrimitive(mesh.primitives[p], world);
        }
    }

    // Resolves an accessor through its buffer view to raw bytes and checks each link on the way.
    // The caller lists the element types it can take, and what names the attribute for messages.
    // Once this returns, component() can read any element below count without a further check.
    Elements elements(int index, std::initializer_list<int> types, const char* what) const {
        const std::string about = m_Where + " " + what;
        if (index < 0 || index >= static_cast<int>(m_Model.accessors.size())) {
            throw Unusable(about + ": accessor " + std::to_string(index) + " does not exist");
        }
        const tinygltf::Accessor& accessor = m_Model.accessors[static_cast<std::size_t>(index)];
        if (accessor.sparse.isSparse) {
            throw Unusable(about + ": sparse accessors are not read");
        }
        if (std::find(types.begin(), types.end(), accessor.type) == types.end()) {
            throw Unusable(about + ": accessor " + std::to_string(index) + " has the wrong type");
        }
        Elements e;
        e.count = accessor.count;
        e.componentType = accessor.componentType;
        e.components = componentCount(accessor.type);
        e.normalized = accessor.normalized;
        const int size = componentSize(accessor.componentType);
        if (size == 0) {
            throw Unusable(about + ": accessor " + std::to_string(index) + " has an unknown component type");
        }
        const std::size_t elementSize = static_cast<std::size_t>(size * e.components);
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(m_Model.bufferViews.size())) {
            throw Unusable(about + ": accessor " + std::to_string(index) + " has no buffer view");
        }
        const tinygltf::BufferView& view = m_Model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(m_Model.buffers.size())) {
            throw Unusable(about + ": buffer view " + std::to_string(accessor.bufferView) + " has no buffer");
        }
        const std::vector<unsigned char>& buffer =
            m_Model.buffers[static_cast<std::size_t>(view.buffer)].data;
        // A byte stride of zero means tightly packed, so the step is then the element's own size.
        e.stride = view.byteStride > 0 ? view.byteStride : elementSize;
        // Written with subtractions after a comparison, so that large offsets from the file cannot
        // wrap round and appear to fit.
        const bool viewInside =
            view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset;
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 16 span 2 * 16 + 12 = 44 bytes, not 48. The division in the next check refuses
        // counts so large that this product would wrap.
        const std::size_t span = e.count == 0 ? 0 : (e.count - 1) * e.stride + elementSize;
        const bool accessorInside =
            accessor.byteOffset <= view.byteLength && span <= view.byteLength - accessor.byteOffset &&
            (e.count == 0 || (e.count - 1) <= (view.byteLength / std::max<std::size_t>(e.stride, 1)));
        if (!viewInside || !accessorInside || e.stride < elementSize) {
            throw Unusable(about + ": accessor " + std::to_string(index) + " reaches outside its buffer");
        }
        e.data = buffer.data() + view.byteOffset + accessor.byteOffset;
        return e;
    }

    // An absent attribute is no error and gives nullopt; one that is present but malformed still
    // throws. The count has to equal the number of positions, since addPrimitive() reads all
    // attributes with the same vertex number.
    std::optional<Elements> attribute(const tinygltf::Primitive& primitive, const char* name,
                                      std::initializer_list<int> types, std::size_t count) const {
        const auto it = primitive.attributes.find(name);
        if (it == primitive.attributes.end()) {
            return std::nullopt;
        }
        Elements e = elements(it->second, types, name);
        if (e.count != count) {
            throw Unusable(m_Where + " " + name + ": " + std::to_string(e.count) + " values for " +
                           std::to_string(count) + " positions");
        }
        return e;
    }

    // Converts one primitive in order: resolve its attributes, expand its indices to a triangle
    // list, find its material, then append vertices, indices and a part. The append comes last
    // because it needs all the others.
    void addPrimitive(const tinygltf::Primitive& primitive, const Matrix& world) {
        const int mode = primitive.mode < 0 ? TINYGLTF_MODE_TRIANGLES : primitive.mode;
        if (mode != TINYGLTF_MODE_TRIANGLES && mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
            mode != TINYGLTF_MODE_TRIANGLE_FAN) {
            // Points and lines are passed over without an error, so a file that mixes them with
            // triangles still loads.
            return;
        }
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) {
            throw Unusable(m_Where + " has no POSITION");
        }
        const Elements positions = elements(position->second, {TINYGLTF_TYPE_VEC3}, "POSITION");
        const std::size_t n = positions.count;
        const std::optional<Elements> normals = attribute(primitive, "NORMAL", {TINYGLTF_TYPE_VEC3}, n);
        const std::optional<Elements> colors =
            attribute(primitive, "COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}, n);
        const std::optional<Elements> uvs = attribute(primitive, "TEXCOORD_0", {TINYGLTF_TYPE_VEC2}, n);

        std::vector<std::uint32_t> order;
        if (primitive.indices >= 0) {
            const Elements indices = elements(primitive.indices, {TINYGLTF_TYPE_SCALAR}, "indices");
            if (indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
                throw Unusable(m_Where + " indices are not unsigned integers");
            }
            order.reserve(indices.count);
            for (std::size_t i = 0; i < indices.count; ++i) {
                const double v = indices.component(i, 0);
                // Indices count from the primitive's own first vertex, so the limit is n and not
                // the size of the mesh. With 4 vertices, 3 is the highest index accepted.
                if (v >= static_cast<double>(n)) {
                    throw Unusable(m_Where + " index " + std::to_string(static_cast<std::uint64_t>(v)) +
                                   " past its " + std::to_string(n) + " vertices");
                }
                order.push_back(static_cast<std::uint32_t>(v));
            }
        } else {
            // Without indices the vertices are taken in their stored order, 0 to n - 1, and then
            // go through the same triangle expansion.
            order.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                order[i] = static_cast<std::uint32_t>(i);
            }
        }
        const std::vector<std::uint32_t> triangles = triangleList(order, mode);

        // White leaves vertex colours unchanged, so a primitive without a material shows them as
        // they are.
        Color factor = Color::white();
        std::shared_ptr<const Texture> texture;
        if (primitive.material >= 0) {
            if (primitive.material >= static_cast<int>(m_Model.materials.size())) {
                throw Unusable(m_Where + " material " + std::to_string(primitive.material) +
                               " does not exist");
            }
            const auto& pbr =
                m_Model.materials[static_cast<std::size_t>(primitive.material)].pbrMetallicRoughness;
            if (pbr.baseColorFactor.size() == 4) {
                factor = {
                    static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                    static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
            }
            if (pbr.baseColorTexture.index >= 0) {
                texture = textureFor(pbr.baseColorTexture.index);
            }
        }

        // Vertices already in the mesh come from earlier primitives; adding this number turns
        // local indices into mesh indices.
        const auto base = static_cast<std::uint32_t>(m_Mesh->vertices.size());
        for (std::size_t i = 0; i < n; ++i) {
            MeshVertex v;
            v.position = transformPoint(world, positions.vector3(i));
            // The mirror comes after the world matrix, so node transforms are combined entirely in
            // the file's axes. The normal is mirrored the same way.
            v.position.z = -v.position.z;
            if (normals) {
                v.normal = transformNormal(world, normals->vector3(i));
                v.normal.z = -v.normal.z;
            }
            // Factor and vertex colour are multiplied while both are linear, and only the product
            // is converted for display. Alpha is a coverage value and is clamped without the
            // curve.
            Color linear = factor;
            if (colors) {
                linear = linear *
                         Color{static_cast<float>(colors->component(i, 0)),
                               static_cast<float>(colors->component(i, 1)),
                               static_cast<float>(colors->component(i, 2)),
                               colors->components == 4 ? static_cast<float>(colors->component(i, 3)) : 1.0f};
            }
            v.color = {linearToDisplay(linear.r), linearToDisplay(linear.g), linearToDisplay(linear.b),
                       std::clamp(linear.a, 0.0f, 1.0f)};
            if (uvs) {
                v.uv = {static_cast<float>(uvs->component(i, 0)), static_cast<float>(uvs->component(i, 1))};
            }
            m_Mesh->vertices.push_back(v);
        }
        // The mirror in z turns the winding round, unless the node's own transform mirrors as well.
        const bool reverse = determinant3(world) > 0.0;
        const auto firstIndex = static_cast<std::uint32_t>(m_Mesh->indices.size());
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::uint32_t a = base + triangles[t];
            const std::uint32_t b = base + triangles[t + 1];
            const std::uint32_t c = base + triangles[t + 2];
            // Swapping the last two corners reverses a triangle: with base 10, the local triangle
            // 0, 1, 2 is stored as 10, 12, 11.
            m_Mesh->indices.insert(m_Mesh->indices.end(), {a, reverse ? c : b, reverse ? b : c});
        }
        // Has to follow the index loop, because the face normals take their direction from the
        // final winding and the mirrored positions.
        if (!normals) {
            m_AllHadNormals = false;
            faceNormals(base, firstIndex);
        }
        const auto count = static_cast<std::uint32_t>(m_Mesh->indices.size()) - firstIndex;
        // A primitive with fewer than three usable indices adds no part, so every part covers at
        // least one triangle.
        if (count > 0) {
            m_Mesh->parts.push_back({firstIndex, count, texture});
        }
    }

    // Rewrites any of the three modes as separate triangles of equal winding. Leftover indices are
    // dropped: a list of 8 yields 6, and fewer than 3 yield nothing.
    static std::vector<std::uint32_t> triangleList(const std::vector<std::uint32_t>& order, int mode) {
        if (mode == TINYGLTF_MODE_TRIANGLES) {
            std::vector<std::uint32_t> list(
                order.begin(), order.begin() + static_cast<std::ptrdiff_t>(order.size() - order.size() % 3));
            return list;
        }
        std::vector<std::uint32_t> list;
        for (std::size_t i = 0; i + 2 < order.size(); ++i) {
            if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
                // Every other triangle of a strip runs the other way round.
                const bool odd = i % 2 == 1;
                // The strip 0, 1, 2, 3 gives 0, 1, 2 and then 1, 3, 2; without the swap the second
                // triangle would face the other way.
                list.insert(list.end(), {order[i], order[odd ? i + 2 : i + 1], order[odd ? i + 1 : i + 2]});
            } else {
                // The fan's hub order[0] is put last, which keeps the winding, as only the cyclic
                // order counts. The fan 0, 1, 2, 3 gives 1, 2, 0 and 2, 3, 0.
                list.insert(list.end(), {order[i + 1], order[i + 2], order[0]});
            }
        }
        return list;
    }

    // Vertex normals from the faces of the primitive just added (from vertex `base`, index `first`).
    void faceNormals(std::uint32_t base, std::uint32_t first) {
        auto& vertices = m_Mesh->vertices;
        for (std::size_t i = base; i < vertices.size(); ++i) {
            vertices[i].normal = Vector3::zero();
        }
        const auto& indices = m_Mesh->indices;
        for (std::size_t i = first; i + 2 < indices.size(); i += 3) {
            const Vector3 a = vertices[indices[i]].position;
            // The cross product is left at its full length, twice the triangle's area, so large
            // faces weigh more in the sum at a shared vertex.
            const Vector3 n =
                Vector3::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
            for (std::size_t k = 0; k < 3; ++k) {
                vertices[indices[i + k]].normal += n;
            }
        }
        for (std::size_t i = base; i < vertices.size(); ++i) {
            const Vector3 n = vertices[i].normal.normalized();
            // Vertices that no triangle uses, or whose faces cancel out, have no direction of
            // their own and get up instead of a zero normal.
            vertices[i].normal = n.sqrMagnitude() > 0.0f ? n : Vector3::up();
        }
    }

    // Returns the texture for a glTF texture index, creating it on first use. The cache is keyed
    // by image rather than by texture, so materials that reach the same image share one object,
    // which also lets finishParts() merge their runs by comparing pointers.
    std::shared_ptr<const Texture> textureFor(int textureIndex) {
        if (textureIndex >= static_cast<int>(m_Model.textures.size())) {
            throw Unusable(m_Where + " texture " + std::to_string(textureIndex) + " does not exist");
        }
        const int source = m_Model.textures[static_cast<std::size_t>(textureIndex)].source;
        if (source < 0 || source >= static_cast<int>(m_Model.images.size())) {
            throw Unusable(m_Where + " texture " + std::to_string(textureIndex) + " has no image");
        }
        if (const auto it = m_Textures.find(source); it != m_Textures.end()) {
            return it->second;
        }
        const tinygltf::Image& image = m_Model.images[static_cast<std::size_t>(source)];
        const int bytes = image.bits == 16 ? 2 : 1;
        // Checks that the decoded image holds all the bytes the loops below will read: 2 x 2
        // pixels of 3 channels need 12 bytes at 8 bits and 24 at 16 bits.
        const bool sized = image.width > 0 && image.height > 0 && image.component >= 1 &&
                           image.component <= 4 && (image.bits == 8 || image.bits == 16) &&
                           image.image.size() >= static_cast<std::size_t>(image.width) *
                                                     static_cast<std::size_t>(image.height) *
                                                     static_cast<std::size_t>(image.component * bytes);
        if (!sized) {
            throw Unusable("image " + std::to_string(source) + " has no pixels");
        }
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            throw Unusable(std::string("no room for image ") + std::to_string(source) + ": " +
                           SDL_GetError());
        }
        SDL_LockSurface(surface);
        // Fetches one channel as 8 bits. For 16-bit images it keeps the high byte, so 65535
        // becomes 255 and 32768 becomes 128.
        const auto channel = [&](std::size_t pixel, int c) -> std::uint8_t {
            const std::size_t at =
                (pixel * static_cast<std::size_t>(image.component) + static_cast<std::size_t>(c)) *
                static_cast<std::size_t>(bytes);
            if (bytes == 1) {
                return image.image[at];
            }
            std::uint16_t v;
            std::memcpy(&v, &image.image[at], 2);
            return static_cast<std::uint8_t>(v >> 8);
        };
        for (int y = 0; y < image.height; ++y) {
            // Rows are stepped by pitch, since a surface's rows may be longer than width * 4
            // bytes.
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < image.width; ++x) {
                const std::size_t pixel =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                    static_cast<std::size_t>(x);
                std::uint8_t* out = row + x * 4;
                // One channel is grey and two are grey with alpha, so the first is spread over
                // red, green and blue. Images without alpha become opaque.
                if (image.component <= 2) {
                    out[0] = out[1] = out[2] = channel(pixel, 0);
                    out[3] = image.component == 2 ? channel(pixel, 1) : 255;
                } else {
                    out[0] = channel(pixel, 0);
                    out[1] = channel(pixel, 1);
                    out[2] = channel(pixel, 2);
                    out[3] = image.component == 4 ? channel(pixel, 3) : 255;
                }
            }
        }
        SDL_UnlockSurface(surface);
        auto texture = std::make_shared<SurfaceTexture>(surface);
        m_Textures.emplace(source, texture);
        return texture;
    }

    // One part per run of triangles with the same texture; none when nothing is textured.
    void finishParts() {
        auto& parts = m_Mesh->parts;
        if (std::none_of(parts.begin(), parts.end(), [](const SubMesh& p) { return p.texture != nullptr; })) {
            parts.clear();
            return;
        }
        std::vector<SubMesh> merged;
        for (const SubMesh& part : parts) {
            // Both conditions are needed, as a part is one unbroken index range. Runs 0..5 and
            // 6..8 with the same texture become 0..8, while an untextured run after them stays a
            // part with a null texture.
            if (!merged.empty() && merged.back().texture == part.texture &&
                merged.back().firstIndex + merged.back().indexCount == part.firstIndex) {
                merged.back().indexCount += part.indexCount;
            } else {
                merged.push_back(part);
            }
        }
        parts = std::move(merged);
    }

    const tinygltf::Model& m_Model;
    std::shared_ptr<Mesh> m_Mesh;
    // Mesh and primitive being read, for error messages only.
    std::string m_Where;
    bool m_AllHadNormals = true;
    std::map<int, std::shared_ptr<const Texture>> m_Textures;
};

} // namespace

// Parsing and conversion have separate handlers, so problem can tell a file tinygltf rejects from
// one the Reader cannot use. It is written only on failure. The mesh is named after the file
// without its extension: tree.glb gives "tree".
std::shared_ptr<Mesh> GltfLoader::load(const std::filesystem::path& file, std::string& problem) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error;
    std::string warning;
    bool ok = false;
    try {
        ok = loader.LoadBinaryFromFile(&model, &error, &warning, file.string());
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok) {
        // Trailing newlines and spaces are cut so the message can stand on one line; if nothing is
        // left, a general reason takes its place.
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) {
            error.pop_back();
        }
        problem = error.empty() ? "not a glTF binary file" : error;
        return nullptr;
    }
    try {
        // The model is local to this call, which works because the Reader copies vertices and
        // pixels out of it.
        return Reader(model).read(file.stem().string());
    } catch (const Unusable& e) {
        problem = e.what();
    } catch (const std::exception& e) {
        problem = std::string("cannot be read: ") + e.what();
    }
    return nullptr;
}

} // namespace roadlet::engine
