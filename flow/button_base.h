#pragma once
// The component of the painting screens' UI buttons and toggles: it binds the engine button or
// toggle of its object, plays a press animation (a scale bounce, a jelly squash or a plain wait)
// on every click and refuses further clicks until that animation has finished.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

class ButtonBase : public engine::Behaviour {
 public:
  enum class EventTypes { BUTTON = 0, TOGGLE = 1 };
  enum class EffectTypes { NONE = 0, SCALE = 1, JELLY = 2 };

  using PointClick = std::function<void(engine::GameObject* sender, bool isOn)>;
  using TouchAnimDone = std::function<void(engine::GameObject* sender)>;

  static constexpr const char* kClickSound = "UI_Button";

  // A free flag for users.
  bool curUnlock = false;
  EventTypes eventType = EventTypes::BUTTON;
  EffectTypes effectType = EffectTypes::SCALE;
  engine::Ref<engine::ParticleSystem> clickParticle;
  // Kept for subclasses; the base's click sound is always kClickSound.
  std::string voiceKey;
  PointClick OnPointClick;
  TouchAnimDone OnTouchAnimDone;
  float scaleChange = 0.25f;
  float scaleTime = 0.3f;
  engine::Sequence animSeq;
  bool canTouch = true;
  engine::Vector3 markScale{1.0f, 1.0f, 1.0f};
  engine::Ref<engine::Button> triggerButton;
  engine::Ref<engine::Toggle> triggerToggle;
  engine::Ref<engine::GameObject> TgSelectedObject;

  engine::Transform* target() const { return Target.Get(); }
  void target(engine::Transform* transform) { Target = transform; }

  template <class V>
  void VisitFields(V& v) {
    v("curUnlock", curUnlock);
    v("eventType", eventType);
    v("effectType", effectType);
    v("clickParticle", clickParticle);
    v("voiceKey", voiceKey);
    v("scaleChange", scaleChange);
    v("scaleTime", scaleTime);
    v("Target", Target);
    v("TgSelectedObject", TgSelectedObject);
  }

  void InitListeners(PointClick onPointClick, TouchAnimDone onTouchAnimDone, EventTypes eventTypes,
                     const std::string& voiceKey);
  // Binds the object's button or toggle (added when missing) and records the rest scale. The voice
  // key is not stored.
  virtual void InitComponent(EventTypes eventType, const std::string& voiceKey);
  void ClearListeners();
  // A click by code: the toggle is turned on, or the button clicked. The flag is not used.
  void Invoke(bool isPlay);

  void BtnClick();
  void TgClick(bool isOn);
  virtual void StopButtonClickAni();
  virtual void PlayButtonClickAni();

  void Awake() override;

 protected:
  engine::Ref<engine::Transform> Target;
};
