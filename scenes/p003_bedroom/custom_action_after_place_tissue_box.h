#pragma once
// The tissue box: its tips stick out while it holds a tissue; a tissue put back becomes a fresh dry
// one ("TissueNotUse"), invisible inside the box, with a sound in and a sound out.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceTissueBox : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kDryVariety = "TissueNotUse";

  engine::Ref<Sandbox::SandboxSlot> m_slot;
  std::vector<engine::Ref<engine::GameObject>> TissueParts;
  std::string tissueOutSound;
  std::string tissueInSound;

  template <class V>
  void VisitFields(V& v) {
    v("TissueParts", TissueParts);
    v("tissueOutSound", tissueOutSound);
    v("tissueInSound", tissueInSound);
  }

  void Start() override;
  // Every tip shows while the box's "Container" holds a tissue, none while it is empty.
  void CheckTissueCount();

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
};
