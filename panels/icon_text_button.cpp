/*
 * Fills in a button's picture and caption and hooks its action to the pointer relay.
 */
#include "panels/icon_text_button.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "foundation/i18n.h"
#include "panels/toolkit/event_trigger_listener.h"

void IconTextButton::Set(engine::Sprite* iconSprite, const std::string& nameKey, std::function<void()> onClick,
                         int fontSize) {
  if (iconSprite && icon) icon->SetSprite(iconSprite);
  if (!nameKey.empty() && btnName) {
    btnName->text = I18N::Get(nameKey);
    if (auto* font = engine::Resources::Load<engine::Font>(I18N::Font(false))) btnName->font = font;
    if (fontSize != 0) btnName->fontSize = fontSize;
  }
  // Listeners add up: earlier ones aren't cleared, so calling Set twice with an action runs both
  // on one release.
  if (onClick)
    EventTriggerListener::Get(gameObject())->OnUp.Add(
        [onClick](engine::GameObject*, engine::PointerEventData&) { onClick(); });
}
