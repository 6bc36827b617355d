/*
 * Writes a mesh as JSON with flat number lists and reads it back. Decoding runs in two stages: the
 * whole document is first checked and unpacked into local vectors, and only then is a Mesh created
 * and filled, so a refused document leaves no asset behind. Names, positions, channel 0 UVs,
 * colours and submeshes make the trip; normals and the other UV channels are not written.
 */
#include "engine/render/mesh_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "MeshFile";

// The stride is the number of values per element, so 7 numbers fail for positions (stride 3) and 6
// give two of them. An empty list passes. On false, `out` may be partly filled.
bool Numbers(const nlohmann::json& list, size_t stride, std::vector<float>& out) {
  if (!list.is_array() || list.size() % stride != 0) return false;
  out.reserve(list.size());
  for (const nlohmann::json& v : list) {
    if (!v.is_number()) return false;
    out.push_back(v.get<float>());
  }
  return true;
}

}  // namespace

std::string MeshFile::Encode(const Mesh& mesh) {
  nlohmann::json vertices = nlohmann::json::array(), uv = nlohmann::json::array(),
                 subMeshes = nlohmann::json::array();
  // Inserting a braced list at the end appends its numbers one by one, which gives the flat x, y,
  // z, x, y, z layout that Decode expects.
  for (const Vector3& v : mesh.Vertices()) vertices.insert(vertices.end(), {v.x, v.y, v.z});
  for (const Vector2& t : mesh.UV()) uv.insert(uv.end(), {t.x, t.y});
  // Empty submeshes are written too, so the later ones keep their index and with it their material
  // slot.
  for (int i = 0; i < mesh.SubMeshCount(); ++i) subMeshes.push_back(mesh.SubMeshTriangles(i));
  nlohmann::json doc = {{"name", mesh.Name()}, {"vertices", vertices}, {"uv", uv}, {"subMeshes", subMeshes}};
  if (!mesh.Colors().empty()) {
    nlohmann::json colors = nlohmann::json::array();
    for (const Color& c : mesh.Colors()) colors.insert(colors.end(), {c.r, c.g, c.b, c.a});
    doc["colors"] = colors;
  }
  return doc.dump() + "\n";
}

Mesh* MeshFile::Decode(std::string_view bytes, std::string_view path) {
  const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  std::vector<float> xyz, uv, rgba;
  // is_object comes first because value() throws on anything else. The defaults decide what may be
  // missing: a null default fails the array test, so vertices and subMeshes are required, while uv
  // and colors fall back to an empty list and pass.
  const bool shaped = doc.is_object() && Numbers(doc.value("vertices", nlohmann::json()), 3, xyz) &&
                      Numbers(doc.value("uv", nlohmann::json::array()), 2, uv) &&
                      Numbers(doc.value("colors", nlohmann::json::array()), 4, rgba) &&
                      doc.value("subMeshes", nlohmann::json()).is_array();
  ENGINE_FAIL_COND_V_MSG(!shaped, nullptr, kTag, "'" + std::string(path) + "' is not a mesh document");
  const size_t count = xyz.size() / 3;
  // Either no UVs or exactly one per vertex: 4 vertices need 8 numbers here, and the colours below
  // need 16.
  ENGINE_FAIL_COND_V_MSG(!uv.empty() && uv.size() / 2 != count, nullptr, kTag,
                         "'" + std::string(path) + "' has not one UV per vertex");
  ENGINE_FAIL_COND_V_MSG(!rgba.empty() && rgba.size() / 4 != count, nullptr, kTag,
                         "'" + std::string(path) + "' has not one colour per vertex");
  std::vector<std::vector<int>> lists;
  for (const nlohmann::json& list : doc["subMeshes"]) {
    std::vector<float> indices;
    ENGINE_FAIL_COND_V_MSG(!Numbers(list, 3, indices), nullptr, kTag,
                           "'" + std::string(path) + "' has a submesh that is not whole triangles");
    std::vector<int>& out = lists.emplace_back();
    for (float f : indices) {
      const int i = static_cast<int>(f);
      // Indices arrive as floats, so this also refuses fractions: 2.5 becomes 2, which no longer
      // equals 2.5, while 2.0 passes as 2.
      ENGINE_FAIL_COND_V_MSG(static_cast<float>(i) != f || i < 0 || static_cast<size_t>(i) >= count, nullptr, kTag,
                             "'" + std::string(path) + "' has a triangle naming no vertex");
      out.push_back(i);
    }
  }
  std::vector<Vector3> vertices(count);
  for (size_t i = 0; i < count; ++i) vertices[i] = Vector3(xyz[i * 3], xyz[i * 3 + 1], xyz[i * 3 + 2]);
  std::vector<Vector2> uvs(uv.size() / 2);
  for (size_t i = 0; i < uvs.size(); ++i) uvs[i] = Vector2(uv[i * 2], uv[i * 2 + 1]);
  auto* mesh = AssetStore::Create<Mesh>();
  const nlohmann::json name = doc.value("name", nlohmann::json());
  mesh->SetName(name.is_string() ? name.get<std::string>() : std::string());
  // Vertices and the submesh count must be set before the triangles, because SetTriangles refuses
  // indices and submeshes that the mesh does not have yet.
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uvs));
  std::vector<Color> colors(rgba.size() / 4);
  for (size_t i = 0; i < colors.size(); ++i) colors[i] = Color(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]);
  mesh->SetColors(std::move(colors));
  // A document with an empty subMeshes list still gives a mesh with one empty submesh.
  mesh->SetSubMeshCount(static_cast<int>(std::max<size_t>(lists.size(), 1)));
  for (size_t i = 0; i < lists.size(); ++i) mesh->SetTriangles(std::move(lists[i]), static_cast<int>(i));
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace engine
