/*
 * Turns the wand's movement into a drive for its soft string. The drag hooks switch the drive on
 * and off, and Update feeds the string from the difference between the stored and the current
 * local position. Separately, the object registers itself as a clipper, reports the string's
 * bounds and passes visibility changes on to the string.
 */
#include "scenes/p006_pet_room/custum_action_after_drag_cat_teaser.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_object.h"

void CustumActionAfterDragCatTeaser::Start() {
  _sandboxObject = gameObject()->GetComponent<Sandbox::SandboxObject>();
  if (Sandbox::RendererClipperManager* manager = Sandbox::RendererClipperManager::instance()) {
    manager->AddClipper(*this);
    // Remembered so that OnDestroy removes only a clipper that was really added, as no manager may
    // exist at this point.
    _registered = true;
  }
}

void CustumActionAfterDragCatTeaser::OnDestroy() {
  if (!_registered) return;
  if (Sandbox::RendererClipperManager* manager = Sandbox::RendererClipperManager::instance())
    manager->RemoveClipper(*this);
  _registered = false;
}

void CustumActionAfterDragCatTeaser::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                           Sandbox::SandboxBehaviour*) {
  // Taken afresh at each drag, or the first frame would count all movement since the last drag as
  // one jolt.
  _curPos = transform()->LocalPosition();
  _curveEnable = true;
}

void CustumActionAfterDragCatTeaser::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                         Sandbox::SandboxBehaviour*) {
  _curveEnable = false;
  if (SoftStick* string = softStickObj.Get()) string->velocityAtBottomPoint = engine::Vector3::Zero();
}

// The drive is the frame's displacement reversed, in local units per frame: the string's settings
// were tuned for that, not for a speed per second.
void CustumActionAfterDragCatTeaser::Update() {
  SoftStick* string = softStickObj.Get();
  if (string == nullptr) return;
  if (!_curveEnable) {
    string->velocityAtBottomPoint = engine::Vector3::Zero();
    return;
  }
  const engine::Vector3 now = transform()->LocalPosition();
  // Old minus new: a wand moving from x 3 to x 5 drives the string with -2, so it trails behind.
  string->velocityAtBottomPoint = _curPos - now;
  _curPos = now;
}

engine::Rect CustumActionAfterDragCatTeaser::GetRendererRect() {
  const SoftStick* string = softStickObj.Get();
  const engine::MeshRenderer* renderer = string ? string->meshRenderer.Get() : nullptr;
  // Without a string or renderer the rectangle is empty.
  if (renderer == nullptr) return {};
  const engine::Bounds b = renderer->bounds();
  // Centre and half sizes become a corner and full sizes: centre (4, 1) with extents (1, 2) gives
  // {3, -1, 2, 4}.
  return {b.center.x - b.extents.x, b.center.y - b.extents.y, 2 * b.extents.x, 2 * b.extents.y};
}

void CustumActionAfterDragCatTeaser::Cull(const engine::Rect&, bool valid) {
  SoftStick* string = softStickObj.Get();
  if (string == nullptr) return;
  if (valid) {
    string->OnBecameVisible();
  } else {
    string->OnBecameInvisible();
  }
}
