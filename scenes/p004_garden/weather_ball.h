#pragma once
// The garden's weather balls: a tap switches the scene's weather to the ball's own (a scene-wide
// effect) or off when that very weather is on, and tells the sky and the other listeners; the
// ball shrinks away and grows back meanwhile, and takes no taps until it is back.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace P004 {

class CustomActionParticleBall : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kBallSlot = "Ball";
  static constexpr const char* kWeatherPath = "Particles/Prefabs/P004Garden/P004_Sence{:03d}.prefab";
  static constexpr float kScaleSeconds = 0.5f;

  float scaleInInterval = 1.5f;

  template <class V>
  void VisitFields(V& v) {
    v("scaleInInterval", scaleInInterval);
  }

  // The weather of a ball by its object's name: the third "_" piece read as a number; none when
  // the name has fewer pieces or no digits there.
  static std::optional<int> WeatherOf(const std::string& objectName);

  // The ball's tap.
  void OnClickBall();
  void ScaleOut(std::function<void()> then);
  void Interval(std::function<void()> then);
  void ScaleIn(std::function<void()> then);
  bool hidden() const { return _hidden; }

  void Start() override;

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _ball;
  engine::Vector3 _initialScale{1, 1, 1};
  bool _hidden = false;
};

}  // namespace P004
