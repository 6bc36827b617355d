#pragma once
// One-shot notices for the makers of new objects (shelves handing out stickers, item creators):
// the first drag start, drag end and landing after listeners were added. Each notice fires once,
// then is empty until listeners are added again.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "sandbox/i_behaviour_hooks.h"

namespace Sandbox {

class CustomActionAfterDragItem : public engine::Behaviour, public ICustomActionDrag, public ICustomActionAfterGround {
 public:
  engine::Event<SandboxObject*> onFirstStartDrag;
  engine::Event<SandboxObject*> onFirstEndDrag;
  engine::Event<SandboxObject*> onFirstStartGround;

  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterGround(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterGround(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
};

}  // namespace Sandbox
