#pragma once
// Plays a sound as a drag of its object starts, attached to `soundsTF` (unattached without one).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"

class PlaySoundOnStartDrag : public engine::Behaviour, public Sandbox::ICustomActionDrag {
 public:
  std::string soundEventNamePlayOnStartDrag;
  engine::Ref<engine::Transform> soundsTF;

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("soundEventNamePlayOnStartDrag", soundEventNamePlayOnStartDrag);
    v("soundsTF", soundsTF);
  }
};
