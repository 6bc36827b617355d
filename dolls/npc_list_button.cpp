/*
 * Presses the button on a touch and asks for the list once the press has ended, with the click
 * gate held in between. The button's own visibility follows the list's event and its picture's
 * follows the expression panel's.
 */
#include "dolls/npc_list_button.h"

#include "dolls/press_animation.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "flow/touch_event_trigger.h"
#include "sound/game_sound_manager.h"
#include "state/game_commands.h"
#include "state/game_events.h"

void NpcListButton::Awake() {
  npcListRegistration_ = RegisterEvent<NpcListOpenChangedEvent>(
      [this](const NpcListOpenChangedEvent& e) { OnNpcListOpenChanged(e); });
  facialListRegistration_ = RegisterEvent<FacialListOpenChangedEvent>(
      [this](const FacialListOpenChangedEvent& e) { OnFacialListOpenChanged(e); });
  if (engine::Transform* open = transform()->Find(kOpenChild))
    TouchEventTrigger::Get(open->gameObject())->onClick.Add(
        [this](engine::GameObject*, std::shared_ptr<TouchEventData>) { OnClickOpen(); });
}

void NpcListButton::OnDisable() { ButtonClickable::Unlock(lock_); }

void NpcListButton::OnDestroy() {
  npcListRegistration_.UnRegister();
  facialListRegistration_.UnRegister();
  // The press callback holds a raw this, so the press must not outlive the button.
  press_.Kill();
  ButtonClickable::Unlock(lock_);
}

void NpcListButton::OnClickOpen() {
  if (!ButtonClickable::canClick()) return;
  engine::Transform* open = transform()->Find(kOpenChild);
  if (open == nullptr) return;
  lock_ = ButtonClickable::Lock();
  press_ = PlayQAni(open, [this] {
    // The gate opens before the command goes out, so whatever the command sets off finds clicks
    // allowed again.
    ButtonClickable::Unlock(lock_);
    SendCommand(NpcListOpenChangedCommand(true));
  });
  SoundManager::PlaySound("UI_Button");
  SoundManager::PlaySound("UI_ListOpen");
}

engine::Sequence NpcListButton::PlayQAni(engine::Transform* t, std::function<void()> end) {
  engine::Ref<engine::Collider2D> collider = t->gameObject()->GetComponentInChildren<engine::Collider2D>();
  if (collider) collider->SetEnabled(false);
  // The callback runs before the collider comes back, so the object stays untouchable while it
  // works.
  return PressAnimation::Play(t, t->LocalScale(), [collider, end = std::move(end)] {
    if (end) end();
    if (collider) collider->SetEnabled(true);
  });
}

// The registration lasts from Awake to OnDestroy, so the hidden button still hears the list close
// and shows itself again.
void NpcListButton::OnNpcListOpenChanged(const NpcListOpenChangedEvent& e) { gameObject()->SetActive(!e.isOpen); }

void NpcListButton::OnFacialListOpenChanged(const FacialListOpenChangedEvent& e) {
  if (engine::Transform* open = transform()->Find(kOpenChild)) open->gameObject()->SetActive(!e.isOpen);
}
