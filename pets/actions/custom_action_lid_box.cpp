/*
 * Keeps the container slot's game object active only while the lid's current child is named
 * "Open": Start applies the present index once and listens for later switches.
 */
#include "pets/actions/custom_action_lid_box.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Sandbox {

void CustomActionLidBox::Start() {
  SwitchActiveChild* lid = switcher.Get();
  if (!lid || !containerSlot.Get()) return;
  engine::Ref<CustomActionLidBox> self = this;
  lid->onSwitch.Add([self](int32_t index) {
    if (CustomActionLidBox* box = self.Get()) box->ApplyLid(index);
  });
  ApplyLid(lid->currentIndex);
}

void CustomActionLidBox::ApplyLid(int32_t index) {
  SwitchActiveChild* lid = switcher.Get();
  SandboxSlot* container = containerSlot.Get();
  if (!lid || !container) return;
  const engine::Transform* looks = lid->transform();
  // The range test runs first, so -1 or an index equal to the child count closes the box without
  // reaching GetChild.
  const bool open = index >= 0 && index < looks->ChildCount() && looks->GetChild(index)->gameObject()->Name() == "Open";
  container->gameObject()->SetActive(open);
}

}  // namespace Sandbox
