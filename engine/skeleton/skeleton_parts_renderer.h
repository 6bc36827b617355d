#pragma once
// Draws one range of a skeleton's draw order with a mesh of its own (MeshFilter and MeshRenderer
// on its object), for a SkeletonRenderSeparator. Raises OnMeshAndMaterialsUpdated after every
// rebuild, so code can add channels to the mesh.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer;
class SkeletonRenderer;

class SkeletonPartsRenderer : public Behaviour {
 public:
  // Frees the part's mesh.
  void OnDestroy() override;

  Mesh* mesh() const { return mesh_.Get(); }
  MeshRenderer* meshRenderer() const;
  // Rebuilds the mesh from draw-order slots [start, end) of `source`.
  void RenderParts(SkeletonRenderer& source, int start, int end);
  // No geometry.
  void ClearMesh();

  Event<SkeletonPartsRenderer&> OnMeshAndMaterialsUpdated;

  template <class V>
  void VisitFields(V&) {}

 private:
  void EnsureComponents();
  Ref<Mesh> mesh_;
  std::vector<Material*> materials_;
};

}  // namespace engine
