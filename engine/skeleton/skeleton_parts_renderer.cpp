/*
 * Builds its geometry through the source renderer's BuildMesh, then passes the resulting materials
 * to its own MeshRenderer and raises the event. The mesh is made on first use and destroyed with
 * the component.
 */
#include "engine/skeleton/skeleton_parts_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

void SkeletonPartsRenderer::OnDestroy() {
  if (mesh_) Object::DestroyImmediate(mesh_.Get());
}

MeshRenderer* SkeletonPartsRenderer::meshRenderer() const { return gameObject()->GetComponent<MeshRenderer>(); }

void SkeletonPartsRenderer::EnsureComponents() {
  SkeletonRenderer::AttachMesh(*gameObject(), mesh_, gameObject()->Name() + " Mesh");
}

void SkeletonPartsRenderer::RenderParts(SkeletonRenderer& source, int start, int end) {
  // AttachMesh creates mesh_ when it is null, so this must precede the dereference below.
  EnsureComponents();
  source.BuildMesh(start, end, *mesh_, materials_);
  if (MeshRenderer* r = meshRenderer()) r->SetSharedMaterials(materials_);
  OnMeshAndMaterialsUpdated.Invoke(*this);
}

void SkeletonPartsRenderer::ClearMesh() {
  if (mesh_) mesh_->Clear();
}

}  // namespace engine
