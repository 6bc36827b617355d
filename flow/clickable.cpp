/*
 * Touches arrive through TouchEventTrigger as Press and Release, and a release that was not
 * dragged out invokes the object's OnClick event. Its convert hook passes the handlers to Convert,
 * which runs them after a spring-back tween and keeps this component in s_clickLockers meanwhile.
 * The scale tweens share one id per component, which is how Press sees that one is still running.
 */
#include "flow/clickable.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/control_manager.h"
#include "flow/drag_scroll_rect.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/touch_event_trigger.h"
#include "sound/game_sound_manager.h"

bool Clickable::CanClick() { return !Framework::ControlManager::isLocked() && s_clickLockers.empty(); }

std::string Clickable::TweenId() const { return std::to_string(GetInstanceID()) + "ClickScale"; }

engine::Transform* Clickable::Target() const {
  engine::GameObject* scaled = target.Get();
  return scaled ? scaled->transform() : transform();
}

void Clickable::Awake() {
  _savedScale = transform()->LocalScale();
  _action = Framework::GameObjectAdaptableEventShortcuts::GetEvent(gameObject(), InteractionType::OnClick);
  engine::Ref<Clickable> self(this);
  _action->convert = [self](std::function<void()> call) {
    if (self) self->Convert(std::move(call));
  };

  TouchEventTrigger* trigger = TouchEventTrigger::Get(gameObject());
  trigger->onTouchBegan.Add([self](engine::GameObject*, std::shared_ptr<TouchEventData>) {
    if (self) self->Press();
  });
  trigger->onTouchEnded.Add([self](engine::GameObject*, std::shared_ptr<TouchEventData> touch) {
    if (self) self->Release(*touch);
  });
  trigger->onClick.Add([self](engine::GameObject*, std::shared_ptr<TouchEventData>) {
    if (self && self->OnClick) self->OnClick();
  });
  // A drag that starts on the button still scrolls the list it sits in.
  if (!GetComponent<DragScrollRect>()) gameObject()->AddComponent<DragScrollRect>();
}

// Without this, a button destroyed in mid-click could leave its entry behind and block the others.
void Clickable::OnDestroy() { s_clickLockers.erase(this); }

void Clickable::Press() {
  // Presses wait until the previous press or release has sprung, so the button never stays shrunk.
  if (engine::Tweens::IsTweening(TweenId())) return;
  // A refused press leaves pressed_ false, so the matching release neither scales nor clicks.
  if (_action->predicate && !_action->predicate()) return;
  engine::DOScale(Target(), downedScale, downDuration).SetId(TweenId());
  pressed_ = true;
}

void Clickable::Release(const TouchEventData& touch) {
  if (!pressed_) return;
  pressed_ = false;
  engine::DOScale(Target(), _savedScale, upDuration).SetId(TweenId());
  // A finger that was dragged out still gets the spring-back above, but no click.
  if (!touch.isDragOut) _action->Invoke({});
}

void Clickable::Convert(std::function<void()> call) {
  // A refused click is dropped, not queued for later.
  if (!CanClick()) return;
  // The pointer serves only as a key and is not dereferenced, so it can be erased after the
  // component is gone.
  s_clickLockers.insert(this);
  engine::Ref<Clickable> self(this);
  engine::DOScale(Target(), _savedScale, kClickSpringSeconds)
      .SetId(TweenId())
      .OnComplete([self, call = std::move(call)] {
        if (call) call();
        // Tested after the handlers, since one of them may have destroyed this button.
        if (self && !self->soundKey.empty()) SoundManager::PlaySound(self->soundKey);
      })
      // Also when the tween is cut short (its target destroyed or killed): the lock never sticks.
      .OnKill([key = static_cast<const Clickable*>(this)] { s_clickLockers.erase(key); });
}
