#pragma once
// How the sandbox behaviours reach a doll: its pose while dragged, sitting and standing, the hands
// reaching for what they hold, sleep in a bed with the quilt drawn up, bubbles under water, a happy
// voice, and what it does with food, cups and bubble gum brought to its mouth.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Animator;
}

class AnimatorDeployer;
class DeployersGenerator;

namespace Sandbox {

class CustomActionAdult : public SandboxMonoBehaviour,
                          public ICustomActionDrag,
                          public ICustomActionHold,
                          public ICustomActionSit,
                          public ICustomActionSleep,
                          public ICustomActionFeed,
                          public ICustomActionAfterGround,
                          public ICustomActionAfterPlaceFishtank,
                          public ICustomActionAfterPlace {
 public:
  static constexpr const char* kObjectOnEffect = "Particles/Prefabs/Common/Npc/ObjectOn.prefab";
  static constexpr const char* kEatEffect = "Particles/Prefabs/Common/Npc/NpcEat.prefab";
  static constexpr const char* kEatHappyEffect = "Particles/Prefabs/Common/Npc/NpcEatHappy.prefab";
  static constexpr const char* kFishtankBubbles = "AllItems/ItemsOnFace/Offset/Items/NpcBubblesInWater";
  // Seconds from the first bite (or chew) to the end of eating (or the bubble).
  static constexpr float kEatTime = 3.1f;

  engine::Ref<engine::Transform> soundsTF;
  // A bubble hangs on the doll or a gum is being chewed.
  bool isBubbleGumSuspended = false;
  // A solid food is being eaten.
  bool isEating = false;
  // The pending delayed calls of eating and chewing; killed with the component.
  std::vector<engine::Sequence> sequenceList;
  // The hand slots taking part in a two-handed hold.
  std::vector<engine::Ref<SandboxSlot>> hands;
  // The seats the doll hovers over or sits on, and the one it last sat down on.
  std::vector<engine::Ref<SandboxSlot>> receiverSits;
  engine::Ref<SandboxSlot> receiverSit;
  // The watchers of drinking cups, run every frame.
  engine::Event<> onDrinkSoundStop;

  void Update() override;
  void OnDestroy() override;

  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterGround(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterGround(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void EnterCustomActionHold(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionHold(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionHold(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EnterCustomActionSit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionSit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionSit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlaceFishtank(SandboxSlot* receiver, SandboxObject* giver,
                                           SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlaceFishtank(SandboxSlot* receiver, SandboxObject* giver,
                                         SandboxBehaviour* behaviour) override;
  void EnterCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  // A bubble on the doll's "Bubble" slot.
  void StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;

  // The doll's happy voice by its gender in the outfit table; called by ride toys.
  void PlayHappyVO();

  // The bubble template of gum `number` of the set `varietyNumber` (105: the snow park's).
  static std::string BubblePath(int32_t varietyNumber, int32_t number);
  // The gum number after "BubbleGum" in a gum's name; none when there is no number.
  static std::optional<int32_t> GumNumber(const std::string& name);
  // The template name of an object: its record's object id's last path part before ".prefab".
  static std::string TemplateName(SandboxObject& obj);

  template <class V>
  void VisitFields(V& v) {
    v("soundsTF", soundsTF);
  }

 private:
  SandboxObject* Doll() const;
  // The doll's main slot's animator and deployers.
  engine::Animator* MainAnimator() const;
  DeployersGenerator* MainGenerator() const;
  AnimatorDeployer* MainAnimatorDeployer() const;
  // The animator deployer reached from a mouth slot by climbing to "AllItems" and its sibling "Main".
  static AnimatorDeployer* AllItemsDeployer(const SandboxSlot* receiver);
  // The deployer of the component's own child "Main".
  AnimatorDeployer* OwnMainDeployer() const;
  // soundsTF, else the child "Sounds", else none.
  engine::Transform* SoundsOrChild() const;
  bool IsSleeping() const;
  void SetNpcSleep(bool shown);
  void KeepSequence(const engine::Sequence& sequence);

  void EatFood(SandboxSlot* receiver, SandboxObject* food);
  void EndEating(engine::Ref<SandboxObject> food);
  void ChewGum(SandboxSlot* receiver, SandboxObject* gum);
  void MakeBubble(engine::Ref<SandboxObject> gum, int32_t number);
  void DropOffForSleep();
  engine::Routine StartSleepingWhenReady();
  void RemoveDrinkWatchers();

  std::vector<int> _drinkWatchers;
};

}  // namespace Sandbox
