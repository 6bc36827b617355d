/*
 * Runs the change between day and night and moves the sun or moon across the sky. Start joins the
 * global light, listens to taps and camera scrolling, and restores the saved state; after that a
 * tap or the elapsed day length leads to Alternate. Alternate starts three tweens side by side:
 * the night particles, the arc animation and the day value, which is passed on to the global light
 * at each step. One flag, held by the arc animation, keeps a second change from starting before
 * the first is over. OnDestroy undoes the registrations and stops the tweens, since their
 * callbacks use this object.
 */
#include "scene/sun_and_moon.h"

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/global_light.h"
#include "scene/sandbox_camera_controller.h"

namespace Sandbox {

namespace {
using engine::Vector3;

// A quarter circle of radius 5 down to the right, and its mirror rising from the left.
const std::vector<Vector3> kSettingPath{{0, 0, 0}, {3.5355339f, -1.4644661f, 0}, {5, -5, 0}};
// Both arcs lie on the circle around (0, -5), so the middle point is 5 * sin 45° = 3.5355 across
// and 5 * cos 45° - 5 = -1.4645 down. The first point must match the place where the animation
// puts the sprite between the arcs, or it would jump.
const std::vector<Vector3> kRisingPath{{-5, -5, 0}, {-3.5355339f, -1.4644661f, 0}, {0, 0, 0}};
constexpr int kPathResolution = 10;
constexpr float kSettleTime = 0.5f;
}  // namespace

// A missing preference counts as day.
bool SunAndMoon::isNight() { return engine::Prefs::GetInt(kIsNightKey, 0) == 1; }

void SunAndMoon::Start() {
  if (GlobalLight* light = GlobalLight::instance()) light->AddLight(this);
  auto* object = GetComponent<SandboxObject>();
  // Without a main slot there is no tap and nothing to place or show, but the timed change of the
  // day value still works.
  if (SandboxSlot* slot = object ? object->mainSlot() : nullptr) {
    _mainTrans = slot->transform();
    _spriteTrans = slot->transform()->Find("Sprite");
    _clickSlot = slot;
    _clickListener = slot->onClick().AddListener([this] { Alternate(); });
  }
  if (SandboxCameraController* controller = SandboxCameraController::instance()) {
    // The listener hears later changes only, so the current position is applied once by hand.
    SetPosition(controller->normalizedPosition());
    _cameraController = controller;
    _positionListener =
        controller->onNormalizedPositionChanged.Add([this](engine::Vector2 position) { SetPosition(position); });
  }
  // AddLight above has already computed the light with the initial day value of 1; a night start
  // therefore sets 0 and has the light computed again.
  if (isNight()) _lightIntensity = 0.0f;
  if (GlobalLight* light = GlobalLight::instance()) light->UpdateLightIntensity();
  SetSunOrMoon(_lightIntensity > 0.0f);
  // Without this the first day would count from the start of the program.
  ResetDayTime();
  SetNightParticleAlpha(_lightIntensity > 0.0f ? 0.0f : 1.0f);
}

void SunAndMoon::Update() {
  // A day length of 0 or less turns the timed change off. While a change plays the time stays over
  // the limit until the clock is reset, and Alternate ignores the repeated calls.
  if (_dayLength > 0.0f && GetDayTime() > _dayLength) Alternate();
}

void SunAndMoon::Alternate() {
  if (_isPlayingAlternateAnimation) return;
  // The flag outlasts the 3 s glide by half a second, so the day value has reached one of its ends
  // when this is read.
  bool isDay = _lightIntensity > 0.0f;

  _particleTween.Kill();
  // The fade starts from the full end of the state being left, and the field must hold that value
  // before the tween reads it.
  _nightParticleAlpha = isDay ? 0.0f : 1.0f;
  _particleTween = engine::Tweens::To<float>([this] { return _nightParticleAlpha; },
                                             [this](const float& a) { SetNightParticleAlpha(a); },
                                             isDay ? 1.0f : 0.0f, kNightParticleFade)
                       .SetTarget(engine::TweenTarget::Of(this));

  // isDay is captured as a value because the picture is swapped after 1.5 s, when the day value is
  // already on its way. The day clock restarts at 3 s, when the new sun or moon has risen.
  PlayAlternateAnimation(kAlternateDuration, [this, isDay] { SetSunOrMoon(!isDay); }, [this] { ResetDayTime(); });

  _dayTween.Kill();
  _dayTween = engine::Tweens::To<float>([this] { return _lightIntensity; },
                                        [this](const float& v) {
                                          _lightIntensity = v;
                                          if (GlobalLight* light = GlobalLight::instance())
                                            light->UpdateLightIntensity();
                                        },
                                        isDay ? 0.0f : 1.0f, kAlternateDuration)
                  .SetTarget(engine::TweenTarget::Of(this));

  // Saved before the notice, so a listener that asks isNight() gets the new state, while
  // lightIntensity() still starts from the old one.
  engine::Prefs::SetInt(kIsNightKey, isDay ? 1 : 0);
  onAlternate.Invoke();
}

// With a duration of 3 s the sequence sets until 1.5 s, runs onSet, rises until 3 s, runs onRisen,
// and clears the flag at 3.5 s. The flag is set but not checked here: a direct call replaces a
// running animation.
void SunAndMoon::PlayAlternateAnimation(float duration, std::function<void()> onSet,
                                        std::function<void()> onRisen) {
  engine::Transform* sprite = _spriteTrans.Get();
  _animation.Kill();
  _isPlayingAlternateAnimation = true;
  if (sprite) sprite->SetLocalPosition(Vector3::Zero());
  _animation = engine::Tweens::Sequence();
  // Half of the change along one of the arcs (a wait alone without a "Sprite").
  auto half = [&](const std::vector<Vector3>& path) {
    // The wait keeps the timing, so both callbacks run at the same moments with or without a
    // sprite.
    if (!sprite) {
      _animation.AppendInterval(duration * 0.5f);
      return;
    }
    _animation.Append(
        engine::DOLocalPath(sprite, path, duration * 0.5f, engine::PathType::CatmullRom, kPathResolution)
            .SetEase(engine::Ease::OutSine));
  };
  half(kSettingPath);
  // The swap happens at the bottom right end of the arc, before the sprite is moved to the left.
  // The sprite is looked up again because it may be gone by now.
  _animation.AppendCallback([this, onSet = std::move(onSet)] {
    if (onSet) onSet();
    if (engine::Transform* s = _spriteTrans.Get()) s->SetLocalPosition(Vector3(-5, -5, 0));
  });
  half(kRisingPath);
  _animation.AppendCallback([onRisen = std::move(onRisen)] {
    if (onRisen) onRisen();
  });
  _animation.AppendInterval(kSettleTime);
  _animation.AppendCallback([this] { _isPlayingAlternateAnimation = false; });
  _animation.SetTarget(engine::TweenTarget::Of(this));
}

void SunAndMoon::SetPosition(engine::Vector2 normalizedPosition) {
  engine::Transform* main = _mainTrans.Get();
  if (!main || !startPoint || !endPoint) return;
  Vector3 start = startPoint->Position(), end = endPoint->Position();
  float t = engine::Mathf::Clamp01(normalizedPosition.x);
  float x = start.x + (end.x - start.x) * t;
  // The straight line gives the height to fall back on: at t = 1 no pair below matches, as b.x is
  // excluded, and the end point's own height remains.
  float y = start.y + (end.y - start.y) * t;
  float z = main->Position().z;
  main->SetPosition(Vector3(x, y, z));

  // Pairs match only where x rises, so the path points have to be ordered from left to right. With
  // start (-8, 1), one point (0, 4) and end (8, 1), a scroll of 0.25 gives x = -4, u = 0.5 and y =
  // 2.5.
  std::vector<engine::Transform*> path{startPoint.Get()};
  for (const auto& p : pathPoints) path.push_back(p.Get());
  path.push_back(endPoint.Get());
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // An unset path point drops the two segments that touch it; x values there keep the straight
    // line's height.
    if (!path[i] || !path[i + 1]) continue;
    Vector3 a = path[i]->Position(), b = path[i + 1]->Position();
    if (!(a.x <= x && x < b.x)) continue;
    float u = a.x == b.x ? 0.0f : engine::Mathf::Clamp01((x - a.x) / (b.x - a.x));
    y = a.y + (b.y - a.y) * u;  // the last matching pair wins
  }
  main->SetPosition(Vector3(x, y, z));
}

void SunAndMoon::SetSunOrMoon(bool isDay) {
  engine::Transform* sprite = _spriteTrans.Get();
  if (!sprite) return;
  if (engine::Transform* sun = sprite->Find("Sun")) sun->gameObject()->SetActive(isDay);
  if (engine::Transform* moon = sprite->Find("Moon")) moon->gameObject()->SetActive(!isDay);
}

float SunAndMoon::GetDayTime() const {
  // Subtracted as doubles and narrowed afterwards, so short spans stay exact even late in a long
  // session.
  return static_cast<float>(engine::Time::RealtimeSinceStartup() - _lastDayTime);
}

void SunAndMoon::ResetDayTime() { _lastDayTime = engine::Time::RealtimeSinceStartup(); }

void SunAndMoon::SetNightParticleAlpha(float alpha) {
  // Stored before the root is checked, because the fade tween reads its current value from this
  // field even when there are no particles.
  _nightParticleAlpha = alpha;
  engine::Transform* root = nightParticleRoot.Get();
  if (!root) return;
  for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true))
    ps->main().startColor = engine::Color(1, 1, 1, alpha);
}

void SunAndMoon::OnDestroy() {
  if (GlobalLight* light = GlobalLight::instance()) light->RemoveLight(this);
  // The slot and the controller were remembered in Start, so the listeners are taken off the same
  // objects they were added to.
  if (SandboxSlot* slot = _clickSlot.Get()) slot->onClick().RemoveListener(_clickListener);
  if (SandboxCameraController* controller = _cameraController.Get())
    controller->onNormalizedPositionChanged.Remove(_positionListener);
  _animation.Kill();
  _dayTween.Kill();
  _particleTween.Kill();
}

}  // namespace Sandbox
