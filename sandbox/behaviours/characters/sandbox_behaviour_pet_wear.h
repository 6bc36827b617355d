#pragma once
// A pet, or a pet display model, puts on an accessory dropped on one of its wear slots
// ("Pet_Necklace", "Pet_Facewear", "Pet_Headwear"): the accessory takes its place from the pet
// decoration tables for the pet kind and growth stage in a short move, the slot draws it at the
// kind's order, an accessory worn before drops from the pet, and the accessory is saved once in
// place. Face wear on unicorn-like pets shows their own picture until it is taken off.

#include <memory>
#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "sandbox/behaviours/characters/i_pet_wear_parts.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourPetWear : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::PetWear; }
  // The accessory's variety names the slot, or its head does on an active, Wearable pet slot; the
  // wearer is a display model or a hatched pet.
  bool Filter() override;
  // Room in the slot and the accessory over the wearer's main slot.
  bool Overlap() override;
  bool IsEnabled() override;

  void Serialize() override {}
  // Places the accessory again, silently and without saving.
  void Deserialize() override;

  // Puts the accessory into the slot and moves it to its placement; drops the one worn before when
  // the slot is full. Answers the placing sequence.
  engine::Tween DoWear(bool playParticle, bool playSound);
  // Takes the old accessory out of the slot and drops it from the wearer's position.
  void CheckBehaviourWhenReplace(SandboxObject* oldGiver);

  const engine::Tween& tween() const { return _tween; }

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  // The wearer's pet kind: its pet component's key, or a display model's scene-object name.
  std::string PetKey() const;
  // Shows the accessory's picture of that folder on its main slot.
  void ShowFacewearPicture(const char* folder);

  engine::Tween _tween;
  // The base drawing order of an accessory slot.
  int _bodySort = 0;
};

}  // namespace Sandbox
