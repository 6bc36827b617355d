#pragma once
// A grooming tool of the stable (the broom among them): a particle child that shows while the tool
// is dragged or while it touches a horse, a dragging sound, and for the broom the sweeping of dung
// touched for a second. The horse's own component clears its need; nothing here is saved.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterDragHorseTool : public Sandbox::SandboxMonoBehaviour,
                                       public Sandbox::ICustomActionDrag,
                                       public Sandbox::ICustomActionContact,
                                       public Sandbox::ICustomActionWhenDrag {
 public:
  // Seconds of the broom's touch that sweep a dung object away.
  static constexpr float kSweepSeconds = 1.0f;

  // Settings of the template.
  bool playSoundWhenDragging = false;
  std::string draggingSound;
  engine::Ref<engine::GameObject> par;
  bool playParWhenValid = false;

  void Start() override;
  void Update() override;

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

  // The tool touches a horse (or, with the dragging sound, the broom a dung object).
  bool isContactingHourse = false;
  // Seconds the broom has touched the dung of that slot; none when it is not tracked.
  std::optional<float> SweepTime(const Sandbox::SandboxSlot* slot) const;

  template <class V>
  void VisitFields(V& v) {
    v("playSoundWhenDragging", playSoundWhenDragging);
    v("draggingSound", draggingSound);
    v("par", par);
    v("playParWhenValid", playParWhenValid);
  }

 private:
  void ShowPar(bool shown);
  void Sweep(Sandbox::SandboxSlot* slot);
  void Forget(const Sandbox::SandboxSlot* slot);
  bool IsBroom(const Sandbox::SandboxObject* giver) const;

  // Touch time of each dung slot, and the slots in order of first touch (an emptied entry stays
  // until the drag ends).
  std::vector<std::pair<engine::Ref<Sandbox::SandboxSlot>, float>> poops;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> _receivers;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> _contactReceivers;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
};
