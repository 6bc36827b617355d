/*
 * Keeps the scene's surface reachable through one static reference, which the latest Awake
 * overwrites, and sizes its canvas to the screen.
 */
#include "sandbox/sandbox_world.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace Sandbox {

namespace {

engine::Ref<SandboxWorld>& Instance() {
  static engine::Ref<SandboxWorld> instance;
  return instance;
}

}  // namespace

SandboxWorld* SandboxWorld::instance() { return Instance().Get(); }

void SandboxWorld::Awake() {
  Instance() = this;
  _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void SandboxWorld::OnDisable() { StopAllCoroutines(); }

const std::array<engine::Vector3, 4>& SandboxWorld::worldCorners() {
  // Without a rectangle the last corners are returned, which are all zero from the start.
  if (_rectTransform) _worldCorners = _rectTransform->GetWorldCorners();
  return _worldCorners;
}

void SandboxWorldCanvasAdapter::Awake() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const float height = kCanvasHeight;
  // A 1920 by 1080 screen gives 1920 * 10.8 / 1080 = 19.2 units of width.
  rect->SetSizeDelta({static_cast<float>(engine::Screen::Width()) * height / static_cast<float>(engine::Screen::Height()),
                      height});
}

}  // namespace Sandbox
