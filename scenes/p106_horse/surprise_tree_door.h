#pragma once
// The hollow tree's door, its key and the ventilation duct the key hides in. The key unlocks and
// opens the door; from then on a click opens and closes it, and the room behind it works only
// while it is open. The door's lock and open state are saved with the tree; the duct sparkles
// until the key has once been taken out of it on this device.

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterClickTreeDoor : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "CustomActionAfterClickTreeDoor";

  // Settings of the template.
  engine::Ref<engine::PolygonCollider2D> openCol;
  engine::Ref<engine::PolygonCollider2D> closeCol;
  engine::Ref<engine::PolygonCollider2D> doorCol;
  engine::Ref<engine::BoxCollider2D> containerCol2d;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> obj;
  engine::Ref<engine::Animator> animator;
  std::string openSound;
  std::string closeSound;
  engine::Ref<engine::Transform> soundsTf;

  // The door's states and trigger.
  const std::string openAniName = "aniOpen";
  const std::string openAni2Name = "aniLoclOpen";
  const std::string idleAniName = "aniIdle";
  const std::string startAniName = "Empty";
  const std::string clickTrigger = "Click";

  bool isLocked = true;
  bool isOpened = false;

  void Awake() override;
  void OnDestroy() override;
  void Serialize() override;
  void Deserialize() override;

  // The key touched the tree: a locked door opens for good. True when it did.
  bool Unlock(Sandbox::SandboxObject* key);
  // A click on the door's slot.
  void OnClickDoor();

  template <class V>
  void VisitFields(V& v) {
    v("openCol", openCol);
    v("closeCol", closeCol);
    v("doorCol", doorCol);
    v("containerCol2d", containerCol2d);
    v("slot", slot);
    v("obj", obj);
    v("animator", animator);
    v("openSound", openSound);
    v("closeSound", closeSound);
    v("soundsTf", soundsTf);
  }

 private:
  void ShapeDoor(bool open);
  void EnableRoom(bool enabled);
  void Save();
  std::string Key(const char* suffix) const;
  std::string CurrentState() const;

  int _clickId = -1;
};

class CustomActionAfterContactKey : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V&) {}
};

class CustomActionAfterPlaceVentilationDuct : public Sandbox::SandboxMonoBehaviour,
                                              public Sandbox::ICustomActionAfterPlace {
 public:
  // The device-wide memory that the key has once been taken out of a duct.
  static constexpr const char* kFirstTookKey = "P106_Key_FirstTook";

  // Setting of the template: the sparkle.
  engine::Ref<engine::GameObject> par;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("par", par);
  }
};

// The door's look in a state of its state machine: the animator's object shows its child "Open"
// or its child "Closed", whichever the state has.
class TreeDoorLookBehaviour : public engine::StateMachineBehaviour {
 public:
  bool open = false;

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

  template <class V>
  void VisitFields(V& v) {
    v("open", open);
  }
};
