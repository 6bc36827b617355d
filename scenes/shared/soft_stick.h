#pragma once
// The cat teaser's string: a spring mesh driven by the velocity its owner writes every frame,
// moving only with the vertical part of it. See spring_stick.h for the spring step.

#include "engine/render/sprite.h"
#include "scenes/shared/spring_stick.h"

class SoftStick : public SpringStick {
 public:
  SoftStick() {
    stiffness = 800.0f;
    attenuation = 5.0f;
    distanceEffect = 2.0f;
  }

  // Its texture goes on the string's material.
  engine::Ref<engine::Sprite> sprite;
  // The drive of the current frame, written by the owner.
  engine::Vector3 velocityAtBottomPoint;

  // The shader property of the main texture.
  static int MainTexId();

  void ForceStopSpring() override;
  void Awake() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    SpringStick::VisitFields(v);
    v("sprite", sprite);
  }
};
