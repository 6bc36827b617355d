#pragma once
// A triangle mesh in the object's space: vertices and three indices a triangle. Indices outside
// the vertices drop their triangle (logged).

#include <cstdint>
#include <vector>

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

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;
  Vector3 Center() const override { return {}; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int32_t> triangles_;
  std::unique_ptr<btTriangleMesh> mesh_;
  std::unique_ptr<btTriangleMesh> oldMesh_;
};

}  // namespace engine
