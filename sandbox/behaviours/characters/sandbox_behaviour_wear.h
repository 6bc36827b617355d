#pragma once
// A doll, a mannequin or another dressable object puts on a wearable item dropped on one of its
// wear slots (tagged Wearable, named after the kind of item it takes: "Suit", "Shoes", "HeadWear",
// "Wings", "FaceWear", "FacePainting", "Hairroll", "FaciaMask", "EyesMask" ...). Starting dresses
// the wearer by the item's kind with a short animation, sounds and particles, drops the item worn
// before when the slot is now full, reports "dressup" and saves the item once it is on; the end
// undoes the dressing; a saved item is dressed again silently once the deployers are ready.
// Slots whose name contains "Pet" belong to the pet wear behaviour.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace engine {
class Transform;
}

namespace Sandbox {

class IDeployersGenerator;

class SandboxBehaviourWear : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Wear; }
  // The item's variety, or its head, names the slot; the slot is Wearable and not a pet's.
  bool Filter() override;
  // The slot has room and the item's main-slot collider touches the slot's area (the large wear
  // slots, face wear on a doll) or holds the slot's position.
  bool Overlap() override;
  // Opened masks only, room in the slot, and the slot's scene object active.
  bool IsEnabled() override;

  void Serialize() override {}
  // Starts the restore routine on the item: dresses it silently once its deployers and the doll's
  // animator are ready.
  void Deserialize() override;

  // Dresses the wearer by the kind of the item already in the slot, with the move, slide, sounds
  // and particles asked for; starts the replacement of the item worn before when the slot is full.
  // Answers the wear sequence, or none for head wear without a dress-up deployer.
  engine::Tween DoWear(bool playParticle, bool playSound, bool playTween);
  // Takes the old item out of the slot, ends its wear and drops it beside the wearer (behind it,
  // raised by 0.01, with `isOldGiverBehind`).
  void CheckBehaviourWhenReplace(SandboxObject* oldGiver, engine::Vector3 scale, engine::Vector2 offset,
                                 bool isOldGiverBehind);
  // The wearer lies somewhere inside an in-scene scroll list.
  bool IsParentInMask() const;

  // The text before the variety's first decimal digit (all of it without a digit).
  static std::string VarietyHead(std::string_view variety);

  // The wear sequence of the last start or restore.
  const engine::Tween& tween() const { return _tween; }

  // What "dressup" reports for an object: its id's last path piece before ".prefab".
  static std::string TemplateName(SandboxObject* obj);

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  enum class Replacement { EyesMask, DressUp, HeadWear, Hairroll, Suit, Shoes };

  // The kind steps of DoWear; `order` is the receiving slot's order to be.
  void DressUpItem(engine::Sequence& sequence, bool playTween, int& order);
  bool DressHeadWear(engine::Sequence& sequence, bool playTween);
  void DressHairRoll(engine::Sequence& sequence, bool playParticle);
  void DressSuit();
  void DressShoes();
  // The slot's parent node starts at `from` and comes back to rest, slid with playTween.
  void SlideSlotParent(engine::Sequence& sequence, bool playTween, engine::Vector3 from);
  void StartReplacement(Replacement kind);
  static engine::Routine DoFullCheck(std::weak_ptr<SandboxBehaviour> self, engine::Ref<SandboxSlot> slot,
                                     engine::Ref<SandboxObject> item, Replacement kind);
  void Replace(Replacement kind, SandboxObject* oldGiver);
  static engine::Routine WearDeserialize(std::weak_ptr<SandboxBehaviour> self, engine::Ref<SandboxSlot> slot,
                                         engine::Ref<SandboxObject> item);

  void TakeOffHeadWear();
  void TakeOffDressUpItem();
  void TakeOffHairRoll();

  // The doll's main node under the parent of the slot's "AllItems" ancestor, or none.
  engine::Transform* DollMain() const;
  // The sandbox object owning DollMain when its variety is "Adult", else none.
  SandboxObject* Doll() const;
  // The wearer's face anchor of the doll's face-node component, or the named descendant.
  engine::Transform* FaceAnchor(bool facePainting) const;
  void TrackDressUp();

  engine::Tween _tween;
};

}  // namespace Sandbox
