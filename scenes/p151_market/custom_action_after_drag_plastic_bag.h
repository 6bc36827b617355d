#pragma once
// A plastic bag of the dispenser box: stored in the box it is invisible; pulled out, it shows, its
// front see-through.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterDragPlasticBag : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  engine::Color halfa{1, 1, 1, 0.60784316f};
  engine::Ref<engine::SpriteRenderer> frontsp;
  engine::Ref<engine::SpriteRenderer> backsp;
  engine::Ref<engine::GameObject> Cointainer;

  // Stored in the box: both sprites clear and the content area hidden.
  void Store();

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("halfa", halfa);
    v("frontsp", frontsp);
    v("backsp", backsp);
    v("Cointainer", Cointainer);
  }

 private:
  void Show(const engine::Color& front, const engine::Color& back, bool content);
};
