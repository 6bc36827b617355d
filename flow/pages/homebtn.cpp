/*
 * A button that stays active on page P101 alone and leads to P100. A click locks a ControlObject
 * and plays an action on the button, whose callback changes the scene and releases the lock.
 */
#include "flow/pages/homebtn.h"

#include "engine/core/game_object.h"
#include "flow/control_object.h"
#include "flow/pages/page_buttons.h"
#include "flow/pages/ui_button_map.h"
#include "flow/touch_event_trigger.h"
#include "foundation/function.h"
#include "sound/game_sound_manager.h"

void Homebtn::Start() {
  if (UIButtonMap::currentScene != PageNumber::P101) gameObject()->SetActive(false);
  // If the component is gone by the time of a click, the Ref gives null and nothing happens.
  engine::Ref<Homebtn> self = this;
  TouchEventTrigger::Get(gameObject())->onClick.Add([self](engine::GameObject*, std::shared_ptr<TouchEventData>) {
    if (Homebtn* button = self.Get()) button->OnClick();
  });
}

void Homebtn::OnClick() {
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  // The callback shares ownership of the lock, which stays set until the scene change has been
  // requested.
  lock->isLocked(true);
  Function::PlayQAction(transform(), engine::Vector3::Zero(), nullptr, 1.2f, 0.4f, true, [lock] {
    PageButtons::GotoScene(PageNumber::P100, kEntryMode);
    lock->isLocked(false);
  });
  PageButtons::TrackClick(gameObject()->Name());
  SoundManager::PlaySound("UI_Button");
}

void Homebtn::SetStyle(bool isDefault) {
  PageButtons::ShowDynamicTexture(gameObject()->GetComponent<engine::Image>(), isDefault ? kDefaultStyle : kOtherStyle,
                                  true);
}
