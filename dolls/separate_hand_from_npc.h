#pragma once
// A seat's hook: while a doll sits on it, the doll's two hand slots (with what they hold) move
// under the seat's `handTra`, so that they draw with the seat's hand layer; when it gets up they
// go back under the doll, keeping their place in the world. Only dolls (variety "Adult").

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"

class SeparateHandFromNpc : public engine::Behaviour, public Sandbox::ICustomActionSit {
 public:
  // Where the hands go.
  engine::Ref<engine::Transform> handTra;
  // Gives `handTra` a sorting group at the seat's order + 10.
  bool needSorting = false;

  template <class V>
  void VisitFields(V& v) {
    v("handTra", handTra);
    v("needSorting", needSorting);
  }

  void EnterCustomActionSit(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionSit(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                            Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionSit(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                          Sandbox::SandboxBehaviour* behaviour) override;

 private:
  static void MoveHands(Sandbox::SandboxObject* doll, engine::Transform* to);
};
