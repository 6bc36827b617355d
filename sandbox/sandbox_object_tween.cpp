/*
 * Builds tweens for an object's transform and hands them back to the caller. Move and scale are
 * generic Vector2 tweens that read and write through the object's accessors, while rotation, punch
 * and blendable move go to engine shortcuts on the transform, with 2D input widened to 3D. The
 * constant-speed move is the plain move with a duration worked out from distance and speed.
 */
#include "sandbox/sandbox_object_tween.h"

#include "engine/core/ref.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"

namespace Sandbox {

namespace {

using engine::Vector2;

engine::Tween Target(engine::Tween tween, SandboxObject* obj) {
  tween.SetTarget(engine::TweenTarget::Of(obj->transform()));
  return tween;
}

}  // namespace

engine::Tween SandboxObjectTween::DoLocalMove(SandboxObject* obj, Vector2 endValue, float duration) {
  engine::Ref<SandboxObject> ref(obj);
  // Both closures run after this call has returned, so they capture ref by value; a capture by
  // reference would dangle.
  return Target(engine::Tweens::To<Vector2>([ref] { return ref->localPosition(); },
                                            [ref](const Vector2& v) { ref->SetLocalPosition(v); }, endValue,
                                            duration),
                obj);
}

float SandboxObjectTween::ConstantMoveDuration(const SandboxObject* obj, Vector2 endValue, float minDuration,
                                               float velocity) {
  const Vector2 from = obj->TransformPoint(obj->localPosition());
  const Vector2 to = obj->TransformPoint(endValue);
  const float d = (from - to).Magnitude() / velocity;
  // A distance of 6 at velocity 3 gives 2 s; a minimum of 2.5 stretches it to 2.5 s, a minimum of
  // 0 leaves 2 s.
  return minDuration > 0.0f && d < minDuration ? minDuration : d;
}

engine::Tween SandboxObjectTween::DoLocalConstantMove(SandboxObject* obj, Vector2 endValue, float minDuration,
                                                      float velocity) {
  return DoLocalMove(obj, endValue, ConstantMoveDuration(obj, endValue, minDuration, velocity));
}

engine::Tween SandboxObjectTween::DoLocalScale(SandboxObject* obj, Vector2 endValue, float duration) {
  engine::Ref<SandboxObject> ref(obj);
  return Target(engine::Tweens::To<Vector2>([ref] { return ref->localScale(); },
                                            [ref](const Vector2& v) { ref->SetLocalScale(v); }, endValue, duration),
                obj);
}

engine::Tween SandboxObjectTween::DoLocalRotate(SandboxObject* obj, float endValue, float duration) {
  // x and y are read once, here, so a tween played later still aims at the angles of this moment.
  const engine::Vector3 angles = obj->transform()->LocalEulerAngles();
  return engine::DOLocalRotate(obj->transform(), {angles.x, angles.y, endValue}, duration, engine::RotateMode::Fast);
}

engine::Tween SandboxObjectTween::DoLocalPunch(SandboxObject* obj, Vector2 direction, float duration, int vibrato,
                                               float elasticity) {
  // With z at 0 the swing has no part along the depth axis.
  return engine::DOPunchPosition(obj->transform(), {direction.x, direction.y, 0.0f}, duration, vibrato, elasticity);
}

engine::Tween SandboxObjectTween::DoBlendableLocalMove(SandboxObject* obj, Vector2 offset, float duration) {
  return engine::DOBlendableLocalMoveBy(obj->transform(), {offset.x, offset.y, 0.0f}, duration);
}

}  // namespace Sandbox
