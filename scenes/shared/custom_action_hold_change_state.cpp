#include "scenes/shared/custom_action_hold_change_state.h"

#include "pets/actions/switch_active_child.h"

void CustomActionHoldChangeState::StartCustomActionHold(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                        Sandbox::SandboxBehaviour*) {
  if (Sandbox::SwitchActiveChild* looks = switchChild.Get()) looks->SwitchChild(holdState);
}

void CustomActionHoldChangeState::EndCustomActionHold(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                      Sandbox::SandboxBehaviour*) {
  // One look back from the switcher's own index, which the held look did not change.
  if (Sandbox::SwitchActiveChild* looks = switchChild.Get()) looks->SwitchLast();
}
