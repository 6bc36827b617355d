#pragma once
// A skeleton that stops animating and meshing while it lies far outside the view: the clipping
// manager tells it when it crosses the border, and it switches its skeleton renderer between
// visible and invisible.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "sandbox/i_renderer_clipper.h"

namespace Sandbox {

class SkeletonRendererClipper : public engine::Behaviour, public IRendererClipper {
 public:
  template <class V>
  void VisitFields(V&) {}

  // The mesh renderer's world box in x and y.
  engine::Rect GetRendererRect() override;
  // The first call makes the renderer do nothing while invisible.
  void Cull(const engine::Rect& clipRect, bool valid) override;

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::SkeletonRenderer> _skeletonRenderer;
  engine::Ref<engine::MeshRenderer> _mr;
  bool _isFirstCull = true;
};

}  // namespace Sandbox
