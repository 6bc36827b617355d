/*
 * Finds the renderer's world box through the MeshFilter on the same object, looked up anew on each
 * call.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
  if (!mesh) return Bounds(transform()->Position(), Vector3::Zero());
  return WorldBounds(mesh->bounds());
}

}  // namespace engine
