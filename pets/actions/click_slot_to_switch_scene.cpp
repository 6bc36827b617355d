#include "pets/actions/click_slot_to_switch_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sorting_group.h"
#include "flow/button_clickable.h"
#include "flow/pages/page_buttons.h"
#include "foundation/function.h"
#include "pets/actions/slot_clicks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

namespace Sandbox {

namespace {
constexpr const char* kTag = "ClickSlotToSwitchScene";
// Entry mode of a door: the page change reports the page's "enter" event.
constexpr int kDoorEntryMode = 2;
}  // namespace

void ClickSlotToSwitchScene::Start() {
  SandboxSlot* slot = SlotClicks::Listen(this, kTag);
  if (!slot) return;
  _slot = slot;
  if (SandboxObject* owner = slot->sandboxObject()) {
    if (engine::SortingGroup* group = owner->sortingGroup()) {
      group->SetSortingLayerName("GameUI");
      group->SetSortingOrder(2);
    }
  }
}

void ClickSlotToSwitchScene::OnClick() {
  if (!ButtonClickable::canClick()) return;
  // No second tap while the door bounces.
  SetColliderEnabled(false);
  SoundManager::PlaySound("UI_Button");
  engine::Ref<ClickSlotToSwitchScene> self = this;
  const float duration =
      Function::PlayQAction(transform(), engine::Vector3::One(), nullptr, 1.2f, 0.4f, true, [self] {
        if (ClickSlotToSwitchScene* door = self.Get()) door->OnBounceEnd();
      });
  // Without a bounce curve there is no bounce whose end would open the door again.
  if (duration <= 0.0f) OnBounceEnd();
}

void ClickSlotToSwitchScene::OnBounceEnd() {
  SetColliderEnabled(true);
  if (pageNumber == PageNumber::None) return;
  PageButtons::GotoScene(pageNumber, kDoorEntryMode);
}

void ClickSlotToSwitchScene::SetColliderEnabled(bool enabled) {
  SandboxSlot* slot = _slot.Get();
  engine::Collider2D* collider = slot ? slot->eventCollider() : nullptr;
  if (collider) collider->SetEnabled(enabled);
}

}  // namespace Sandbox
