#pragma once
// A far background layer of the snow village that moves with the view: its local x is the view's
// normalised x times `velocity`, so that it lags behind the near snow as the page scrolls.

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxCameraController;
}

class BGmovement : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "BGmovement";

  // The layer's local x per unit of the view's normalised x.
  float velocity = 0.0f;

  // The layer at (x * velocity, 0, 0); the view's y is not used.
  void SetPosition(engine::Vector2 normalizedPosition);

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("velocity", velocity);
  }

 private:
  engine::Ref<Sandbox::SandboxCameraController> _controller;
  int _listener = -1;
};
