#pragma once
// Applies one sprite-mask interaction to everything a sandbox object draws: its sprite and particle
// renderers and, through their materials' stencil values, its meshes; slots that mask their own
// contents are left alone, and on request the objects in the object's slots follow. After the first
// interaction a switch between inside and outside must pass through None.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_mask_interaction.h"
#include "state/i_mask_interaction_source.h"

namespace Sandbox {

class SandboxObject;

class SandboxObjectMaskable : public engine::Behaviour, public IMaskInteractionSource {
 public:
  // Renderers of scene objects with this tag keep their own sprite and particle set-up.
  static constexpr const char* kCustomMaterialTag = "CustomMaterial";
  // Mesh renderers of scene objects with this tag get their own material copies.
  static constexpr const char* kCustomMeshTag = "CustomMesh";
  static int StencilCompId();
  static int StencilRefId();
  // The comparison codes of the stencil test and the reference for one interaction.
  static int StencilComp(engine::SpriteMaskInteraction interaction);
  static int StencilRef(engine::SpriteMaskInteraction interaction);

  // Makes a started drag giver apply the interaction it was made with (SandboxHooks::applyMaskOnStart).
  static void InstallHooks();
  // The maskable of the object's scene object, added when there is none.
  static SandboxObjectMaskable* GetMaskable(SandboxObject* obj);
  // Runs the action on `parent` and everything below it, but for slots whose place settings mask
  // their own contents, and what lies under them.
  static void DoActionInChildren(engine::Transform* parent, const std::function<void(engine::Transform*)>& action);

  engine::SpriteMaskInteraction maskInteraction() const override { return _maskInteraction; }
  // Applies the interaction when it changed or `force` is set; with `recursive` the objects in the
  // object's unmasked slots follow.
  void SetMask(engine::SpriteMaskInteraction interaction, bool force, bool recursive);

  void Awake() override;

  bool firstSetMask = true;

 private:
  void Apply(engine::Transform* t, engine::SpriteMaskInteraction interaction) const;
  bool IsDoll() const;

  engine::SpriteMaskInteraction _maskInteraction = engine::SpriteMaskInteraction::None;
  engine::Ref<SandboxObject> _obj;
};

}  // namespace Sandbox
