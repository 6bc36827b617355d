/*
 * Turns indexed triangles into a Bullet shape and finds the texture coordinate at a point on them.
 * Sync in the base class calls MakeShape after a mesh or scale change, and two mesh members keep
 * the triangle data alive across the swap of shapes. TextureCoordAt works from the stored vertices
 * and not from the Bullet shape.
 */
#include "engine/physics3d/mesh_collider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

// Defined here because the header only declares btTriangleMesh, and deleting it needs the full
// type.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // The texture coordinates stay as they were; if their count no longer matches the vertices,
  // TextureCoordAt returns none.
  Invalidate();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) {
  auto mesh = std::make_unique<btTriangleMesh>();
  const auto count = static_cast<int32_t>(vertices_.size());
  bool dropped = false;
  // One or two leftover indices at the end form no triangle and are passed over.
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
    // An empty shape is still a non-null one, so OnEnable does not return early on it.
    return std::make_unique<btEmptyShape>();
  }
  // The shape points into the mesh without copying it, so mesh_ has to own it for as long as the
  // shape lives.
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), /*useQuantizedAabbCompression=*/true);
  // The old mesh must outlive the old shape, which the body still holds until it is replaced.
  oldMesh_ = std::move(mesh_);
  mesh_ = std::move(mesh);
  return shape;
}

std::optional<Vector2> MeshCollider::TextureCoordAt(const Vector3& worldPoint) const {
  if (uv_.size() != vertices_.size() || vertices_.empty()) return std::nullopt;
  const Matrix4x4 toWorld = transform()->LocalToWorldMatrix();
  const auto count = static_cast<int32_t>(vertices_.size());
  std::optional<Vector2> best;
  float bestDistance = 0.0f;
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const int32_t ia = triangles_[i], ib = triangles_[i + 1], ic = triangles_[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
    const Vector3 a = toWorld.MultiplyPoint3x4(vertices_[static_cast<size_t>(ia)]);
    const Vector3 b = toWorld.MultiplyPoint3x4(vertices_[static_cast<size_t>(ib)]);
    const Vector3 c = toWorld.MultiplyPoint3x4(vertices_[static_cast<size_t>(ic)]);
    const Vector3 ab = b - a, ac = c - a, ap = worldPoint - a;
    const float d00 = Vector3::Dot(ab, ab), d01 = Vector3::Dot(ab, ac), d11 = Vector3::Dot(ac, ac);
    const float d20 = Vector3::Dot(ap, ab), d21 = Vector3::Dot(ap, ac);
    const float denominator = d00 * d11 - d01 * d01;
    // Zero means the corners lie on one line, which gives no weights to divide out.
    if (denominator == 0.0f) continue;
    // Barycentric weights of the point's projection on the triangle's plane, clamped into it.
    float v = (d11 * d20 - d01 * d21) / denominator, w = (d00 * d21 - d01 * d20) / denominator;
    v = std::clamp(v, 0.0f, 1.0f);
    // Limited by what v leaves, so u is never negative: v = 0.8 and w = 0.5 become 0.8 and 0.2,
    // with u = 0.
    w = std::clamp(w, 0.0f, 1.0f - v);
    const float u = 1.0f - v - w;
    const Vector3 on = a * u + b * v + c * w;
    const float distance = (on - worldPoint).SqrMagnitude();
    // On equal distances, as on a shared edge, the earlier triangle wins.
    if (best && distance >= bestDistance) continue;
    bestDistance = distance;
    const Vector2 ta = uv_[static_cast<size_t>(ia)], tb = uv_[static_cast<size_t>(ib)], tc = uv_[static_cast<size_t>(ic)];
    best = ta * u + tb * v + tc * w;
  }
  return best;
}

}  // namespace engine
