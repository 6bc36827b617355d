/*
 * A tap on the speaker's slot only sends a command; the picture does not change there. The look
 * arrives separately, from StageChangedEvent or from the saved record, and both paths end in
 * SetCurrentIndex, which stores the index, renames the sprite and asks for a save. Serialize and
 * Deserialize share one key built from the slot's name and the type name.
 */
#include "scenes/p005_party/custom_action_click_acoustics.h"

#include <fmt/format.h>

#include "assets/dynamic_texture_holder.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/sandbox_extensions.h"

void CustomActionClickAcoustics::Awake() {
  _stageChanged = RegisterEvent<StageChangedEvent>([this](const StageChangedEvent& e) { OnStageChanged(e); });
}

void CustomActionClickAcoustics::Start() {
  if (Sandbox::SandboxSlot* slot = m_slot.Get()) {
    engine::Ref<CustomActionClickAcoustics> self = this;
    // The listener holds a Ref and tests it before sending, so a click with no speaker left behind
    // it does nothing.
    _listener = slot->onClick().AddListener([self] {
      if (self) self->SendCommand<ClickAcousticsComand>();
    });
  }
}

void CustomActionClickAcoustics::OnDestroy() {
  _stageChanged.UnRegister();
  if (Sandbox::SandboxSlot* slot = m_slot.Get()) slot->onClick().RemoveListener(_listener);
}

void CustomActionClickAcoustics::OnStageChanged(const StageChangedEvent& e) { SetCurrentIndex(e.stageIndex); }

void CustomActionClickAcoustics::SetCurrentIndex(int32_t value) {
  currentIndex = value;
  // Looks count from 0 and picture names from 1: value 2 shows "Bu_P005_Stage003_007".
  if (auto* picture = sprite.Get()) picture->SetSpriteName(fmt::format("Bu_P005_Stage00{}_007", value + 1));
  Sandbox::SandboxSlot* slot = m_slot.Get();
  ToyKit::SaveNow(*this, slot ? slot->sandboxObject() : nullptr);
}

void CustomActionClickAcoustics::Serialize() {
  Sandbox::SandboxSlot* slot = m_slot.Get();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  if (obj == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), ToyKit::SaveKey(slot->gameObject()->Name(), kTypeName),
                                       currentIndex);
}

void CustomActionClickAcoustics::Deserialize() {
  Sandbox::SandboxSlot* slot = m_slot.Get();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  int32_t saved = 0;
  if (obj == nullptr ||
      !Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), ToyKit::SaveKey(slot->gameObject()->Name(), kTypeName),
                                         saved))
    return;
  // An unchanged index is skipped, so loading it neither renames the picture nor saves again.
  if (saved != currentIndex) SetCurrentIndex(saved);
}
