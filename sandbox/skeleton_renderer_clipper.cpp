/*
 * Switches a skeleton renderer between visible and invisible on the clipping manager's word. Start
 * fetches the renderers before it registers with the manager, so Cull finds them set, and
 * OnDestroy takes the clipper out again.
 */
#include "sandbox/skeleton_renderer_clipper.h"

#include "engine/math/bounds.h"
#include "sandbox/renderer_clipper_manager.h"

namespace Sandbox {

engine::Rect SkeletonRendererClipper::GetRendererRect() {
  engine::MeshRenderer* mr = _mr.Get();
  // Without a mesh renderer the object counts as a point at its own position.
  if (mr == nullptr) return engine::Rect(transform()->Position().x, transform()->Position().y, 0.0f, 0.0f);
  const engine::Bounds b = mr->bounds();
  // Extents are half sizes: centre 5 with extent 2 gives a left edge of 3 and a width of 4.
  return engine::Rect(b.center.x - b.extents.x, b.center.y - b.extents.y, b.extents.x * 2.0f, b.extents.y * 2.0f);
}

void SkeletonRendererClipper::Cull(const engine::Rect&, bool valid) {
  engine::SkeletonRenderer* renderer = _skeletonRenderer.Get();
  if (renderer == nullptr) return;
  // Set here and not in Start, so the renderer keeps its own invisible mode until the manager has
  // made a first decision.
  if (_isFirstCull) {
    _isFirstCull = false;
    renderer->updateWhenInvisible = engine::SkeletonUpdateMode::Nothing;
  }
  if (valid)
    renderer->OnBecameVisible();
  else
    renderer->OnBecameInvisible();
}

void SkeletonRendererClipper::Start() {
  _skeletonRenderer = GetComponent<engine::SkeletonRenderer>();
  _mr = GetComponent<engine::MeshRenderer>();
  if (RendererClipperManager* manager = RendererClipperManager::instance()) manager->AddClipper(*this);
}

void SkeletonRendererClipper::OnDestroy() {
  if (RendererClipperManager* manager = RendererClipperManager::instance()) manager->RemoveClipper(*this);
}

}  // namespace Sandbox
