#pragma once
// A box with a lid: its inner container slot takes objects only while the lid shows its look
// named "Open".

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

class CustomActionLidBox : public engine::Behaviour {
 public:
  engine::Ref<SandboxSlot> containerSlot;
  engine::Ref<SwitchActiveChild> switcher;

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("containerSlot", containerSlot);
    v("switcher", switcher);
  }

 private:
  void ApplyLid(int32_t index);
};

}  // namespace Sandbox
