#pragma once
// The stable's floating tip sign: while open it floats up and down along its curve; closed, it
// glides back to where it started.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve.h"
#include "sandbox/sandbox_mono_behaviour.h"

class LittleTipsCustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  // Settings of the template.
  bool disableFloat = false;
  float endPosY = 0.0f;
  float dur = 1.0f;
  engine::Ref<engine::Transform> aniTrans;
  AnimationCurve easeCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};

  void Awake() override;
  void OnDestroy() override;

  // The sign opens (floats) or closes (glides back); bound in the template.
  void ChangeLetterSprite(bool isOpen);

  template <class V>
  void VisitFields(V& v) {
    v("disableFloat", disableFloat);
    v("endPosY", endPosY);
    v("dur", dur);
    v("aniTrans", aniTrans);
    v("easeCurve", easeCurve);
  }

 private:
  float startPosY = 0.0f;
  engine::Tween tween;
};
