/*
 * Encodes a rectangle as two triangles sharing the diagonal from corner 0 to 2; UVs pair with
 * vertices by index, so both lists keep one order.
 */
#include "tools/quad_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"

std::string EncodedQuad(const std::string& name, float width, float height) {
  engine::Mesh mesh;
  mesh.SetName(name);
  const float hw = width / 2, hh = height / 2;
  mesh.SetVertices({{-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}});
  mesh.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh.SetTriangles({0, 1, 2, 2, 3, 0});
  return engine::MeshFile::Encode(mesh);
}
