#pragma once
// glTF 2.0 binary files (.glb) read into one mesh: every primitive of every mesh the default scene
// reaches, with the transforms of the nodes on the way applied, mirrored in z into the engine's
// left-handed axes (the winding reversed with it). Positions, normals (made from the faces when the
// file has none), COLOR_0 times the material's base colour, TEXCOORD_0 and the base colour texture;
// indices of any size or none; triangle lists, strips and fans (points and lines are left out).
// Colours in the file are linear, as glTF has them, and come out as the engine's display colours.

#include "engine/Mesh.h"

#include <filesystem>
#include <memory>
#include <string>

namespace roadlet::engine {

class GltfLoader {
public:
    // Null when the file cannot be used, with the reason in `problem`.
    static std::shared_ptr<Mesh> load(const std::filesystem::path& file, std::string& problem);
};

} // namespace roadlet::engine
