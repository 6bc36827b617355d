#pragma once
// A tissue of the dressing table: its dry, wet and crumpled looks. Dragged out of the box its dry
// look becomes visible; the erase behaviour wets and crumples it as it is used.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterDragTissue : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  engine::Ref<engine::Transform> Wry;
  engine::Ref<engine::Transform> Wet;
  engine::Ref<engine::Transform> Crease;

  template <class V>
  void VisitFields(V& v) {
    v("Wry", Wry);
    v("Wet", Wet);
    v("Crease", Crease);
  }

  // The dry look's sprite in this colour (transparent inside the box, opaque white outside).
  void SetDryColor(const engine::Color& color);

  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};
