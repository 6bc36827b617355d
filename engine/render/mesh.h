#pragma once
// Geometry for mesh renderers: vertices with texture coordinates, colours and normals, and
// triangles in one list per submesh (one material slot each).

#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh : public Object {
 public:
  Mesh() = default;
  // A copy of the source's geometry and name.
  Mesh(const Mesh& source);

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Setting fewer vertices than the triangles name drops those triangles' lists (logged).
  void SetVertices(std::vector<Vector3> vertices);
  // Rewrites the positions in place, for geometry that moves every frame: no allocation, the
  // triangles stay, the bounds are recalculated. Refused (logged, false) when the count differs.
  bool WriteVertices(std::span<const Vector3> vertices);
  const std::vector<Vector2>& UV() const { return uv_; }
  void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  // Texture-coordinate channels 0 to 7; channel 0 is UV. An unset channel reads as empty; an
  // index outside 0 to 7 is logged and ignored.
  const std::vector<Vector2>& GetUVs(int channel) const;
  void SetUVs(int channel, std::vector<Vector2> uvs);
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // More submeshes start empty; fewer drop the last ones.
  void SetSubMeshCount(int count);
  // All triangles of every submesh, in submesh order.
  std::vector<int> Triangles() const;
  // The triangles of the first submesh, which becomes the only one.
  void SetTriangles(std::vector<int> triangles);
  // A list of vertex indices, three per triangle; refused (logged) when its length is not a
  // multiple of three, an index names no vertex, or the submesh does not exist.
  bool SetTriangles(std::vector<int> triangles, int subMesh);
  std::vector<int> GetTriangles(int subMesh) const;
  // The triangles of a submesh without a copy; empty for a submesh that does not exist.
  const std::vector<int>& SubMeshTriangles(int subMesh) const;
  // Swaps whole geometry in (positions, UV, colours, one triangle list per submesh) and gives the
  // old buffers back, so code that rebuilds a mesh every frame reuses its memory. The caller
  // guarantees the triangles name existing vertices; the bounds are recalculated.
  void SwapGeometry(std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color>& colors,
                    std::vector<std::vector<int>>& subMeshes);

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Per-vertex normals averaged from the faces around each vertex.
  void RecalculateNormals();
  // No geometry left.
  void Clear();

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<Vector2>> extraUVs_ = std::vector<std::vector<Vector2>>(7);
  std::vector<Color> colors_;
  std::vector<Vector3> normals_;
  std::vector<std::vector<int>> subMeshes_ = std::vector<std::vector<int>>(1);
  Bounds bounds_;
};

}  // namespace engine
