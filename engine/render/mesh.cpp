/*
 * Stores geometry in parallel arrays and keeps two things in step with the positions: the bounds,
 * recalculated by each call that replaces positions, and the triangle lists, whose indices must
 * name existing vertices. The setters check indices, while SwapGeometry leaves that to its caller.
 * At least one submesh exists at all times, so vertices go in first, then the submesh count, then
 * the triangles.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Mesh";

}  // namespace

Mesh::Mesh(const Mesh& source)
    : Object(),
      vertices_(source.vertices_),
      uv_(source.uv_),
      extraUVs_(source.extraUVs_),
      colors_(source.colors_),
      normals_(source.normals_),
      subMeshes_(source.subMeshes_),
      bounds_(source.bounds_) {
  SetName(source.Name());
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  for (std::vector<int>& list : subMeshes_) {
    // VertexCount already gives the new count, as the vertices were moved in above. With 3
    // vertices left, a list 0 1 2 1 2 3 fails on index 3 and is emptied whole, its first triangle
    // included. Only the upper bound is tested, since SetTriangles refuses negative indices.
    bool fits = std::all_of(list.begin(), list.end(), [&](int i) { return i < VertexCount(); });
    if (!fits) {
      Log::Error(Tagged(kTag, "triangles name vertices that are gone; the submesh was emptied"));
      list.clear();
    }
  }
  RecalculateBounds();
}

bool Mesh::WriteVertices(std::span<const Vector3> vertices) {
  if (vertices.size() != vertices_.size()) {
    Log::Error(Tagged(kTag, "WriteVertices: the vertex count differs from the mesh's; use SetVertices"));
    return false;
  }
  std::copy(vertices.begin(), vertices.end(), vertices_.begin());
  RecalculateBounds();
  return true;
}

// Clamped to one, so asking for 0 or a negative count still leaves the first submesh.
void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<size_t>(std::max(count, 1))); }

std::vector<int> Mesh::Triangles() const {
  std::vector<int> all;
  for (const std::vector<int>& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  // The old lists go before the new one is checked, so a refused list leaves a single empty
  // submesh.
  subMeshes_.assign(1, {});
  SetTriangles(std::move(triangles), 0);
}

// Everything is checked before the store, so a refusal leaves the submesh's old list in place. An
// empty list passes and clears the submesh.
bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  ENGINE_FAIL_COND_V_MSG(subMesh < 0 || subMesh >= SubMeshCount(), false,
                         Tagged(kTag, "submesh " + std::to_string(subMesh) + " does not exist"));
  ENGINE_FAIL_COND_V_MSG(triangles.size() % 3 != 0, false, Tagged(kTag, "triangle indices come in threes"));
  bool valid =
      std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && i < VertexCount(); });
  ENGINE_FAIL_COND_V_MSG(!valid, false, Tagged(kTag, "a triangle names a vertex the mesh does not have"));
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
  return true;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
  return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Two independent running boxes (even and odd vertices), so neither waits on the other.
  Vector3 lo = vertices_.front(), hi = vertices_.front();
  // Vertex 0 seeds both boxes, so the loop can start at 1.
  Vector3 lo2 = lo, hi2 = hi;
  const size_t n = vertices_.size();
  size_t i = 1;
  // Takes vertices in pairs: with 5 vertices it covers 1-2 and 3-4; with 4 it covers 1-2 and
  // leaves vertex 3 to the check after the loop.
  for (; i + 1 < n; i += 2) {
    lo = Vector3::Min(lo, vertices_[i]);
    hi = Vector3::Max(hi, vertices_[i]);
    lo2 = Vector3::Min(lo2, vertices_[i + 1]);
    hi2 = Vector3::Max(hi2, vertices_[i + 1]);
  }
  if (i < n) {
    lo = Vector3::Min(lo, vertices_[i]);
    hi = Vector3::Max(hi, vertices_[i]);
  }
  bounds_.SetMinMax(Vector3::Min(lo, lo2), Vector3::Max(hi, hi2));
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3::Zero());
  for (const std::vector<int>& list : subMeshes_) {
    for (size_t t = 0; t + 2 < list.size(); t += 3) {
      const Vector3& a = vertices_[list[t]];
      // Left unnormalised on purpose of weight: the cross product is twice the face's area long,
      // so larger faces pull the shared normal more. Legs of 2 and 3 at a right angle add a length
      // of 6.
      Vector3 face = Vector3::Cross(vertices_[list[t + 1]] - a, vertices_[list[t + 2]] - a);
      for (int k = 0; k < 3; ++k) normals_[list[t + k]] += face;
    }
  }
  for (Vector3& n : normals_) n = n.Normalized();
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
  static const std::vector<Vector2> kNone;
  if (channel == 0) return uv_;
  if (channel < 0 || channel > 7) {
    Log::Error(Tagged(kTag, "no texture-coordinate channel " + std::to_string(channel)));
    return kNone;
  }
  // Channel 0 lives in uv_, so channels 1 to 7 sit at indices 0 to 6.
  return extraUVs_[static_cast<size_t>(channel - 1)];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
  if (channel == 0) {
    uv_ = std::move(uvs);
    return;
  }
  ENGINE_FAIL_COND_MSG(channel < 0 || channel > 7, kTag, "no texture-coordinate channel " + std::to_string(channel));
  extraUVs_[static_cast<size_t>(channel - 1)] = std::move(uvs);
}

const std::vector<int>& Mesh::SubMeshTriangles(int subMesh) const {
  static const std::vector<int> kNone;
  return subMesh < 0 || subMesh >= SubMeshCount() ? kNone : subMeshes_[static_cast<size_t>(subMesh)];
}

// The caller's vectors come back holding the previous geometry, so they need clearing before they
// are refilled. Normals and channels 1 to 7 take no part in the swap.
void Mesh::SwapGeometry(std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color>& colors,
                        std::vector<std::vector<int>>& subMeshes) {
  vertices_.swap(vertices);
  uv_.swap(uv);
  colors_.swap(colors);
  subMeshes_.swap(subMeshes);
  // An empty list from the caller would break the rule of at least one submesh.
  if (subMeshes_.empty()) subMeshes_.resize(1);
  RecalculateBounds();
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  // Each channel is emptied on its own, because the outer vector must keep its seven entries for
  // GetUVs and SetUVs to index.
  for (std::vector<Vector2>& channel : extraUVs_) channel.clear();
  colors_.clear();
  normals_.clear();
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
}

}  // namespace engine
