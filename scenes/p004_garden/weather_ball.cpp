/*
 * Turns a tap on a ball into a change of the scene-wide weather effect and a command that
 * announces it. Start finds the ball's slot, records its scale and hooks up the click. A tap reads
 * the weather number from the object's name, locks the object, starts the shrink, wait and grow
 * chain, and switches the weather at once without waiting for that chain. The chain's last
 * callback lifts the lock and the hidden flag together.
 */
#include "scenes/p004_garden/weather_ball.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/utilities.h"
#include "scene/global_particle.h"
#include "state/game_commands.h"

namespace P004 {

namespace {

constexpr const char* kTag = "CustomActionParticleBall";

}  // namespace

// Empty pieces count too: "Ball__5" splits into "Ball", "" and "5", so its weather is 5. The last
// piece has no "_" after it and is added after the loop.
std::optional<int> CustomActionParticleBall::WeatherOf(const std::string& objectName) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t at; (at = objectName.find('_', from)) != std::string::npos; from = at + 1) pieces.push_back(objectName.substr(from, at - from));
  pieces.push_back(objectName.substr(from));
  if (pieces.size() < 3) return std::nullopt;
  const std::string& third = pieces[2];
  // Checked before converting, so that a piece without digits gives no weather instead of some
  // number.
  if (third.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  return Utilities::GetNumberIntFromString(third);
}

void CustomActionParticleBall::Start() {
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  _ball = _sandboxObject ? _sandboxObject->FindSlot(kBallSlot) : nullptr;
  if (!_ball) {
    engine::Log::Error(kTag, "no slot " + std::string(kBallSlot) + " on " + gameObject()->Name());
    return;
  }
  // Taken before any tap can shrink the ball; ScaleIn returns to it.
  _initialScale = _ball->transform()->LocalScale();
  // The callback holds a Ref and tests it, as the slot may fire after this component is gone.
  engine::Ref<CustomActionParticleBall> self = this;
  _ball->onClick().AddListener([self] {
    if (self) self->OnClickBall();
  });
}

void CustomActionParticleBall::OnClickBall() {
  Sandbox::SandboxObject* obj = _sandboxObject.Get();
  if (obj == nullptr || _hidden) return;
  const std::optional<int> weather = WeatherOf(obj->gameObject()->Name());
  if (!weather) {
    // Reading past a name without its weather number would pick no weather at all.
    engine::Log::Error(kTag, "the ball " + obj->gameObject()->Name() + " names no weather; the tap is ignored");
    return;
  }
  // Set before the tweens start, so a second tap during the animation returns at the top.
  _hidden = true;
  obj->interactiveLockers().Add(this);
  engine::Ref<CustomActionParticleBall> self = this;
  // Each step starts the next when it ends, and each tests `self` again because the ball may go
  // away in between.
  ScaleOut([self] {
    if (!self) return;
    self->Interval([self] {
      if (!self) return;
      self->ScaleIn([self] {
        if (!self) return;
        self->_hidden = false;
        if (Sandbox::SandboxObject* o = self->_sandboxObject.Get()) o->interactiveLockers().Remove(self.Get());
      });
    });
  });

  // `n` is the number to announce: the ball's own, or 0 when the tap stops that very weather.
  int n = *weather;
  const std::string path = fmt::format(fmt::runtime(kWeatherPath), n);
  if (Sandbox::GlobalParticle* scene = Sandbox::GlobalParticle::instance()) {
    if (scene->playingParticlePath() == path) {
      scene->StopParticle();
      n = 0;
    } else {
      scene->PlayParticle(path);
    }
  } else {
    engine::Log::Error(kTag, "the scene has no weather effect");
  }
  SendCommand(WeatherChangedCommand(n));
}

void CustomActionParticleBall::ScaleOut(std::function<void()> then) {
  if (!_ball) return;
  engine::DOScale(_ball->transform(), engine::Vector3{0, 0, 0}, kScaleSeconds).OnComplete(std::move(then));
}

void CustomActionParticleBall::Interval(std::function<void()> then) {
  engine::Sequence wait = engine::Tweens::Sequence();
  // Read at each tap, so a changed interval counts from the next one.
  wait.AppendInterval(scaleInInterval);
  wait.AppendCallback(std::move(then));
}

void CustomActionParticleBall::ScaleIn(std::function<void()> then) {
  if (!_ball) return;
  // Only x and y come from the recorded scale; z is set to 1.
  engine::DOScale(_ball->transform(), engine::Vector3{_initialScale.x, _initialScale.y, 1}, kScaleSeconds).OnComplete(std::move(then));
}

}  // namespace P004
