/*
 * Gives a dragged stable tool its particle and sound, and lets a broom sweep dung. The start and
 * end of a drag empty the dung lists and switch the particle; the contact hooks in between record
 * touched slots and set the contact flag that Drag reads before it plays the sound. Dung is
 * tracked in two lists filled together, one with touch times and one with the order of touch,
 * which Update walks each frame. When an entry reaches the time limit, Sweep looks up the object
 * in that slot, detaches it, resets it and destroys it.
 */
#include "scenes/p106_horse/custom_action_after_drag_horse_tool.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_behaviour.h"
#include "scenes/p106_horse/stable_kit.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void CustomActionAfterDragHorseTool::Start() {
  ShowPar(false);
  _sandboxObject = GetComponent<SandboxObject>();
}

void CustomActionAfterDragHorseTool::ShowPar(bool shown) {
  if (engine::GameObject* particle = par.Get()) particle->SetActive(shown);
}

bool CustomActionAfterDragHorseTool::IsBroom(const SandboxObject* giver) const {
  return giver && giver->variety() == "HorseTool" && giver->subvariety() == "Broom";
}

// The empty result means "not tracked" and differs from a time of 0.0, which a slot has right
// after its first touch; callers test for presence, not for the value.
std::optional<float> CustomActionAfterDragHorseTool::SweepTime(const SandboxSlot* slot) const {
  for (const auto& [tracked, seconds] : poops)
    if (tracked.Get() == slot) return seconds;
  return std::nullopt;
}

// ---- Dragging ------------------------------------------------------------------------------------

void CustomActionAfterDragHorseTool::StartCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  _receivers.clear();
  poops.clear();
  // Without playParWhenValid the particle runs for the whole drag; with it, the contact hooks
  // switch it on later.
  if (!playParWhenValid) ShowPar(true);
  if (playSoundWhenDragging) SoundManager::PlaySound(draggingSound, engine::Ref<engine::Transform>(transform()));
}

void CustomActionAfterDragHorseTool::EndCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  _receivers.clear();
  poops.clear();
  ShowPar(false);
}

void CustomActionAfterDragHorseTool::Drag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (!playSoundWhenDragging) return;
  // With playParWhenValid the sound follows the contact flag; without it, each call of this hook
  // plays the sound.
  if (playParWhenValid && !isContactingHourse) return;
  SoundManager::PlaySound(draggingSound, engine::Ref<engine::Transform>(transform()));
}

// ---- Contacts ------------------------------------------------------------------------------------

void CustomActionAfterDragHorseTool::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour*) {
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  if (target == nullptr) return;
  // The SweepTime test keeps a second enter on the same slot from adding a duplicate or restarting
  // its time.
  if (IsBroom(giver) && target->variety() == "HorsePoop" && !SweepTime(receiver)) {
    poops.emplace_back(receiver, 0.0f);
    _receivers.emplace_back(receiver);
    if (playParWhenValid) ShowPar(true);
    if (playSoundWhenDragging) isContactingHourse = true;
  }
  // Horse contacts are recorded only with the dragging sound on, so the particle for a horse needs
  // both flags.
  if (playSoundWhenDragging && StableKit::IsHorse(target)) {
    _contactReceivers.emplace_back(receiver);
    isContactingHourse = true;
    if (playParWhenValid) ShowPar(true);
  }
}

void CustomActionAfterDragHorseTool::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

void CustomActionAfterDragHorseTool::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                            Sandbox::SandboxBehaviour*) {
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  if (IsBroom(giver) && SweepTime(receiver)) {
    if (playParWhenValid) ShowPar(false);
    Forget(receiver);
    if (playSoundWhenDragging) isContactingHourse = false;
  }
  if (playSoundWhenDragging && StableKit::IsHorse(target)) {
    std::erase_if(_contactReceivers, [receiver](const engine::Ref<SandboxSlot>& s) { return !s || s.Get() == receiver; });
    // Two horses can be touched at once: leaving one keeps an entry, so flag and particle stay
    // until the last is left.
    if (_contactReceivers.empty()) {
      isContactingHourse = false;
      if (playParWhenValid) ShowPar(false);
    }
  }
}

// Removes the slot from both lists, so an interrupted sweep is lost: after 0.6 seconds of touch
// and a break, the next contact counts from 0 again.
void CustomActionAfterDragHorseTool::Forget(const SandboxSlot* slot) {
  std::erase_if(poops, [slot](const auto& entry) { return entry.first.Get() == slot; });
  std::erase_if(_receivers, [slot](const engine::Ref<SandboxSlot>& s) { return s.Get() == slot; });
}

// ---- Sweeping ------------------------------------------------------------------------------------

void CustomActionAfterDragHorseTool::Update() {
  const float dt = engine::Time::DeltaTime();
  // The list keeps its length while the drag lasts: a swept entry is emptied, not removed.
  for (size_t i = 0; i < _receivers.size(); ++i) {
    SandboxSlot* slot = _receivers[i].Get();
    if (slot == nullptr) continue;
    auto it = std::find_if(poops.begin(), poops.end(), [slot](const auto& e) { return e.first.Get() == slot; });
    if (it == poops.end()) continue;
    it->second += dt;
    // At 0.25 seconds a frame the sums are 0.25, 0.5, 0.75 and 1.0, and the fourth frame sweeps,
    // since the limit itself counts as reached.
    if (it->second < kSweepSeconds) continue;
    // Both lists let go of the slot before Sweep destroys its object; `it` is invalid from here
    // on.
    poops.erase(it);
    _receivers[i] = nullptr;
    Sweep(slot);
  }
}

void CustomActionAfterDragHorseTool::Sweep(SandboxSlot* slot) {
  SandboxObject* dung = slot->sandboxObject();
  if (dung == nullptr) return;
  // Dung lying on the ground goes quietly; dung someone holds is taken with an event.
  if (dung->belongSlot()) StableKit::Track(*this, "interact", 2, {_sandboxObject.Get(), dung});
  StableKit::TakeFromHolder(dung);
  // The reset works on the living object and so has to come before Destroy.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *dung);
  engine::Object::Destroy(dung->gameObject());
}
