/*
 * Ties taps on the look buttons to the stage. Start hooks up the listeners, finds the stage by
 * name and applies CurrentIndex. A later tap goes through OnButton, which follows SwitchStage with
 * a command and a save; Deserialize calls SwitchStage alone, so restoring a look sends no command.
 * CurrentIndex is the state they share and the value that is saved.
 */
#include "scenes/p005_party/click_mixer.h"

#include "engine/core/transform.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p005_party/change_stage.h"
#include "scenes/shared/toy_kit.h"
#include "sound/audio_map_data_handler.h"
#include "state/game_commands.h"
#include "state/sandbox_extensions.h"

void ClickMixer::Start() {
  engine::Ref<ClickMixer> self = this;
  for (const engine::Ref<engine::GameObject>& button : Buttons) {
    auto* slot = button ? button->GetComponent<Sandbox::SandboxSlot>() : nullptr;
    if (slot == nullptr) continue;
    engine::Ref<engine::GameObject> pressed = button;
    // The sibling index is read at the tap, not here, so it reflects the button's place at that
    // moment.
    const int id = slot->onClick().AddListener([self, pressed] {
      if (self && pressed) self->OnButton(pressed->transform()->GetSiblingIndex());
    });
    _listeners.emplace_back(slot, id);
  }
  if (Sandbox::SandboxSlot* down = Down.Get()) {
    const int id = down->onClick().AddListener([self] {
      if (AudioMapDataHandler* visualiser = self ? self->curmesh.Get() : nullptr)
        visualiser->BeginPlay = !visualiser->BeginPlay;
    });
    _listeners.emplace_back(down, id);
  }
  engine::Transform* stage = TransformUtility::Find(kStageName);
  _ChangeStage = stage ? stage->GetComponent<ChangeStage>() : nullptr;
  SwitchStage(CurrentIndex);
}

void ClickMixer::OnDestroy() {
  for (auto& [slot, id] : _listeners)
    if (slot) slot->onClick().RemoveListener(id);
  _listeners.clear();
}

void ClickMixer::OnButton(int siblingIndex) {
  if (siblingIndex == CurrentIndex || !CanClick) return;
  SwitchStage(siblingIndex);
  SendCommand(StageChangedCommand(siblingIndex));
  ToyKit::SaveNow(*this, GetComponent<Sandbox::SandboxObject>());
}

void ClickMixer::SwitchStage(int index) {
  if (!CanClick) return;
  CanClick = false;
  for (size_t i = 0; i < Buttons.size(); ++i) {
    engine::GameObject* button = Buttons[i].Get();
    if (button == nullptr) continue;
    engine::Transform* t = button->transform();
    // The lit button is matched by its place in Buttons, while OnButton passes a sibling index, so
    // the list has to follow the sibling order from 0.
    const bool current = static_cast<int>(i) == index;
    if (t->ChildCount() > 0) t->GetChild(0)->gameObject()->SetActive(current);
    if (t->ChildCount() > 1) t->GetChild(1)->gameObject()->SetActive(!current);
  }
  CurrentIndex = index;
  // Buttons count from 0 and looks from 1: index 2 asks for look 3.
  if (ChangeStage* stage = _ChangeStage.Get()) stage->ChangeStageData(index + 1);
  CanClick = true;
}

void ClickMixer::Serialize() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  if (obj == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), ToyKit::MainSlotKey(obj, kTypeName), CurrentIndex);
}

void ClickMixer::Deserialize() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  int32_t saved = 0;
  if (obj == nullptr ||
      !Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), ToyKit::MainSlotKey(obj, kTypeName), saved))
    return;
  // If this runs before Start, _ChangeStage is still empty; CurrentIndex keeps the saved look and
  // Start applies it to the stage.
  if (saved != CurrentIndex) SwitchStage(saved);
}
