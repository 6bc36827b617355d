#pragma once
// The doodling page's complete button: hidden at scale 0 until the first stroke, then it springs
// in and pulses with a hint particle until the page leaves.

#include <string>

#include "engine/core/ref.h"
#include "flow/button_base.h"

class NextButton : public ButtonBase {
 public:
  static constexpr const char* kHintParticle = "Contents/P008Doodling/Particles/nexthint.prefab";

  engine::Ref<engine::GameObject> particle;

  void Show();
  void Hide();
  // The click particle is not used.
  void InitListeners(PointClick onPointClick, TouchAnimDone onTouchAnimDone, EventTypes eventTypes,
                     const std::string& voiceKey, engine::ParticleSystem* clickParticle);
  void ClearListeners();
};
