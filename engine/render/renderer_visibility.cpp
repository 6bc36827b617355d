#include "engine/render/renderer_visibility.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

uint64_t checks = 0;

// The listeners alive, in the order they were made.
std::vector<IVisibilityListener*>& Listeners() {
  static std::vector<IVisibilityListener*> all;
  return all;
}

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

IVisibilityListener::IVisibilityListener() { Listeners().push_back(this); }

IVisibilityListener::IVisibilityListener(const IVisibilityListener&) { Listeners().push_back(this); }

IVisibilityListener::~IVisibilityListener() {
  std::vector<IVisibilityListener*>& all = Listeners();
  all.erase(std::find(all.begin(), all.end(), this));
}

uint64_t RendererVisibility::Checks() { return checks; }

void RendererVisibility::Update(Renderer& renderer, bool seen) {
  renderer.knownAt_ = checks;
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
  const uint64_t previous = checks++;
  if (Listeners().empty()) return;
  // The lists of the last check are reused, so that a frame allocates nothing; a check that a
  // listener's call starts meanwhile makes its own.
  static std::vector<Camera*> spareCameras;
  static std::vector<Renderer*> spareRenderers;
  std::vector<Camera*> cameras = std::exchange(spareCameras, {});
  std::vector<Renderer*> renderers = std::exchange(spareRenderers, {});
  cameras.clear();
  renderers.clear();
  // The cameras that could see anything, in any order: it only matters whether one does.
  for (Camera* camera : Camera::Living())
    if (camera->IsAlive() && camera->Enabled() && camera->gameObject()->ActiveInHierarchy() &&
        !camera->gameObject()->IsTemplate())
      cameras.push_back(camera);
  // No listener is called while the renderers are gathered, so the listeners cannot change here.
  for (IVisibilityListener* listener : Listeners()) {
    const auto* component = dynamic_cast<const Component*>(listener);
    if (component == nullptr || !component->IsAlive()) continue;
    const GameObject* go = component->gameObject();
    if (go == nullptr || go->IsTemplate() || !go->scene().IsValid()) continue;
    go->GetComponents(renderers);
  }
  for (Renderer* r : renderers) {
    if (!r->IsAlive() || r->knownAt_ == checks) continue;  // one listener of several on its object
    // A renderer that went unchecked since it was made takes what it would have been found last
    // time, without telling anyone: its object has only now gained a listener.
    const bool seen = SeenBy(*r, cameras);
    if (r->knownAt_ != previous && r->madeAt_ != previous) r->visible_ = seen;
    Update(*r, seen);
  }
  spareCameras = std::move(cameras);
  spareRenderers = std::move(renderers);
}

bool RendererVisibility::SeenNow(const Renderer& renderer) {
  if (renderer.knownAt_ == checks || renderer.madeAt_ == checks) return renderer.visible_;
  return SeenBy(renderer, Camera::AllCameras());
}

}  // namespace engine
