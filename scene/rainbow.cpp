/*
 * Turns weather events and the sun's alternation into one visible flag, and acts only when that
 * flag flips. Turning visible starts an endless sequence whose callbacks launch the sweeps;
 * turning hidden kills it and runs one last shrink. Each sweep writes the progress to the material
 * as it goes.
 */
#include "scene/rainbow.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/sun_and_moon.h"
#include "state/game_events.h"

namespace Sandbox {

namespace {
const int kProgressId = engine::Shader::PropertyToID("_Progress");
}

void Rainbow::Start() {
  _sandboxObject = GetComponent<SandboxObject>();
  SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr;
  if (main) _meshRenderer = main->GetComponentInChildren<engine::MeshRenderer>(true);
  if (SunAndMoon* sun = SunAndMoon::instance()) {
    _sun = sun;
    _alternateSubscription = sun->onAlternate.Add([this] { OnAlternate(); });
  }
  _weatherSubscription = RegisterEvent<WeatherChangedEvent>(this, &Rainbow::OnWeatherChanged);
  SetProgress(0.0f);
}

void Rainbow::OnDestroy() {
  if (auto* sun = dynamic_cast<SunAndMoon*>(_sun.Get())) sun->onAlternate.Remove(_alternateSubscription);
  _weatherSubscription.UnRegister();
  // The tween callbacks capture this object, so they must not outlive it.
  _tween.Kill();
  _tween2.Kill();
}

void Rainbow::SetProgress(float progress) {
  // Maps progress 0, 0.5 and 1 to -1, 0 and 1 in the shader.
  if (engine::MeshRenderer* r = _meshRenderer.Get())
    if (engine::Material* m = r->material()) m->SetFloat(kProgressId, 2.0f * progress - 1.0f);
}

engine::Tween Rainbow::SetProgressWithAnimation(float progress, float duration) {
  // Ends the running sweep so that two never write the progress together; the new one carries on
  // from the value reached.
  _tween.Kill();
  _tween = engine::Tweens::To<float>(
               [this] { return _progress; },
               [this](const float& value) {
                 SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr;
                 if (main) {
                   engine::Vector2 initial = main->initialLocalScale();
                   // Compares with the previous progress to tell growing from shrinking, so it
                   // must run before the new value is stored. An unchanged value counts as
                   // shrinking and is mirrored.
                   main->SetLocalScale(value > _progress ? initial : engine::Vector2(-initial.x, initial.y));
                 }
                 _progress = value;
                 SetProgress(_progress);
               },
               progress, duration)
               .SetTarget(engine::TweenTarget::Of(this));
  return _tween;
}

void Rainbow::SetVisible(bool visible) {
  // A loop left running would start its next grow sweep over the closing shrink.
  _tween2.Kill();
  if (!visible) {
    SetProgressWithAnimation(0.0f, kSweepTime);
    return;
  }
  // Grow, hold, shrink, hold, for ever; each sweep is its own progress tween.
  _tween2 = engine::Tweens::Sequence();
  // A callback only launches its sweep and returns at once, so each interval covers the 3 second
  // sweep and the 5 second hold; a full cycle takes 16 seconds.
  _tween2.AppendCallback([this] { SetProgressWithAnimation(1.0f, kSweepTime); })
      .AppendInterval(kSweepTime + kHoldTime)
      .AppendCallback([this] { SetProgressWithAnimation(0.0f, kSweepTime); })
      .AppendInterval(kSweepTime + kHoldTime);
  _tween2.SetLoops(-1).SetTarget(engine::TweenTarget::Of(this));
}

void Rainbow::UpdateView() {
  bool visible = _weatherIndex == kRainbowWeather && !SunAndMoon::isNight();
  // A repeated notice would otherwise restart the loop from its grow sweep.
  if (visible == _visible) return;
  _visible = visible;
  SetVisible(visible);
}

void Rainbow::OnAlternate() { UpdateView(); }

void Rainbow::OnWeatherChanged(const WeatherChangedEvent& event) {
  _weatherIndex = event.weatherIndex;
  UpdateView();
}

}  // namespace Sandbox
