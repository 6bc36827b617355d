/*
 * Declares the component that implements six hook interfaces for an animal, each with a start and
 * an end, and feeding with an enter as well. The hooks share the animal's state, the list of
 * pending sequences and the drink watchers, which are private or managed by the private helpers.
 */
#pragma once
// How the sandbox behaviours reach an animal: dragging, landing, sleeping, the pet toilet, eating
// and drinking at the mouth and the fish tank change its state, tilt and drain drinking cups, play
// its effects and tell the horse's and dog's controllers that it has eaten.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}

class AnimalState;

namespace Sandbox {

class CustomActionAnimal : public SandboxMonoBehaviour,
                           public ICustomActionAfterGround,
                           public ICustomActionDrag,
                           public ICustomActionSleep,
                           public ICustomActionShit,
                           public ICustomActionFeed,
                           public ICustomActionAfterPlaceFishtank {
 public:
  static constexpr const char* kFishShitPrefab = "Contents/P006PetRoom/Prefabs/FishShit.prefab";
  static constexpr const char* kPetShitPrefab = "Contents/P006PetRoom/Prefabs/PetShit.prefab";

  // Gives the place where the animal's sounds play; falls back to its own transform.
  engine::Transform* soundsTF();
  // Null until the parts have been looked up, and afterwards too if the object has no AnimalState
  // below it.
  AnimalState* state() const { return _state.Get(); }

  void StartCustomActionAfterGround(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  // Landing needs no work at its end, since the GroundIn state returns to Idle by itself.
  void EndCustomActionAfterGround(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionShit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  // Nothing to undo here: the dropping is left by a sequence begun in the start hook.
  void EndCustomActionShit(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void EnterCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlaceFishtank(SandboxSlot* receiver, SandboxObject* giver,
                                           SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlaceFishtank(SandboxSlot* receiver, SandboxObject* giver,
                                         SandboxBehaviour* behaviour) override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Sequences still pending for this animal. A delayed call that uses the component has to be
  // added here, or it could run after the component is destroyed.
  std::vector<engine::Sequence> sequenceList;
  // Raised from Update in each frame while it has listeners, so a watcher on it works as a poll
  // and not as a one-time notice.
  engine::Event<> onDrinkSoundStop;

 private:
  void FindParts();
  // Takes a plain integer because AnimalState is only forward-declared here, and its nested State
  // enum cannot be named without the full class.
  void ChangeState(int state);
  bool Sleeps(const SandboxSlot* receiver) const;
  std::string Hash() const;
  void AddSequence(const engine::Sequence& sequence);
  void RemoveDrinkWatchers();
  // Shows or hides the bubble node under the giver's main slot for the two fish tank hooks.
  void SetFishBubble(SandboxObject* giver, bool active);

  engine::Ref<engine::Transform> _soundsTF;
  engine::Ref<AnimalState> _state;
  // Listener ids on onDrinkSoundStop, one for each cup being drunk; emptied when the drink ends.
  std::vector<int> _drinkWatchers;
};

}  // namespace Sandbox
