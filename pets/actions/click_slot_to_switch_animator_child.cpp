/*
 * Steps through a list of animator states on each tap, playing the state and its sound together,
 * then asks for the object to be saved. The slot is fetched in Awake, and both the save key and
 * the record are found through it. The index moves before the save, so what Serialize writes is
 * the state just chosen.
 */
#include "pets/actions/click_slot_to_switch_animator_child.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "pets/actions/slot_clicks.h"
#include "pets/actions/slot_saving.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"

namespace Sandbox {

namespace {
constexpr const char* kTag = "ClickSlotToSwitchAnimatorChild";
}  // namespace

void ClickSlotToSwitchAnimatorChild::Awake() { _sandboxSlot = GetComponent<SandboxSlot>(); }

void ClickSlotToSwitchAnimatorChild::Start() { SlotClicks::Listen(this, kTag); }

void ClickSlotToSwitchAnimatorChild::OnClick() {
  SwitchAnimator();
  if (SandboxSlot* slot = _sandboxSlot.Get()) PetSaving::Save(*this, slot->sandboxObject());
}

void ClickSlotToSwitchAnimatorChild::SwitchAnimator() {
  ENGINE_FAIL_COND_MSG(animatorNames.empty(), kTag, "no animator states on " + gameObject()->Name());
  // Steps before playing and wraps at the end: from index 0, three names play as 1, 2, 0.
  int32_t next = _currentIndex + 1;
  if (next >= static_cast<int32_t>(animatorNames.size())) next = 0;
  _currentIndex = next;
  const std::string& state = animatorNames[static_cast<size_t>(next)];
  engine::Log::Warning("[ClickSlotToSwitchAnimatorChild]  Play: " + state);
  if (engine::Animator* a = animator.Get()) a->Play(state);
  // The sound list may be shorter than the state list, so the index is checked against it
  // separately before the entry is read.
  if (next < static_cast<int32_t>(soundEventNames.size()) && !soundEventNames[static_cast<size_t>(next)].empty())
    SoundManager::PlaySound(soundEventNames[static_cast<size_t>(next)], soundTF);
}

std::string ClickSlotToSwitchAnimatorChild::SaveKey() const {
  return SlotSaving::Key(_sandboxSlot.Get(), *gameObject(), "Sandbox.ClickSlotToSwitchAnimatorChild");
}

void ClickSlotToSwitchAnimatorChild::Serialize() {
  if (SandboxObjectDataT* record = SlotSaving::Record(_sandboxSlot.Get(), *gameObject(), kTag))
    Extensions::UpdateExtraData(*record, SaveKey(), _currentIndex);
}

void ClickSlotToSwitchAnimatorChild::Deserialize() {}

}  // namespace Sandbox
