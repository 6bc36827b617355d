#include "engine/physics3d/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  Invalidate();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) {
  auto mesh = std::make_unique<btTriangleMesh>();
  const auto count = static_cast<int32_t>(vertices_.size());
  bool dropped = false;
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    int32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      dropped = true;
      continue;
    }
    auto at = [&](int32_t k) {
      const Vector3& v = vertices_[static_cast<size_t>(k)];
      return btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z);
    };
    mesh->addTriangle(at(a), at(b), at(c));
  }
  if (dropped) Log::Error("MeshCollider", "triangles with indices outside the vertices are left out");
  // Bullet's tree needs at least one triangle; an empty mesh gets no shape.
  if (mesh->getNumTriangles() == 0) {
    oldMesh_ = std::move(mesh_);
    return std::make_unique<btEmptyShape>();
  }
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), /*useQuantizedAabbCompression=*/true);
  // The old mesh must outlive the old shape, which the body still holds until it is replaced.
  oldMesh_ = std::move(mesh_);
  mesh_ = std::move(mesh);
  return shape;
}

}  // namespace engine
