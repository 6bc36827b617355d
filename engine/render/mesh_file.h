#pragma once
// Meshes as content assets: a JSON document with the mesh's name, its vertices (x, y, z per
// vertex), its UVs (u, v per vertex) and one triangle list per submesh.
//
//   {"name": "cloth phase 1", "vertices": [x, y, z, ...], "uv": [u, v, ...],
//    "subMeshes": [[0, 1, 9, ...], [...]]}

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Mesh;

class MeshFile {
 public:
  static std::string Encode(const Mesh& mesh);
  // A new mesh (an asset of its own) from the document; none, logged with `path`, when it is not a
  // mesh document, its lists are not whole vertices, or a triangle names a vertex it lacks.
  static Mesh* Decode(std::string_view bytes, std::string_view path);
};

}  // namespace engine
