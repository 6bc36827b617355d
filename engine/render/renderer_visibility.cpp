#include "engine/render/renderer_visibility.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

bool TakesLayer(const Camera& camera, const GameObject& go) {
  const int layer = go.Layer();
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(camera.CullingMask()) >> layer) & 1u);
}

// The orthographic camera's view as a box around its position, unbounded in depth.
bool InView(const Camera& camera, const Bounds& box) {
  if (!camera.Orthographic()) return true;
  const Vector3 at = camera.transform()->Position();
  const float halfHeight = camera.OrthographicSize();
  const float halfWidth = halfHeight * camera.Aspect();
  const Vector3 lo = box.Min(), hi = box.Max();
  return hi.x >= at.x - halfWidth && lo.x <= at.x + halfWidth && hi.y >= at.y - halfHeight &&
         lo.y <= at.y + halfHeight;
}

}  // namespace

bool RendererVisibility::SeenBy(const Renderer& renderer, const std::vector<Camera*>& cameras) {
  const GameObject* go = renderer.gameObject();
  if (go == nullptr || !go->ActiveInHierarchy() || !renderer.Enabled()) return false;
  const Bounds box = renderer.bounds();
  for (const Camera* camera : cameras) {
    if (camera == nullptr || !camera->Enabled() || !camera->gameObject()->ActiveInHierarchy()) continue;
    if (TakesLayer(*camera, *go) && InView(*camera, box)) return true;
  }
  return false;
}

void RendererVisibility::Update(Renderer& renderer, bool seen) {
  if (renderer.visible_ == seen) return;
  renderer.visible_ = seen;
  GameObject* go = renderer.gameObject();
  if (go == nullptr) return;
  for (IVisibilityListener* listener : go->GetComponents<IVisibilityListener>()) {
    if (seen) {
      listener->OnBecameVisible();
    } else {
      listener->OnBecameInvisible();
    }
  }
}

void RendererVisibility::Check() {
  const std::vector<Camera*> cameras = Camera::AllCameras();
  for (Renderer* r : Object::FindObjectsOfType<Renderer>(true)) Update(*r, SeenBy(*r, cameras));
}

}  // namespace engine
