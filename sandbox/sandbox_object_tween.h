#pragma once
// Tweens of sandbox objects that never disturb the depth carrying their drawing order: position and
// scale go through the object's 2D accessors, the rotation turns the shortest way about the view
// axis. Each returns its tween, targeting the object's transform, for the caller to ease, chain or
// kill.

#include "engine/math/vector2.h"
#include "engine/tween/tween.h"

namespace Sandbox {

class SandboxObject;

class SandboxObjectTween {
 public:
  static engine::Tween DoLocalMove(SandboxObject* obj, engine::Vector2 endValue, float duration);
  // As DoLocalMove, lasting the world distance over `velocity`, or `minDuration` when that is longer
  // (a minimum of 0 or less is ignored).
  static engine::Tween DoLocalConstantMove(SandboxObject* obj, engine::Vector2 endValue, float minDuration,
                                           float velocity);
  static engine::Tween DoLocalScale(SandboxObject* obj, engine::Vector2 endValue, float duration);
  // To (current x, current y, endValue) degrees, the shortest way.
  static engine::Tween DoLocalRotate(SandboxObject* obj, float endValue, float duration);
  // The local position swings along the direction and settles back where it started.
  static engine::Tween DoLocalPunch(SandboxObject* obj, engine::Vector2 direction, float duration, int vibrato,
                                    float elasticity);
  // A relative local move that adds to the other blendable moves running on the object.
  static engine::Tween DoBlendableLocalMove(SandboxObject* obj, engine::Vector2 offset, float duration);
  // The length of a constant move (DoLocalConstantMove).
  static float ConstantMoveDuration(const SandboxObject* obj, engine::Vector2 endValue, float minDuration,
                                    float velocity);
};

}  // namespace Sandbox
