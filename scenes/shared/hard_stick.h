#pragma once
// A balloon's stick: a spring mesh that drives itself from its own sideways motion while the
// balloon is dragged (its owner sets BeginDrag) and carries the balloon (its children) at its
// top, tilting it towards the motion and back upright. See spring_stick.h for the spring step.

#include <vector>

#include "engine/core/transform.h"
#include "scenes/shared/spring_stick.h"

class HardStick : public SpringStick {
 public:
  HardStick() = default;

  // Mesh building settings; nothing at run time uses them.
  float width = 0.1f;
  float height = 3.0f;
  // Carried at the top of the stick.
  std::vector<engine::Ref<engine::Transform>> children;
  // Radians per second of the tilt towards the motion and back.
  float rotateSpeed = 0.0f;
  float revertSpeed = 0.0f;
  engine::Vector3 stickVelocity;
  engine::Vector3 balloonVelocityDir;
  engine::Vector3 upWorldPos;
  std::vector<engine::Vector3> childOffsets;
  // Set by the owner while the balloon is dragged.
  bool BeginDrag = false;
  engine::Vector3 preLPos;

  void ForceStopSpring() override;
  // The world position of the top anchor, from the first and the last vertex.
  void ComputeUpWorldPos();

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    SpringStick::VisitFields(v);
    v("width", width);
    v("height", height);
    v("children", children);
    v("rotateSpeed", rotateSpeed);
    v("revertSpeed", revertSpeed);
  }

 private:
  void CarryChildren(float frameTime);
};
