/*
 * Declares a component that takes part in dragging through three sandbox hook interfaces: drag
 * start and end, the drag itself, and contact with a receiving slot. The hooks share the run-time
 * fields, so what one hook records stays available to the later ones of the same drag. The
 * settings come in by name through VisitFields, while the run-time fields stay out of it and begin
 * at their initializers. PlayParticle and StopParticle both take the receiving slot, because the
 * effect belongs to that slot and not to the dragged object.
 */
#pragma once
// Effects while an object is dragged: a trail that starts shortly after the drag begins, drag
// sounds, and an effect copied onto chosen slots of chosen objects while the dragged object touches
// them (with one "interact" report per object and drag); released on such a slot, it falls.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}

class CustumActionAfterDragAndPlayParticle : public Sandbox::SandboxMonoBehaviour,
                                             public Sandbox::ICustomActionDrag,
                                             public Sandbox::ICustomActionWhenDrag,
                                             public Sandbox::ICustomActionContact {
 public:
  // Shared by all instances and absent from VisitFields, so a template cannot override it.
  static constexpr int kSortingOrder = 100;

  // A receiving slot matches when its object's variety is `variety` and its own name `responseSlot`.
  struct FilterNode {
    // Both strings start empty, and an entry keeps them together, so a variety is always paired
    // with its own slot name. For two slots of one variety the list needs two entries.
    std::string variety;
    std::string responseSlot;

    // The visitor receives each member by reference together with its key, so the same function
    // can serve for reading a node and for filling one. The key is a separate string: renaming a
    // member does not rename it.
    template <class V>
    void VisitFields(V& v) {
      v("variety", variety);
      v("responseSlot", responseSlot);
    }
  };

  // Settings of the template.
  std::vector<FilterNode> filterList;
  // The references here start empty until the template sets them, so an unset one must be expected
  // wherever they are used.
  engine::Ref<engine::GameObject> dragParticleRoot;
  float delayTime = 0.0f;
  engine::Ref<engine::GameObject> particleOnGiver;
  engine::Ref<engine::GameObject> particleOnReceiver;
  std::string particleNodeNameOnReceiver;
  float receiverDelayDestroy = 0.0f;
  std::string dragParticleSoundEventName;
  std::string dragParticleStopSoundEventName;
  std::string dragSoundEventName;
  std::string dragStopSoundEventName;
  engine::Ref<engine::Transform> soundsTF;
  bool isDraggingParticle = false;
  bool isGradual = false;
  bool sendYQ = false;

  // The four fields from here on are not passed to VisitFields. They hold the progress of effects,
  // not configuration, and a new instance starts with nothing playing and an empty list.
  bool isPlayingGradualPar = false;
  engine::Sequence _seq;
  std::vector<std::string> recivers;
  bool isPlayingParticle = false;

  // Static, with the entry and the slot passed in, so the answer cannot depend on this instance's
  // drag state.
  static bool Matches(const FilterNode& node, const Sandbox::SandboxSlot* receiver);
  void PlayParticle(Sandbox::SandboxSlot* receiver);
  void StopParticle(Sandbox::SandboxSlot* receiver, bool immediately);

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void Drag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    // Each key is paired by hand with its member. A new setting has to be added here as well, or
    // the visitor never sees it and it keeps its initializer.
    v("filterList", filterList);
    v("dragParticleRoot", dragParticleRoot);
    v("delayTime", delayTime);
    v("particleOnGiver", particleOnGiver);
    v("particleOnReceiver", particleOnReceiver);
    v("particleNodeNameOnReceiver", particleNodeNameOnReceiver);
    v("receiverDelayDestroy", receiverDelayDestroy);
    v("dragParticleSoundEventName", dragParticleSoundEventName);
    v("dragParticleStopSoundEventName", dragParticleStopSoundEventName);
    v("dragSoundEventName", dragSoundEventName);
    v("dragStopSoundEventName", dragStopSoundEventName);
    v("soundsTF", soundsTF);
    v("isDraggingParticle", isDraggingParticle);
    v("isGradual", isGradual);
    v("sendYQ", sendYQ);
  }

 private:
  void TouchEnded(Sandbox::SandboxSlot* receiver);
};
