/*
 * Turns pointer input into a drag of `dragTarget`, polled once a frame. Update records a press on
 * the component's own collider, starts the drag on a later frame while the button is held, moves
 * the target step by step and hands the button-up to Release. BeginDrag caches the position, scale
 * and rotation before it changes them, and Release and RunBackEffect rely on that cache to undo
 * the drag. The pair `m_isDown` and `m_isDragging` carries the state between frames; handlers and
 * messages run synchronously inside these steps.
 */
#include "panels/toolkit/sprite_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input.h"
#include "panels/toolkit/input_tool.h"

namespace {

constexpr float kBeginScaleTime = 0.25f;
constexpr float kBeginRotateTime = 0.4f;
constexpr float kReleaseTime = 0.25f;
// The follow factor starts at 0.3 and grows by 0.01 per drag step, so it reaches 1 after about 70
// frames, whatever their length.
constexpr float kDampStart = 0.3f;
constexpr float kDampStep = 0.01f;
// The overlap tests accept colliders with z from -100 to 100.
constexpr float kTriggerDepth = 100.0f;

// A null root gives an empty list, so callers can loop over the result without a check.
std::vector<engine::SpriteRenderer*> SpritesUnder(engine::Transform* root) {
  return root ? root->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)
              : std::vector<engine::SpriteRenderer*>{};
}

}  // namespace

// The world vector from the trigger point to the target's origin: added to the place where the
// trigger should land, it gives the target's position. It is zero when either transform is
// missing.
engine::Vector3 SpriteDrag::orginToTriggerOffset() const {
  engine::Transform* target = dragTarget.Get();
  engine::Transform* trigger = triggerPos.Get();
  if (!target || !trigger) return engine::Vector3::Zero();
  return target->Position() - trigger->Position();
}

// Switching dragging off also drops a press or drag in progress, without Release: no end event is
// raised and the lifted pose and sorting stay as they are.
void SpriteDrag::SetCanDrag(bool value) {
  m_canDrag = value;
  if (!value) m_isDown = m_isDragging = false;
}

// The three defaults are the pose recorded in Start, not the one cached at the last drag. Position
// is in world space, rotation and scale are local.
void SpriteDrag::SetDefaultPosition() {
  if (engine::Transform* t = dragTarget.Get()) t->SetPosition(m_defaultPosition);
}
void SpriteDrag::SetDefaultRotation() {
  if (engine::Transform* t = dragTarget.Get()) t->SetLocalEulerAngles(m_defaultRotation);
}
void SpriteDrag::SetDefaultScale() {
  if (engine::Transform* t = dragTarget.Get()) t->SetLocalScale(m_defaultScale);
}

// Empty entries are skipped, because calling an empty std::function throws.
void SpriteDrag::Raise(const std::vector<Action>& actions) {
  // A handler may add handlers: the ones there now are called.
  const std::vector<Action> now = actions;
  for (const Action& a : now)
    if (a) a(*this);
}

void SpriteDrag::Start() {
  // The order matters: the trigger falls back to the drag target, which must have its own fallback
  // first.
  if (!dragTarget) dragTarget = transform();
  if (!triggerPos) triggerPos = dragTarget;
  if (!rayCastCamera) rayCastCamera = engine::Camera::main();
  engine::Transform* target = dragTarget.Get();
  m_defaultPosition = target->Position();
  m_defaultScale = target->LocalScale();
  m_defaultRotation = target->LocalEulerAngles();
  std::vector<engine::SpriteRenderer*> sprites = SpritesUnder(target);
  // Only the first sprite's layer is remembered, and all sprites get that one layer back after a
  // drag. Without an explicit drag layer the sprites are moved to this same layer.
  if (!sprites.empty()) m_sortLayerName = sprites.front()->SortingLayerName();
  if (dragSortLayerName.empty()) dragSortLayerName = m_sortLayerName;
}

void SpriteDrag::OnEnable() { m_isDown = m_isDragging = false; }
void SpriteDrag::OnDisable() { m_isDown = m_isDragging = false; }

void SpriteDrag::OnApplicationFocus(bool focused) {
  // The button-up may never arrive once the focus is gone, so a running drag is ended here as if
  // the finger had been lifted.
  if (!focused && m_canDrag && m_isDragging) Release();
}

// `depth` is the z that WorldToScreenPoint gave for the target, which keeps the result in the
// target's plane. Without a camera the raw screen coordinates come back with z 0.
engine::Vector3 SpriteDrag::PointerWorld(float depth) const {
  const engine::Vector3 mouse = engine::Input::MousePosition();
  engine::Camera* camera = rayCastCamera.Get();
  return camera ? camera->ScreenToWorldPoint(engine::Vector3(mouse.x, mouse.y, depth)) : engine::Vector3(mouse.x, mouse.y, 0);
}

void SpriteDrag::Update() {
  if (engine::Input::TouchCount() > 1) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    // A press that starts on the UI is ignored as a whole: `m_isDown` stays false, so the held
    // frames that follow do nothing either.
    if (m_isDown || InputTool::isOnUI || (dragCheckUGUI && InputTool::CheckMouseOnUI())) return;
    engine::Camera* camera = rayCastCamera.Get();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({world.x, world.y}, dragRayCastMask)) {
      // Only a collider on this very object starts a drag, not one on a child or on a separate
      // `dragTarget`.
      if (hit->gameObject() == gameObject()) {
        m_isDown = true;
        m_downTime = engine::Time::RealtimeSinceStartup();
        m_mousePressPosition = engine::Input::MousePosition();
        break;
      }
      // With `dragIgnoreTop` set, only the first collider found counts, so another object ahead of
      // this one blocks the press; otherwise the whole list is searched.
      if (dragIgnoreTop) break;
    }
    // The frame of the press never drags; BeginDrag runs at the earliest in the next frame, and
    // only if the button is still held.
    return;
  }
  if (!m_isDown) return;
  if (engine::Input::GetMouseButton(0)) {
    // BeginDrag may refuse, so the flag is read again before the first step. After a refusal
    // `m_isDown` stays set and the attempt is repeated on each held frame.
    if (!m_isDragging) BeginDrag();
    if (m_isDragging) DragStep();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    Release();
  }
}

void SpriteDrag::BeginDrag() {
  engine::Transform* target = dragTarget.Get();
  if (!Enabled() || !m_isDown || !target) return;
  if (DragValidCheckEvent && !DragValidCheckEvent()) {
    m_canDrag = false;
    return;
  }
  // Handlers here still see the target unlifted and unscaled; those of `OnBeginDragAction` see it
  // lifted and re-sorted.
  Raise(OnPrevBeginDragAction);
  m_dragMoveDamp = kDampStart;
  m_isDragging = true;
  m_canDrag = true;
  // Running tweens are stopped before the pose is cached, as they would otherwise go on changing
  // the target during the drag.
  engine::Tweens::KillTarget(target);
  m_cachePosition = target->Position();
  m_cacheScale = target->LocalScale();
  m_cacheRotation = target->LocalEulerAngles();
  // The factor multiplies the cached scale: a scale of 2 with a factor of 1.2 grows to 2.4.
  if (dragChangeScale != 1.0f) engine::DOScale(target, m_cacheScale * dragChangeScale, kBeginScaleTime);
  if (dragChangeRotate != 0.0f)
    engine::DOLocalRotate(target, m_cacheRotation + engine::Vector3(0, 0, dragChangeRotate), kBeginRotateTime);
  engine::Vector3 lifted = target->Position();
  lifted.z += dragOffsetZ;
  target->SetPosition(lifted);
  // The cached position was read before the lift, so going back to it also undoes `dragOffsetZ`.
  m_currentPosition = m_cachePosition;
  m_dragOffset = engine::Vector3::Zero();
  for (engine::SpriteRenderer* r : SpritesUnder(target)) {
    r->SetSortingLayerName(dragSortLayerName);
    // Orders are shifted, not replaced, so the sprites keep their order among themselves: 2 and 5
    // with a change of 100 become 102 and 105, and the release subtracts the 100 again.
    r->SetSortingOrder(r->SortingOrder() + dragChangeOrder);
  }
  if (engine::Camera* camera = rayCastCamera.Get()) m_screenPosition = camera->WorldToScreenPoint(target->Position());
  // Needs the screen depth computed just above, after the lift. The offset keeps the grabbed spot
  // under the finger instead of pulling the target's origin to it.
  if (!isDragOriginPoint) m_dragOffset = target->Position() - PointerWorld(m_screenPosition.z);
  Raise(OnBeginDragAction);
}

void SpriteDrag::DragStep() {
  engine::Transform* target = dragTarget.Get();
  if (!Enabled() || !m_isDragging || !target) return;
  if (m_dragMoveDamp < 1.0f) m_dragMoveDamp += kDampStep;
  if (engine::Camera* camera = rayCastCamera.Get()) m_screenPosition = camera->WorldToScreenPoint(target->Position());
  engine::Vector3 goal = PointerWorld(m_screenPosition.z);
  goal += isDragOriginPoint ? engine::Vector3(dragOffset.x, dragOffset.y, 0) : m_dragOffset;
  m_currentPosition = goal;
  // Moves a fraction of the remaining way, not of the whole way. With the goal 10 units off, the
  // first step uses 0.31 and covers 3.1, the second 0.32 of the remaining 6.9, about 2.2.
  target->SetPosition(engine::Vector3::Lerp(target->Position(), goal, std::clamp(m_dragMoveDamp, 0.0f, 1.0f)));
  // No enter or leave state is kept: the hover message goes out again on each step with a hit, and
  // the hover-out message, to this object alone, on each step without one.
  if (sendHoverEvent) {
    std::vector<engine::Collider2D*> found = TriggerTest();
    if (!found.empty()) {
      SendToFound(onHoverMethodName, found);
    } else {
      engine::SendMessage(gameObject(), onHoverOutMethodName, {}, engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  Raise(OnDragAction);
}

std::vector<engine::Collider2D*> SpriteDrag::TriggerTest() const {
  engine::Transform* at = triggerPos.Get();
  if (!at) return {};
  const engine::Vector3 p = at->Position();
  switch (triggerType) {
    case TriggerType::Point:
      return engine::Physics2D::OverlapPointAll({p.x, p.y}, dropRayCastMask, -kTriggerDepth, kTriggerDepth);
    case TriggerType::Circle:
      return engine::Physics2D::OverlapCircleAll({p.x, p.y}, triggerRadius, dropRayCastMask, -kTriggerDepth,
                                                 kTriggerDepth);
    case TriggerType::Range: {
      // The corners under the trigger's position and rotation, at unit scale.
      const engine::Quaternion rotation = at->Rotation();
      // `triggerRange` holds half extents: 0.5 by 0.5 without rotation spans 1 by 1 unit around
      // the trigger.
      const engine::Vector3 a = p + rotation * engine::Vector3(-triggerRange.x, triggerRange.y, 0);
      const engine::Vector3 b = p + rotation * engine::Vector3(triggerRange.x, -triggerRange.y, 0);
      return engine::Physics2D::OverlapAreaAll({a.x, a.y}, {b.x, b.y}, dropRayCastMask, -kTriggerDepth,
                                               kTriggerDepth);
    }
  }
  // Reached only when `triggerType` holds a value outside its three enumerators.
  return {};
}

// The argument differs by receiver: a found object gets the dragged game object, while the dragged
// object gets the whole vector of colliders, even when only the first was notified.
void SpriteDrag::SendToFound(const std::string& method, const std::vector<engine::Collider2D*>& found) {
  for (engine::Collider2D* c : found) {
    if (c->gameObject() != gameObject())
      engine::SendMessage(c->gameObject(), method, std::any(gameObject()), engine::SendMessageOptions::DontRequireReceiver);
    if (dropIgnoreBottom) break;
  }
  engine::SendMessage(gameObject(), method, std::any(found), engine::SendMessageOptions::DontRequireReceiver);
}

void SpriteDrag::Release() {
  // Cleared before the checks, so a press that never became a drag also ends here, without events.
  m_isDown = false;
  if (!Enabled() || !m_isDragging) return;
  m_isDragging = false;
  engine::Transform* target = dragTarget.Get();
  if (target) {
    // The lift tweens may still run after a short drag and would work against the ones that
    // restore scale and rotation.
    engine::Tweens::KillTarget(target);
    if (dragChangeScale != 0.0f) engine::DOScale(target, m_cacheScale, kReleaseTime);
    if (dragChangeRotate != 0.0f) engine::DOLocalRotate(target, m_cacheRotation, kReleaseTime);
  }
  if (releaseAutoBack) {
    RunBackEffect();
  } else if (target) {
    // Only the lift is taken back; x and y stay where the target was dropped.
    engine::Vector3 p = target->Position();
    p.z -= dragOffsetZ;
    target->SetPosition(p);
    for (engine::SpriteRenderer* r : SpritesUnder(target)) {
      r->SetSortingLayerName(m_sortLayerName);
      r->SetSortingOrder(r->SortingOrder() - dragChangeOrder);
    }
  }
  if (sendHoverEvent) {
    std::vector<engine::Collider2D*> found = TriggerTest();
    if (!found.empty()) SendToFound(onDropMethodName, found);
  }
  Raise(OnEndDragAction);
}

void SpriteDrag::RestoreSorting(engine::Transform* root) {
  for (engine::SpriteRenderer* r : SpritesUnder(root)) {
    r->SetSortingLayerName(m_sortLayerName);
    r->SetSortingOrder(r->SortingOrder() - dragChangeOrder);
  }
}

void SpriteDrag::RunBackEffect() {
  Raise(OnTweenStartAction);
  engine::Transform* target = dragTarget.Get();
  if (!target) return;
  // The tween callbacks run later, when the component may be gone, so they hold a Ref and look it
  // up again instead of capturing `this`.
  engine::Ref<SpriteDrag> self(this);
  auto backAgain = [self] {
    if (SpriteDrag* drag = self.Get()) {
      drag->SetEnabled(true);
      drag->m_canDrag = true;
    }
  };
  // Of these effects, only those that end in a tween raise `OnTweenBackAction`; the immediate ones
  // and Destroy return without it.
  switch (backEffect) {
    case DragBackEffect::None:
    case DragBackEffect::Immediately:
      RestoreSorting(transform());
      target->SetPosition(m_cachePosition);
      target->SetLocalEulerAngles(m_cacheRotation);
      target->SetLocalScale(m_cacheScale);
      return;
    case DragBackEffect::TweenPosition: {
      // Disabled for the time of the tween so that no new press can catch the target on its way;
      // `backAgain` enables it again.
      SetEnabled(false);
      m_canDrag = false;
      engine::DOLocalRotate(target, m_cacheRotation, backDuring).SetEase(tweenEase);
      engine::DOScale(target, m_cacheScale, backDuring).SetEase(tweenEase);
      // The move keeps the lifted z, and the completion sets the full cached position. With a
      // cached z of 0 and a lift of -1 the target travels at z -1 and drops to 0 on arrival, when
      // the sorting is restored too.
      const engine::Vector3 to(m_cachePosition.x, m_cachePosition.y, target->Position().z);
      engine::DOMove(target, to, backDuring).SetEase(tweenEase).OnComplete([self, backAgain] {
        backAgain();
        SpriteDrag* drag = self.Get();
        if (!drag) return;
        if (engine::Transform* t = drag->dragTarget.Get()) t->SetPosition(drag->m_cachePosition);
        drag->RestoreSorting(drag->transform());
        drag->Raise(drag->OnTweenBackAction);
      });
      return;
    }
    case DragBackEffect::TweenScale:
      SetEnabled(false);
      m_canDrag = false;
      RestoreSorting(transform());
      target->SetPosition(m_cachePosition);
      // The target jumps home at scale zero and grows back there, so no movement is seen.
      target->SetLocalScale(engine::Vector3::Zero());
      target->SetLocalEulerAngles(m_cacheRotation);
      engine::DOScale(target, m_cacheScale, backDuring).SetEase(tweenEase).OnComplete([self, backAgain] {
        backAgain();
        if (SpriteDrag* drag = self.Get()) drag->Raise(drag->OnTweenBackAction);
      });
      return;
    case DragBackEffect::ScaleDestroy:
      // `backAgain` is not used for the destroying effects: the component stays disabled.
      SetEnabled(false);
      m_canDrag = false;
      engine::DOScale(target, engine::Vector3::Zero(), backDuring).SetEase(tweenEase).OnComplete([self] {
        SpriteDrag* drag = self.Get();
        if (!drag) return;
        if (engine::Transform* t = drag->dragTarget.Get()) engine::Object::Destroy(t->gameObject());
        drag->Raise(drag->OnTweenBackAction);
      });
      return;
    case DragBackEffect::FadeOutDestroy: {
      SetEnabled(false);
      m_canDrag = false;
      auto* group = target->gameObject()->AddComponent<engine::CanvasGroup>();
      engine::Ref<engine::CanvasGroup> fading(group);
      // The tween works on a colour, so the group's alpha is carried in `a` and the other channels
      // are ignored. Both accessors check the group, which may vanish before the fade ends.
      engine::DOFade([fading] { return engine::Color(1, 1, 1, fading ? fading->alpha : 0.0f); },
                     [fading](const engine::Color& c) {
                       if (engine::CanvasGroup* g = fading.Get()) g->alpha = c.a;
                     },
                     0.0f, backDuring)
          .SetEase(tweenEase)
          .OnComplete([self] {
            SpriteDrag* drag = self.Get();
            if (!drag) return;
            if (engine::Transform* t = drag->dragTarget.Get()) engine::Object::Destroy(t->gameObject());
            drag->Raise(drag->OnTweenBackAction);
          });
      return;
    }
    case DragBackEffect::Destroy:
      engine::Object::Destroy(target->gameObject());
      return;
  }
}
