#pragma once
// The sweets factory's spinning cup ride: its skeleton animation turns the cups, a play/pause
// button stops and starts it (back at speed step 0) and two buttons make it faster or slower in
// steps; after a press all three buttons rest for `interval`. The pause and the step are saved.
// The template binds its buttons by message: "PlayOrPause", "SpeedUp" and "SlowDown".

#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class CupRotator : public Sandbox::SandboxMonoBehaviour,
                   public Sandbox::IObjectSerializable,
                   public engine::IMessageReceiver {
 public:
  static constexpr const char* kPauseKey = "CupRotator_Pause";
  static constexpr const char* kSpeedKey = "CupRotator_Speed";

  engine::Ref<Sandbox::SandboxObject> sandbox;
  engine::Ref<engine::SkeletonAnimation> rotator;
  float initial = 0.3f;
  int max = 5;
  float increment = 0.5f;
  float interval = 0.2f;
  engine::Ref<engine::GameObject> playIcon;
  engine::Ref<engine::GameObject> pauseIcon;

  bool paused() const { return _pause; }
  int speedStep() const { return _speed; }
  float countingTime() const { return _countingTime; }
  // The time scale the ride gives its skeleton.
  float timeScale() const { return _timeScale; }

  void PlayOrPause();
  void SpeedUp();
  void SlowDown();
  // The three buttons' messages; false for any other.
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;

  void Serialize() override;
  void Deserialize() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("sandbox", sandbox);
    v("rotator", rotator);
    v("initial", initial);
    v("max", max);
    v("increment", increment);
    v("interval", interval);
    v("playIcon", playIcon);
    v("pauseIcon", pauseIcon);
  }

 private:
  float RuleScale() const { return _pause ? 0.0f : initial + increment * static_cast<float>(_speed); }
  void ShowIcons();
  void ApplyTimeScale(float scale);
  void Save();

  bool _pause = false;
  int _speed = 0;
  float _countingTime = 0.0f;
  float _timeScale = 0.3f;
};
