/*
 * Passes what happens to the whole bunch on to its sticks. Start caches the main slot's collider
 * and registers with the clipper manager, which takes the bunch's rectangle from GetRendererRect;
 * Cull and the two drag hooks then walk Sticks, skipping dead references. Popping balloons shorten
 * that list through RemoveStick.
 */
#include "scenes/p005_party/custom_action_after_drag_balloon.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void CustomActionAfterDragBalloon::Start() {
  _sandboxObject = gameObject()->GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxObject* bunch = _sandboxObject.Get();
  slot = bunch ? bunch->mainSlot() : nullptr;
  _collider = slot ? slot->eventCollider() : nullptr;
  if (Sandbox::RendererClipperManager* manager = Sandbox::RendererClipperManager::instance()) {
    manager->AddClipper(*this);
    _registered = true;
  }
}

void CustomActionAfterDragBalloon::OnDestroy() {
  // Start may have found no manager, so only a bunch that did register is taken off again.
  if (!_registered) return;
  if (Sandbox::RendererClipperManager* manager = Sandbox::RendererClipperManager::instance())
    manager->RemoveClipper(*this);
  _registered = false;
}

void CustomActionAfterDragBalloon::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                         Sandbox::SandboxBehaviour*) {
  for (const engine::Ref<HardStick>& stick : Sticks)
    if (HardStick* s = stick.Get()) s->BeginDrag = true;
}

void CustomActionAfterDragBalloon::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                       Sandbox::SandboxBehaviour*) {
  for (const engine::Ref<HardStick>& stick : Sticks)
    if (HardStick* s = stick.Get()) s->BeginDrag = false;
}

engine::Rect CustomActionAfterDragBalloon::GetRendererRect() {
  const engine::Collider2D* collider = _collider.Get();
  // Without a collider the rectangle is a default one; otherwise it is the lower corner plus the
  // size, so bounds from (1, 2) to (4, 6) give {1, 2, 3, 4}.
  if (collider == nullptr) return {};
  const engine::Bounds b = collider->bounds();
  const engine::Vector3 lo = b.Min(), size = b.Size();
  return {lo.x, lo.y, size.x, size.y};
}

void CustomActionAfterDragBalloon::Cull(const engine::Rect&, bool validRect) {
  for (const engine::Ref<HardStick>& stick : Sticks) {
    HardStick* s = stick.Get();
    if (s == nullptr) continue;
    if (validRect) {
      s->OnBecameVisible();
    } else {
      s->OnBecameInvisible();
    }
  }
}

// A null stick matches the references that are dead, so such a call just clears those out.
void CustomActionAfterDragBalloon::RemoveStick(const HardStick* stick) {
  std::erase_if(Sticks, [stick](const engine::Ref<HardStick>& s) { return s.Get() == stick; });
}
