/*
 * Builds a paused, endless up-and-down tween of a transform's local height, and ends the floating
 * by pausing that tween and returning a separate move to the rest height.
 */
#include "scenes/shared/hover_loop.h"

#include "engine/core/ref.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

engine::Tween HoverLoop::Make(engine::Transform* part, float endY, float seconds, const AnimationCurve& curve) {
  if (part == nullptr) return {};
  engine::Ref<engine::Transform> ref(part);
  // The callbacks hold a Ref, not the raw pointer, because the loop can outlive the part; then
  // reads give 0 and writes do nothing.
  engine::Tween loop = engine::Tweens::To<float>(
      [ref] { return ref ? ref->LocalPosition().y : 0.0f; },
      [ref](const float& y) {
        if (engine::Transform* t = ref.Get()) {
          engine::Vector3 p = t->LocalPosition();
          p.y = y;
          t->SetLocalPosition(p);
        }
      },
      endY, seconds);
  loop.SetEase(curve.AsEase()).SetLoops(-1, engine::LoopType::Yoyo).SetAutoKill(false);
  loop.Pause();
  return loop;
}

engine::Tween HoverLoop::Settle(engine::Tween& loop, engine::Transform* part, float restY, float seconds) {
  // Pausing comes first so that two tweens never write the same height.
  loop.Pause();
  if (part == nullptr) return {};
  return engine::DOLocalMoveY(part, restY, seconds);
}
