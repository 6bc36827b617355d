#pragma once
// A catmint piece of the pet room: in its box it shows the box's look and shape; dragged out or
// dropped from the box it shows its loose picture and shape; put back, the box's look again.

#include <cstdint>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterDragCatmint : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag,
                                     public engine::IMessageReceiver {
 public:
  enum class CatmintType : int32_t { Box = 0, World = 1 };
  static constexpr const char* kBoxCollider = "onBoxCollider";
  static constexpr const char* kDragCollider = "dragCollider";

  // Setting: the loose picture.
  engine::Ref<engine::SpriteRenderer> sprite;

  void Start() override;
  // The main slot's shape and the loose picture for the look.
  void UpdateStatus(CatmintType type);
  void Init(engine::Transform* box) { _box = box; }
  // Puts the piece back into its box (a template or scene binding).
  void Reset();
  engine::Transform* box() const { return _box.Get(); }

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  // "Reset", as templates bind it.
  bool ReceiveMessage(std::string_view methodName, const std::any&) override {
    if (methodName != "Reset") return false;
    Reset();
    return true;
  }

  template <class V>
  void VisitFields(V& v) {
    v("sprite", sprite);
  }

 private:
  Sandbox::SandboxSlot* SandSlot();

  engine::Ref<engine::Transform> _box;
  engine::Ref<Sandbox::SandboxSlot> _sandSlot;
};
