#pragma once
// The liquid-food bottle: it shows its held look while dragged, and touched against an empty pet
// feeder it fills the feeder with water.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionDragLiquidFood : public Sandbox::SandboxMonoBehaviour,
                                   public Sandbox::ICustomActionDrag,
                                   public Sandbox::ICustomActionContact {
 public:
  // Settings: the resting and the held looks.
  engine::Ref<engine::Transform> defaultTs;
  engine::Ref<engine::Transform> dragTs;

  void Start() override { ShowHeld(false); }
  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    ShowHeld(true);
  }
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    ShowHeld(false);
  }
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("defaultTs", defaultTs);
    v("dragTs", dragTs);
  }

 private:
  void ShowHeld(bool held);
};
