/*
 * A click passes through a fixed cycle: the engine callback bound by InitComponent reaches
 * BtnClick or TgClick, which clears canTouch, calls OnPointClick and starts the animation, and the
 * end of that animation calls OnTouchAnimDone and sets canTouch again. InitComponent must run
 * after Awake, because Awake resets the event type and picks the default target whose scale is
 * recorded. Both scaling effects end at that recorded markScale.
 */
#include "flow/button_base.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "sound/game_sound_manager.h"

namespace {

// The scale bounce: out, in, out and back to rest, each step linear (0.57 s in all).
struct ScaleStep {
  float share;  // of the rest scale along x and y; z goes to 1
  float seconds;
};
constexpr ScaleStep kScaleSteps[] = {{1.05f, 0.25f}, {0.95f, 0.1f}, {1.05f, 0.12f}};
constexpr float kScaleBackSeconds = 0.1f;

// Moves a component `change` away from zero, or towards it.
float Grown(float v, float change) { return v >= 0.0f ? v + change : v - change; }
// Works on the magnitude so that a mirrored axis keeps its sign: with a change of 0.25, -1 shrinks
// to -0.75 and grows to -1.25. The sign holds only while the change is smaller than the magnitude.
float Shrunk(float v, float change) { return v >= 0.0f ? v - change : v + change; }

}  // namespace

void ButtonBase::Awake() {
  eventType = EventTypes::BUTTON;
  effectType = EffectTypes::SCALE;
  if (!Target) Target = transform();
  animSeq = engine::Sequence();
  canTouch = true;
}

void ButtonBase::InitListeners(PointClick onPointClick, TouchAnimDone onTouchAnimDone, EventTypes eventTypes,
                               const std::string& key) {
  OnPointClick = std::move(onPointClick);
  OnTouchAnimDone = std::move(onTouchAnimDone);
  InitComponent(eventTypes, key);
}

void ButtonBase::InitComponent(EventTypes type, const std::string& key) {
  (void)key;
  eventType = type;
  if (type == EventTypes::TOGGLE) {
    engine::Toggle* toggle = GetOrAddComponent<engine::Toggle>();
    triggerToggle = toggle;
    // Drops whatever handlers the toggle had, so binding twice does not deliver one change twice.
    toggle->onValueChanged.Clear();
    engine::Ref<ButtonBase> self(this);
    toggle->onValueChanged.Add([self](bool isOn) {
      if (self) self->TgClick(isOn);
    });
  } else {
    engine::Button* button = GetOrAddComponent<engine::Button>();
    triggerButton = button;
    button->onClick.Clear();
    engine::Ref<ButtonBase> self(this);
    button->onClick.Add([self] {
      if (self) self->BtnClick();
    });
  }
  // Read this at rest only: binding again in mid-animation would make a half-scaled size the new
  // rest scale.
  if (engine::Transform* animated = Target.Get()) markScale = animated->LocalScale();
}

void ButtonBase::ClearListeners() {
  OnPointClick = nullptr;
  OnTouchAnimDone = nullptr;
}

void ButtonBase::Invoke(bool isPlay) {
  (void)isPlay;
  // A toggle gets to TgClick only by way of its onValueChanged event, while a button is clicked
  // directly; canTouch still applies to both.
  if (eventType == EventTypes::TOGGLE) {
    if (engine::Toggle* toggle = triggerToggle.Get()) toggle->SetIsOn(true);
  } else {
    BtnClick();
  }
}

void ButtonBase::BtnClick() {
  if (!canTouch) return;
  // Cleared before the callback, so an Invoke made from inside OnPointClick is ignored.
  canTouch = false;
  SoundManager::PlaySound(kClickSound);
  if (OnPointClick) OnPointClick(gameObject(), false);
  PlayButtonClickAni();
}

void ButtonBase::TgClick(bool isOn) {
  // Switching off is ignored and leaves canTouch as it was.
  if (!canTouch || !isOn) return;
  canTouch = false;
  if (OnPointClick) OnPointClick(gameObject(), true);
  PlayButtonClickAni();
}

void ButtonBase::StopButtonClickAni() {
  animSeq.Kill(false);
  engine::Transform* animated = Target.Get();
  if (!animated) return;
  // Also ends scale tweens that other code started on the same transform, which would otherwise
  // fight the reset below.
  engine::Tweens::KillTarget(animated);
  animated->SetLocalScale(markScale);
}

void ButtonBase::PlayButtonClickAni() {
  StopButtonClickAni();
  if (engine::ParticleSystem* particle = clickParticle.Get()) particle->Play();
  engine::Transform* animated = Target.Get();
  if (!animated) return;

  const engine::Vector3 rest = markScale;
  engine::Sequence sequence = engine::Tweens::Sequence();
  switch (effectType) {
    case EffectTypes::SCALE: {
      for (const ScaleStep& step : kScaleSteps) {
        engine::Vector3 scale(rest.x * step.share, rest.y * step.share, 1.0f);
        sequence.Append(engine::DOScale(animated, scale, step.seconds).SetEase(engine::Ease::Linear));
      }
      sequence.Append(engine::DOScale(animated, rest, kScaleBackSeconds).SetEase(engine::Ease::Linear));
      break;
    }
    case EffectTypes::JELLY: {
      float c = scaleChange;
      float step = scaleTime / 4.0f;
      // With a rest scale of (1, 1) and a change of 0.25, wide is (1.25, 0.75) and tall is (0.75,
      // 1.25).
      engine::Vector3 wide(Grown(rest.x, c), Shrunk(rest.y, c), 1.0f);
      engine::Vector3 tall(Shrunk(rest.x, c), Grown(rest.y, c), 1.0f);
      // A mirrored button squashes the other way round.
      bool mirrored = rest.x * rest.y <= 0.0f;
      sequence.Append(engine::DOScale(animated, mirrored ? tall : wide, step));
      sequence.Append(engine::DOScale(animated, mirrored ? wide : tall, step));
      sequence.Append(engine::DOScale(animated, rest, step));
      break;
    }
    default:
      // No movement, but the wait still refuses clicks for scaleTime seconds.
      sequence.AppendInterval(scaleTime);
      break;
  }
  // The completion handler calls OnTouchAnimDone before it reopens canTouch, so a click made from
  // that callback is refused.
  engine::Ref<ButtonBase> self(this);
  sequence.OnComplete([self] {
    if (!self) return;
    if (self->OnTouchAnimDone) self->OnTouchAnimDone(self->gameObject());
    self->animSeq = engine::Sequence();
    self->canTouch = true;
  });
  animSeq = sequence;
}
