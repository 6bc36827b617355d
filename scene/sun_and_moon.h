#pragma once
// The scene's clock of day and night and its visible sun or moon. The day value (1 full day,
// 0 full night) is the sun-and-moon part of the global light. Day and night switch when the day
// length has passed in real time or when the child taps the sun or moon: the sun sets along a
// quarter circle and the moon rises (or the reverse) while the day value glides to its end in
// 3 s; taps are ignored until the change has played out (3.5 s). The state is kept in the
// preference "SunAndMoon_IsNight", so a scene opens as the last one was left. As the camera
// scrolls, the sun or moon crosses the sky from the start point to the end point, its height
// following the polyline through the path points.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "scene/i_global_light_part.h"

namespace Sandbox {

class SandboxSlot;
class SandboxCameraController;

class SunAndMoon : public engine::Behaviour, public IGlobalLightPart {
 public:
  static constexpr std::string_view kIsNightKey = "SunAndMoon_IsNight";
  static constexpr float kAlternateDuration = 3.0f;
  static constexpr float kNightParticleFade = 2.5f;

  // The instance created last.
  static SunAndMoon* instance() { return _instance.Get(); }

  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;
  std::vector<engine::Ref<engine::Transform>> pathPoints;
  engine::Ref<engine::Transform> nightParticleRoot;

  // The day value.
  float lightIntensity() const override { return _lightIntensity; }
  bool isSunAndMoon() const override { return true; }
  bool isOn() const override { return true; }

  static bool isNight();
  float dayLength() const { return _dayLength; }
  void SetDayLength(float seconds) { _dayLength = seconds; }
  bool isPlayingAlternateAnimation() const { return _isPlayingAlternateAnimation; }
  // Raised at the start of every switch, once the night flag holds the new state.
  engine::Event<> onAlternate;

  // Switches between day and night; ignored while the change plays.
  void Alternate();
  // Places the sun or moon for a normalised camera position.
  void SetPosition(engine::Vector2 normalizedPosition);
  // Shows "Sun" and hides "Moon" by day, the reverse by night.
  void SetSunOrMoon(bool isDay);
  void PlayAlternateAnimation(float duration, std::function<void()> onSet, std::function<void()> onRisen);
  // Real seconds since the current day or night began.
  float GetDayTime() const;
  void ResetDayTime();

  void Awake() override { _instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("startPoint", startPoint);
    v("endPoint", endPoint);
    v("pathPoints", pathPoints);
    v("nightParticleRoot", nightParticleRoot);
    v("_dayLength", _dayLength);
  }

 private:
  // Every particle system under the night particle root starts white with this alpha.
  void SetNightParticleAlpha(float alpha);

  float _dayLength = 60.0f;
  engine::Ref<engine::Transform> _mainTrans;
  engine::Ref<engine::Transform> _spriteTrans;
  engine::Ref<SandboxSlot> _clickSlot;
  int _clickListener = -1;
  engine::Ref<SandboxCameraController> _cameraController;
  int _positionListener = -1;
  bool _isPlayingAlternateAnimation = false;
  float _lightIntensity = 1.0f;
  double _lastDayTime = 0.0;
  float _nightParticleAlpha = 0.0f;
  engine::Sequence _animation;
  engine::Tween _dayTween;
  engine::Tween _particleTween;
  static inline engine::Ref<SunAndMoon> _instance;
};

}  // namespace Sandbox
