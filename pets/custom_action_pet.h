/*
 * Declares the component that answers the sandbox's custom-action hooks for a pet. Each of the six
 * actions arrives as a Start and an End with the same three arguments, a receiving slot, a giving
 * object and the behaviour; feeding adds an Enter hook. The Ends of the landing and toilet actions
 * are empty, so nothing their Starts set going is undone there. Tween sequences and drink watchers
 * are members rather than locals, so they can outlast the hook call that created them.
 */
#pragma once
// How the sandbox behaviours reach a pet: dragging, landing, sleeping, the pet toilet, eating and
// drinking at the mouth, and the fish tank change the pet's state, play its effects and sounds,
// run its growth by food and drink and leave droppings.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}

// Declared at global scope on purpose: inside Sandbox this would name a different type,
// Sandbox::PetBase, and Pet() would no longer return the pet class.
class PetBase;

namespace Sandbox {

class CustomActionPet : public SandboxMonoBehaviour,
                        public ICustomActionAfterGround,
                        public ICustomActionDrag,
                        public ICustomActionSleep,
                        public ICustomActionShit,
                        public ICustomActionFeed,
                        public ICustomActionAfterPlaceFishtank,
                        public IPrefabRequiredAssets {
 public:
  static constexpr const char* kObjectOnEffect = "Particles/Prefabs/Common/Npc/ObjectOn.prefab";
  static constexpr const char* kEatEffect = "Particles/Prefabs/Common/Npc/NpcEat.prefab";
  static constexpr const char* kEatHappyEffect = "Particles/Prefabs/Common/Npc/NpcEatHappy.prefab";
  static constexpr const char* kEatUnhappyEffect = "Particles/Prefabs/Common/Pet/PetEatUnHappy.prefab";
  static constexpr const char* kPetShitPrefab = "Contents/P006PetRoom/Prefabs/PetShit.prefab";

  // The child "Sounds", else this component's own transform.
  engine::Transform* soundsTF();

  // The matching End does nothing, so whatever is begun here has to finish by itself.
  void StartCustomActionAfterGround(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterGround(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionShit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionShit(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  // Feeding is the only action with a third hook; its work is split over Enter, Start and End, and
  // a change to one should be checked against the other two.
  void EnterCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlaceFishtank(SandboxSlot* receiver, SandboxObject* giver,
                                           SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlaceFishtank(SandboxSlot* receiver, SandboxObject* giver,
                                         SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Public and held by value, so code outside the class can reach the sequences too.
  std::vector<engine::Sequence> sequenceList;
  // Per-frame watchers of drinking cups.
  engine::Event<> onDrinkSoundStop;

 private:
  PetBase* Pet() const;
  std::string PetHash() const;
  void AddSequence(const engine::Sequence& sequence);
  void RemoveDrinkWatchers();
  void SetBubbles(SandboxObject* giver, bool active);

  // A Ref and not a raw pointer, because the transform belongs to the scene and can be destroyed
  // separately from this component.
  engine::Ref<engine::Transform> _soundsTF;
  std::vector<int> _drinkWatchers;
};

}  // namespace Sandbox
