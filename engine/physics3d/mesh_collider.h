#pragma once
// A triangle mesh in the object's space: vertices and three indices a triangle. Indices outside
// the vertices drop their triangle (logged).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics3d/collider.h"

class btTriangleMesh;

namespace engine {

class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int32_t>& triangles() const { return triangles_; }
  // Texture coordinates, one per vertex, for the texture coordinate of ray hits.
  void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  const std::vector<Vector2>& uv() const { return uv_; }
  // A mesh collider is concave (its triangles as they are) unless set convex.
  bool convex() const { return convex_; }
  void SetConvex(bool convex) { convex_ = convex; }
  // The texture coordinate at a world point on the mesh: barycentric over the triangle that holds
  // the point (the nearest to it). None without texture coordinates for every vertex.
  std::optional<Vector2> TextureCoordAt(const Vector3& worldPoint) const;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;
  Vector3 Center() const override { return {}; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int32_t> triangles_;
  std::vector<Vector2> uv_;
  bool convex_ = false;
  std::unique_ptr<btTriangleMesh> mesh_;
  std::unique_ptr<btTriangleMesh> oldMesh_;
};

}  // namespace engine
