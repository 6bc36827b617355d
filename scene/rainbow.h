#pragma once
// The rainbow: shown, growing and shrinking in a loop, while the weather is the rainbow weather
// and it is day; faded out otherwise. The mesh's own material sweeps it by "_Progress" from -1
// to 1; it grows in one direction and shrinks mirrored.

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct WeatherChangedEvent;

namespace engine {
class MeshRenderer;
}

namespace Sandbox {

class SandboxObject;

class Rainbow : public SandboxMonoBehaviour {
 public:
  static constexpr int kRainbowWeather = 4;
  static constexpr float kSweepTime = 3.0f;
  static constexpr float kHoldTime = 5.0f;

  void SetProgress(float progress);
  engine::Tween SetProgressWithAnimation(float progress, float duration);
  void SetVisible(bool visible);
  void UpdateView();
  void OnAlternate();
  void OnWeatherChanged(const WeatherChangedEvent& event);

  bool visible() const { return _visible; }
  float progress() const { return _progress; }

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<SandboxObject> _sandboxObject;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  float _progress = 0.0f;
  engine::Tween _tween;
  engine::Sequence _tween2;
  bool _visible = false;
  int _weatherIndex = 0;
  int _alternateSubscription = -1;
  engine::Ref<engine::Behaviour> _sun;
  engine::arch::IUnRegister _weatherSubscription;
};

}  // namespace Sandbox
