// Models loaded by resource path from glTF binary files: node transforms, the mirror into the
// engine's axes and its winding, colours, indices of every size, strips and fans, textures, and the
// files that cannot be used.

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Resources.h"
#include "support/TempDir.h"

#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace roadlet::engine {
namespace {

using roadlet::testing::expectNear;

// The cross product is left at full length, twice the triangle's area, so callers normalise it for
// a direction or halve its magnitude for an area. Corners are read through the index list, so the
// sign follows the winding the loader wrote: corners (0,0,0), (1,0,0), (1,1,0) in that order give
// (0,0,1), and with the last two swapped (0,0,-1).
Vector3 faceNormal(const Mesh& mesh, std::size_t triangle) {
    const Vector3 a = mesh.vertices[mesh.indices[3 * triangle]].position;
    const Vector3 b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
    return Vector3::cross(b - a, c - a);
}

// A glTF binary file put together by hand: the JSON as text and one binary buffer, to which
// `add` appends data (4-byte aligned) as a buffer view and returns its index.
class Glb {
public:
    // T has to be a plain value type, since its bytes are copied as they lie in memory. The index
    // returned is the view's place in the JSON from `views`, so the order of the calls fixes the
    // numbers that accessors must use.
    template <typename T>
    int add(const std::vector<T>& values) {
        // Padding goes in before the new data and belongs to no view: after six index bytes at
        // offset 144 the buffer ends at 150, and a further view would start at 152.
        while (m_Bin.size() % 4 != 0) {
            m_Bin.push_back('\0');
        }
        const std::size_t offset = m_Bin.size();
        m_Bin.resize(offset + values.size() * sizeof(T));
        std::memcpy(m_Bin.data() + offset, values.data(), values.size() * sizeof(T));
        m_Views.push_back({offset, values.size() * sizeof(T)});
        return static_cast<int>(m_Views.size()) - 1;
    }
    // Changes the length the JSON claims and leaves the bytes and the other views' offsets alone,
    // which is how a test gets a view that reaches past the buffer.
    void setLength(int view, std::size_t length) { m_Views[static_cast<std::size_t>(view)].second = length; }
    // The view gets the exact byte count, without padding, as an embedded picture needs.
    void addBytes(const std::string& bytes) { add(std::vector<char>(bytes.begin(), bytes.end())); }
    // Lists the views added so far, so it has to be called after the last `add` and any
    // `setLength`.
    std::string views() const {
        std::string s = "[";
        for (std::size_t i = 0; i < m_Views.size(); ++i) {
            s += (i > 0 ? ", " : "") + std::string(R"({"buffer": 0, "byteOffset": )") +
                 std::to_string(m_Views[i].first) + R"(, "byteLength": )" +
                 std::to_string(m_Views[i].second) + "}";
        }
        return s + "]";
    }
    // Takes the length from `padded`, the same bytes `file` writes, so the declared buffer and the
    // binary chunk agree in size.
    std::string buffers() const { return R"([{"byteLength": )" + std::to_string(padded().size()) + "}]"; }
    // The whole file around the given JSON.
    std::string file(std::string json) const {
        // Chunks in a glTF binary file have lengths that are multiples of four. The JSON is filled
        // up with spaces, which a parser skips, and the binary chunk with zeros.
        while (json.size() % 4 != 0) {
            json += ' ';
        }
        const std::string bin = padded();
        std::string out;
        // Writes the lowest byte first whatever the host's own order, as the format requires: 12
        // becomes 0c 00 00 00.
        auto u32 = [&out](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                out += static_cast<char>((v >> (8 * i)) & 0xff);
            }
        };
        out += "glTF";
        u32(2);
        // The total counts the 12-byte header and an 8-byte length and type before each of the two
        // chunks. For 400 bytes of JSON and 156 of binary data it is 12 + 8 + 400 + 8 + 156 = 584.
        u32(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        u32(static_cast<std::uint32_t>(json.size()));
        out += "JSON";
        out += json;
        u32(static_cast<std::uint32_t>(bin.size()));
        // The length is given because the chunk type includes the zero byte; built from the bare
        // literal, the string would stop after three characters and shift everything behind it.
        out += std::string("BIN\0", 4);
        out += bin;
        return out;
    }

private:
    // Pads a copy, so the const callers leave `m_Bin` as it is and get the same size however often
    // they ask.
    std::string padded() const {
        std::string bin = m_Bin;
        while (bin.size() % 4 != 0) {
            bin += '\0';
        }
        return bin;
    }
    std::string m_Bin;
    // Byte offset and claimed length of each view; the length may be untrue after `setLength`.
    std::vector<std::pair<std::size_t, std::size_t>> m_Views;
};

// A unit square in glTF's x-y plane facing +z (counter-clockwise seen from there), in one
// primitive, its vertices in the order the mode wants.
struct Square {
    // Any value other than "triangles" and "strip" is written as a fan.
    std::string mode = "triangles";   // or "strip", "fan"
    std::string indexType = "ushort"; // or "ubyte", "uint", "none"
    bool normals = true;
    // The scene's root is node 0, so a hierarchy has to start there, with the other nodes reached
    // as its children.
    std::string nodes = R"([{"mesh": 0}])";
    std::string material = R"({"pbrMetallicRoughness": {"baseColorFactor": [0.5, 1, 1, 0.5]}})";
    // Instead of the mode's own order of the corners.
    std::vector<unsigned> order = {};
    // What the file claims of its positions, when not the truth.
    int positionCount = 4;
    // Zero keeps the true length of 48 bytes, four corners of three floats.
    std::size_t positionViewLength = 0;

    std::string file() const {
        Glb glb;
        // Corners (0,0), (1,0), (1,1), (0,1); strips and fans take them in their own order.
        std::vector<float> corners;
        // Has an effect on the file only when there are indices; with "none" the corners are drawn
        // in the order they are stored.
        std::vector<unsigned> sequence = order;
        int gltfMode = 4;
        if (mode == "triangles") {
            corners = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
            if (sequence.empty()) {
                sequence = {0, 1, 2, 0, 2, 3};
            }
        } else if (mode == "strip") {
            // The last two corners change places here because a strip flips every second triangle:
            // 0, 1, 2 and then 1, 3, 2 both run counter-clockwise and together cover the square.
            corners = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
            sequence = sequence.empty() ? std::vector<unsigned>{0, 1, 2, 3} : sequence;
            gltfMode = 5;
        } else {
            corners = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
            sequence = sequence.empty() ? std::vector<unsigned>{0, 1, 2, 3} : sequence;
            gltfMode = 6;
        }
        glb.add(corners);
        // Done on view 0 by number, which holds because the corners are the first data added.
        if (positionViewLength > 0) {
            glb.setLength(0, positionViewLength);
        }
        // Normals are stored even when the attribute is left out below, so that colours, texture
        // coordinates and indices keep views 2, 3 and 4.
        glb.add(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
        // Linear colours: 55 of 255 is 0.5 on the display.
        glb.add(
            std::vector<unsigned char>{255, 55, 0, 255, 255, 55, 0, 255, 255, 55, 0, 255, 255, 55, 0, 255});
        glb.add(std::vector<float>{0, 1, 1, 1, 1, 0, 0, 0});
        // Stays 0 for "none", and then the fifth accessor and the primitive's "indices" are both
        // left out.
        int indexComponent = 0;
        if (indexType == "ubyte") {
            glb.add(std::vector<unsigned char>(sequence.begin(), sequence.end()));
            indexComponent = 5121;
        } else if (indexType == "ushort") {
            glb.add(std::vector<unsigned short>(sequence.begin(), sequence.end()));
            indexComponent = 5123;
        } else if (indexType == "uint") {
            glb.add(std::vector<unsigned>(sequence.begin(), sequence.end()));
            indexComponent = 5125;
        }
        // Accessor n reads view n. Only the count of the positions can be made untrue; at 400 it
        // asks for 400 * 12 = 4800 bytes of a 48-byte view.
        std::string accessors = R"([{"bufferView": 0, "componentType": 5126, "count": )" +
                                std::to_string(positionCount) +
                                R"(, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC3"},
                {"bufferView": 2, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
                {"bufferView": 3, "componentType": 5126, "count": 4, "type": "VEC2"})";
        if (indexComponent != 0) {
            accessors += R"(, {"bufferView": 4, "componentType": )" + std::to_string(indexComponent) +
                         R"(, "count": )" + std::to_string(sequence.size()) + R"(, "type": "SCALAR"})";
        }
        accessors += "]";
        std::string attributes = R"({"POSITION": 0, "COLOR_0": 2, "TEXCOORD_0": 3)";
        attributes += normals ? R"(, "NORMAL": 1})" : "}";
        const std::string indices = indexComponent != 0 ? R"(, "indices": 4)" : "";
        // The JSON is put together after the last `add`, so the views and the buffer length it
        // quotes are final.
        return glb.file(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": )" +
                        nodes + R"(, "meshes": [{"primitives": [{"attributes": )" + attributes + indices +
                        R"(, "material": 0, "mode": )" + std::to_string(gltfMode) + "}]}], \"materials\": [" +
                        material + "], \"accessors\": " + accessors + ", \"bufferViews\": " + glb.views() +
                        ", \"buffers\": " + glb.buffers() + "}");
    }
};

// Points the resource root at a temporary folder, so each test writes its own .glb files and loads
// them by the same kind of path as shipped models.
class MeshFile : public ::testing::Test {
protected:
    // The cache is emptied because meshes are kept by path: names such as "Mesh/Square0" are used
    // by more than one test, and a stale entry would hide the new file.
    void SetUp() override {
        std::filesystem::create_directories(dir / "Mesh");
        Resources::clearCache();
        Resources::setRoot(dir.path());
    }
    // Puts the shared root back and drops the meshes of this test, since both outlive the fixture
    // and would reach whatever test runs next.
    void TearDown() override {
        Resources::clearCache();
        Resources::setRoot(resolveAssetFolder());
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before a test loads it. The name is given without its extension, as in the load path.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "Mesh" / (name + ".glb"), std::ios::binary) << bytes;
    }
    roadlet::testing::TempDir dir;
};

TEST_F(MeshFile, NodeTransformsApplyBeforeTheMirrorIntoTheEnginesAxesAndTheFrontStaysTheFront) {
    struct Case {
        const char* name;
        std::string nodes;
        // Where the file's corner (1, 0, 0) ends up, and which way the square faces, in engine axes.
        Vector3 corner;
        // In engine axes z is negated, so the untransformed square, facing +z in the file, has to
        // face -z. In the turned case corner (1,0,0) is doubled to (2,0,0), turned to (0,0,-2),
        // moved to (10,0,3) and mirrored to (10,0,-3).
        Vector3 facing;
    };
    const Case cases[] = {
        {"no transform", R"([{"mesh": 0}])", {1, 0, 0}, {0, 0, -1}},
        // Turned a quarter round y (its front to +x), doubled and moved, through a parent.
        {"turned, scaled and moved",
         R"([{"translation": [10, 0, 5], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
             {"scale": [2, 2, 2], "mesh": 0}])",
         {10, 0, -3},
         {1, 0, 0}},
        {"a matrix",
         R"([{"matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1], "mesh": 0}])",
         {4, 4, -5},
         {0, 0, -1}},
        // Mirrored in the file already: its front is its back, and the two mirrors cancel.
        {"mirrored in z", R"([{"scale": [1, 1, -1], "mesh": 0}])", {1, 0, 0}, {0, 0, 1}},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const bool normals : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (normals ? " with normals" : " without normals"));
            Square square;
            square.nodes = c.nodes;
            square.normals = normals;
            // A new name for each combination, because loading the same path again would give back
            // the cached mesh.
            const std::string name = "Square" + std::to_string(n++);
            write(name, square.file());
            const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/" + name);
            ASSERT_NE(mesh, nullptr);
            ASSERT_EQ(mesh->vertices.size(), 4u);
            ASSERT_EQ(mesh->triangleCount(), 2u);
            // Vertex 1 is still the file's second corner, so the loader has to turn the winding
            // round in the indices and leave the vertices in their order.
            expectNear(mesh->vertices[1].position, c.corner, 1e-5f);
            for (std::size_t t = 0; t < 2; ++t) {
                // Normalised because the length grows with the node's scale: doubled, the square's
                // cross products are 4 long.
                expectNear(faceNormal(*mesh, t).normalized(), c.facing, 1e-5f);
            }
            for (const MeshVertex& v : mesh->vertices) {
                // Compared without normalising, so the loader must deliver unit normals even under
                // a scale of 2. Where the file has none, they must come from the faces.
                expectNear(v.normal, c.facing, 1e-5f);
            }
            EXPECT_EQ(mesh->shading, normals ? Mesh::Shading::Smooth : Mesh::Shading::Flat);
            // Rebuilt from the loaded vertices, since the minimum and maximum in the file are in
            // the mesh's own space. The turned square, for example, spans (10,0,-5) to (10,2,-3).
            Bounds bounds;
            for (const MeshVertex& v : mesh->vertices) {
                bounds.encapsulate(v.position);
            }
            expectNear(mesh->bounds().min, bounds.min, 1e-6f);
            expectNear(mesh->bounds().max, bounds.max, 1e-6f);
        }
    }
}

TEST_F(MeshFile, IndicesOfEverySizeOrNoneAndStripsAndFansGiveTheSameSquare) {
    struct Case {
        const char* mode;
        const char* indexType;
    };
    const Case cases[] = {
        {"triangles", "none"}, {"triangles", "ubyte"}, {"triangles", "ushort"}, {"triangles", "uint"},
        {"strip", "none"},     {"strip", "ushort"},    {"fan", "none"},         {"fan", "ubyte"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.indexType);
        Square square;
        square.mode = c.mode;
        square.indexType = c.indexType;
        const std::string name = "Square" + std::to_string(n++);
        write(name, square.file());
        const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/" + name);
        ASSERT_NE(mesh, nullptr);
        const std::size_t triangles =
            std::string(c.mode) == "triangles" && std::string(c.indexType) == "none" ? 1 : 2;
        // Four corners and no indices as a triangle list: one triangle, the fourth corner left over.
        ASSERT_EQ(mesh->triangleCount(), triangles);
        float area = 0.0f;
        for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
            const Vector3 normal = faceNormal(*mesh, t);
            // Half the cross product's length is the area, 0.5 for each half of the square. A
            // collapsed triangle would add nothing, so the sum shows that the expected triangles
            // really cover their share.
            area += 0.5f * normal.magnitude();
            expectNear(normal.normalized(), {0, 0, -1}, 1e-5f);
        }
        EXPECT_NEAR(area, 0.5f * static_cast<float>(triangles), 1e-5f);
        // Holds for the single triangle as well, as its corners (0,0), (1,0) and (1,1) already
        // span the whole square.
        expectNear(mesh->bounds().min, {0, 0, 0}, 1e-6f);
        expectNear(mesh->bounds().max, {1, 1, 0}, 1e-6f);
    }
}

TEST_F(MeshFile, VertexColoursAreMultipliedByTheBaseColourAndShownAsDisplayColours) {
    struct Case {
        const char* name;
        std::string material;
        // The factor is applied to linear values before the conversion for display: red 1 * 0.5 =
        // 0.5 becomes 0.7354, where multiplying afterwards would give 0.5. Alpha is not converted,
        // so it stays 0.5.
        Color expected;
    };
    const Case cases[] = {
        {"no factor", R"({})", {1.0f, 0.5f, 0.0f, 1.0f}},
        // Linear 0.5 is 0.735 on the display.
        {"half red, half alpha",
         R"({"pbrMetallicRoughness": {"baseColorFactor": [0.5, 1, 1, 0.5]}})",
         {0.7354f, 0.5f, 0.0f, 0.5f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Square square;
        square.material = c.material;
        const std::string name = "Colour" + std::to_string(n++);
        write(name, square.file());
        const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/" + name);
        ASSERT_NE(mesh, nullptr);
        for (const MeshVertex& v : mesh->vertices) {
            // The tolerance has to allow for the 8-bit source: 55 / 255 is 0.2157 linear and comes
            // out near 0.5018, not exactly 0.5.
            EXPECT_NEAR(v.color.r, c.expected.r, 2e-3f);
            EXPECT_NEAR(v.color.g, c.expected.g, 2e-3f);
            EXPECT_NEAR(v.color.b, c.expected.b, 2e-3f);
            EXPECT_NEAR(v.color.a, c.expected.a, 2e-3f);
        }
        // Texture coordinates as in the file (their origin is the picture's top left, as ours).
        EXPECT_EQ(mesh->vertices[0].uv, Vector2(0, 1));
        EXPECT_EQ(mesh->vertices[2].uv, Vector2(1, 0));
        // Parts exist for the sake of textures, so a mesh without a texture has an empty list.
        EXPECT_TRUE(mesh->parts.empty());
    }
}

TEST_F(MeshFile, ABaseColourTextureComesAsATexturedPart) {
    // Read straight from the shipped asset folder, because the resource root points at the
    // temporary one during this test.
    std::ifstream png(resolveAssetFolder() / "128x128.png", std::ios::binary);
    const std::string picture((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(picture.empty());
    Glb glb;
    // Two separate triangles in one view, 3 * 12 = 36 bytes each, which is why the third accessor
    // starts at byte 36.
    glb.add(std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0, 2, 0, 0, 3, 0, 0, 3, 1, 0});
    glb.add(std::vector<float>{0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0});
    glb.addBytes(picture);
    // There is no "scene" entry and no index accessor, so the loader has to find the two nodes
    // through the list of scenes and number the corners itself.
    const std::string json =
        R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}], "nodes": [{"mesh": 0}, {"mesh": 1}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0}]},
                   {"primitives": [{"attributes": {"POSITION": 2}, "material": 1}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}, {}],
        "textures": [{"source": 0}], "images": [{"bufferView": 2, "mimeType": "image/png"}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                      {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3", "min": [2, 0, 0], "max": [3, 1, 0]}],
        "bufferViews": )" +
        glb.views() + R"(, "buffers": )" + glb.buffers() + "}";
    write("Sign", glb.file(json));
    const std::shared_ptr<const Mesh> mesh = Resources::loadMesh("Mesh/Sign");
    ASSERT_NE(mesh, nullptr);
    // Once one material has a texture, the untextured triangles need a part too: indices 0 to 2 go
    // with the picture and 3 to 5 with a null texture.
    ASSERT_EQ(mesh->parts.size(), 2u);
    EXPECT_EQ(mesh->parts[0].firstIndex, 0u);
    EXPECT_EQ(mesh->parts[0].indexCount, 3u);
    ASSERT_NE(mesh->parts[0].texture, nullptr);
    EXPECT_EQ(mesh->parts[0].texture->width(), 128);
    EXPECT_EQ(mesh->parts[0].texture->height(), 128);
    EXPECT_EQ(mesh->parts[1].firstIndex, 3u);
    EXPECT_EQ(mesh->parts[1].indexCount, 3u);
    EXPECT_EQ(mesh->parts[1].texture, nullptr);
    EXPECT_EQ(mesh->vertices[1].uv, Vector2(1, 1));
    // Each mesh at its own node; the second took its positions from the middle of the shared view.
    expectNear(mesh->bounds().max, {3, 1, 0}, 1e-6f);
}

TEST_F(MeshFile, IsLoadedOnceAndShared) {
    write("Square", Square{}.file());
    const std::shared_ptr<const Mesh> first = Resources::loadMesh("Mesh/Square");
    ASSERT_NE(first, nullptr);
    // The pointers are compared, not the contents, so a second load that built an equal mesh would
    // fail.
    EXPECT_EQ(Resources::loadMesh("Mesh/Square"), first);
    EXPECT_EQ(first->name, "Mesh/Square");
    Resources::clearCache();
    // `first` still owns the old mesh, so its address cannot be used again and a different pointer
    // proves a new load.
    EXPECT_NE(Resources::loadMesh("Mesh/Square"), first);
}

TEST_F(MeshFile, AFileThatCannotBeUsedLogsItsPathAndReasonOnceAndGivesNull) {
    const std::string good = Square{}.file();
    struct Case {
        const char* name;
        std::string bytes;
        // A fragment the logged line must contain, so each file has to fail for its own cause and
        // not for some earlier one.
        const char* reason;
    };
    // The first three break the container itself. The others are well-formed files with one false
    // claim each, made through a field of `Square`: 4800 bytes claimed of a 156-byte buffer, or a
    // node list that leaves the mesh unused.
    std::vector<Case> cases = {
        {"not glTF", "{\"anchors\": []}", "glTF"},
        {"truncated", good.substr(0, good.size() / 2), "glTF"},
        {"only a header", good.substr(0, 12), "glTF"},
        {"an accessor outside its buffer", Square{.positionCount = 400}.file(), "outside its buffer"},
        {"no triangles", Square{.nodes = R"([{}])"}.file(), "no triangles"},
        {"a view outside the buffer", Square{.positionViewLength = 4800}.file(), "outside its buffer"},
        {"a missing node", Square{.nodes = R"([{"children": [7]}])"}.file(), "node 7"},
        {"an index past the vertices", Square{.indexType = "ushort", .order = {0, 1, 2, 0, 2, 9}}.file(),
         "index 9 past its 4 vertices"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "Bad" + std::to_string(n++);
        write(name, c.bytes);
        // Made anew for each case, so the count of lines below starts from nothing.
        LogCapture log;
        EXPECT_EQ(Resources::loadMesh("Mesh/" + name), nullptr);
        // The second call must give null again without another line, which means that the failure
        // is remembered by path and a model asked for every frame does not flood the log.
        EXPECT_EQ(Resources::loadMesh("Mesh/" + name), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.contains("Mesh/" + name)) << log.lines()[0].text;
        EXPECT_TRUE(log.contains(c.reason)) << log.lines()[0].text;
    }
}

TEST_F(MeshFile, AMissingFileLogsItsPathOnceAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(Resources::loadMesh("Mesh/Nowhere"), nullptr);
    EXPECT_EQ(Resources::loadMesh("Mesh/Nowhere"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Mesh/Nowhere"));
    // The full path with its extension must be logged too, so that a reader can see which folder
    // was searched.
    EXPECT_TRUE(log.contains((dir / "Mesh" / "Nowhere.glb").string()));
}

// The crate the art tools ship (tools/art/models.py): five stacked boxes (base, body, band, body, lid;
// the bodies without the faces the next box covers), standing on the ground a metre on a side, each
// face turned out and in its part's colour.
TEST(ShippedMesh, TheTestCrateLoadsWithItsCountsBoundsAndColours) {
    // There is no fixture here, so the test sets the cache and the root itself and does not depend
    // on what ran before.
    Resources::clearCache();
    Resources::setRoot(resolveAssetFolder());
    const std::shared_ptr<const Mesh> crate = Resources::loadMesh("Mesh/test_crate");
    ASSERT_NE(crate, nullptr);
    // 52 triangles are 26 faces of two, and four corners for each face make 104 vertices. Corners
    // are not shared between faces, which lets each face keep its own normal.
    EXPECT_EQ(crate->vertices.size(), 104u);
    ASSERT_EQ(crate->triangleCount(), 52u);
    EXPECT_TRUE(crate->parts.empty());
    expectNear(crate->bounds().min, {-0.5f, 0.0f, -0.5f}, 1e-6f);
    expectNear(crate->bounds().max, {0.5f, 1.0f, 0.5f}, 1e-6f);
    struct Part {
        std::size_t triangles;
        Color color;
        float middleHeight;
    };
    const Color wood = Color::hex(0xc08a4a);
    const Color boards = Color::hex(0x7a4f2a);
    // Listed from the ground up in the order of the triangles in the file; the counts add up to 12
    // + 8 + 12 + 8 + 12 = 52. The bodies have 8 because their tops and bottoms are left out.
    const Part parts[] = {
        {12, boards, 0.05f}, {8, wood, 0.27f},    {12, Color::hex(0x8e9bb3), 0.5f},
        {8, wood, 0.73f},    {12, boards, 0.95f},
    };
    // The first triangle of the current part, moved on by each part's count; a wrong count would
    // set later triangles against the wrong colour and centre.
    std::size_t first = 0;
    for (const Part& part : parts) {
        SCOPED_TRACE(part.middleHeight);
        const Vector3 centre{0, part.middleHeight, 0};
        for (std::size_t t = first; t < first + part.triangles; ++t) {
            const Vector3 n = faceNormal(*crate, t);
            Vector3 middle;
            for (std::size_t k = 0; k < 3; ++k) {
                const MeshVertex& v = crate->vertices[crate->indices[3 * t + k]];
                // The winding and the stored normal must agree, or a face would be lit from the
                // side opposite to the one it is drawn on.
                EXPECT_GT(Vector3::dot(n, v.normal), 0.0f);
                // One step of an 8-bit channel is allowed, for the rounding on the way from
                // display colour to linear and back.
                EXPECT_NEAR(v.color.r, part.color.r, 1.0f / 255);
                EXPECT_NEAR(v.color.g, part.color.g, 1.0f / 255);
                EXPECT_NEAR(v.color.b, part.color.b, 1.0f / 255);
                EXPECT_EQ(v.color.a, 1.0f);
                // Adding a third of each corner gives the triangle's centre, and relies on
                // `middle` starting at zero.
                middle += v.position / 3.0f;
            }
            // A face of a box points outwards when its normal leads away from the box's centre.
            // For the lid's top at height 1, the centre at 0.95 leaves 0.05 upwards, so a normal
            // pointing up gives a positive product.
            EXPECT_GT(Vector3::dot(n, middle - centre), 0.0f);
        }
        first += part.triangles;
    }
    Resources::clearCache();
}

} // namespace
} // namespace roadlet::engine
