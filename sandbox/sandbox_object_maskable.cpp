/*
 * Spreads a mask interaction over the renderers below an object and, when asked, over the objects
 * held in its slots. SetMask decides whether the change is allowed and needed, DoActionInChildren
 * walks the transforms, and Apply writes the settings to each one. Sprites and particles take the
 * interaction directly, while sprite and mesh materials take it as a stencil reference and
 * comparison. The last interaction and the first-call flag are kept per object and steer later
 * calls.
 */
#include "sandbox/sandbox_object_maskable.h"

#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

namespace {

using engine::SpriteMaskInteraction;

// The sprite of a face painting: named "sprite", three levels under an object named "...FacePainting...".
bool IsFacePaintingSprite(const engine::Transform* t) {
  if (t->gameObject()->Name() != "sprite") return false;
  // With fewer than three ancestors the chain runs into null and the answer is false.
  const engine::Transform* parent = t->Parent();
  const engine::Transform* grand = parent ? parent->Parent() : nullptr;
  const engine::Transform* great = grand ? grand->Parent() : nullptr;
  return great != nullptr && great->gameObject()->Name().find("FacePainting") != std::string::npos;
}

}  // namespace

void SandboxObjectMaskable::InstallHooks() {
  // The interaction passed in is the one already stored, so without force SetMask would see no
  // change and leave the renderers untouched.
  SandboxHooks::applyMaskOnStart = [](SandboxObject& obj) {
    SandboxObjectMaskable* mask = GetMaskable(&obj);
    mask->SetMask(mask->maskInteraction(), true, false);
  };
}

int SandboxObjectMaskable::StencilCompId() {
  static const int id = engine::Shader::PropertyToID("_StencilComp");
  return id;
}

int SandboxObjectMaskable::StencilRefId() {
  static const int id = engine::Shader::PropertyToID("_StencilRef");
  return id;
}

// Works as a pair with StencilRef, as the test compares the reference with the stored value.
// Inside uses reference 0 with less, which passes where the stored value is above 0; outside uses
// 1 with greater, which passes where it is 0.
int SandboxObjectMaskable::StencilComp(SpriteMaskInteraction interaction) {
  switch (interaction) {
    case SpriteMaskInteraction::VisibleInsideMask:
      return 2;  // less
    case SpriteMaskInteraction::VisibleOutsideMask:
      return 5;  // greater
    default:
      return 8;  // always
  }
}

int SandboxObjectMaskable::StencilRef(SpriteMaskInteraction interaction) {
  return interaction == SpriteMaskInteraction::VisibleOutsideMask ? 1 : 0;
}

SandboxObjectMaskable* SandboxObjectMaskable::GetMaskable(SandboxObject* obj) {
  return obj->gameObject()->GetOrAddComponent<SandboxObjectMaskable>();
}

// The action runs on a transform before its children. The slot test is made on children only, so
// the starting transform is handled even if it is itself a slot with its own masking.
void SandboxObjectMaskable::DoActionInChildren(engine::Transform* parent,
                                               const std::function<void(engine::Transform*)>& action) {
  action(parent);
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    const auto* slot = child->gameObject()->GetComponent<SandboxSlot>();
    // Skipping the call, not just the action, leaves out the whole branch under such a slot.
    if (slot != nullptr && slot->configs().place.maskInteraction != SpriteMaskInteraction::None) continue;
    DoActionInChildren(child, action);
  }
}

void SandboxObjectMaskable::Awake() { _obj = gameObject()->GetComponent<SandboxObject>(); }

bool SandboxObjectMaskable::IsDoll() const { return _obj && _obj->variety() == "Adult"; }

void SandboxObjectMaskable::SetMask(SpriteMaskInteraction interaction, bool force, bool recursive) {
  // A direct switch from inside to outside, or back, is dropped here even with force set, and the
  // held objects are not visited either. Going to None first makes the next call pass.
  if (!firstSetMask && interaction != _maskInteraction && interaction != SpriteMaskInteraction::None &&
      _maskInteraction != SpriteMaskInteraction::None)
    return;
  // SetMask can be called before Awake has filled the reference, and both the doll test and the
  // walk over the slots need it.
  if (!_obj) _obj = gameObject()->GetComponent<SandboxObject>();
  if (interaction != _maskInteraction || force) {
    _maskInteraction = interaction;
    DoActionInChildren(transform(), [this, interaction](engine::Transform* t) { Apply(t, interaction); });
    if (IsDoll()) {
      // The message carries the first-call flag as it was on entry, so it must go out before the
      // flag is cleared below.
      if (engine::Transform* main = transform()->Find("Main"))
        engine::SendMessage(main->gameObject(), "NpcMaskSet", std::make_tuple(firstSetMask, interaction));
    }
  }
  // Stands outside the change test, so held objects are brought in line even when this object
  // already has the interaction.
  if (recursive && _obj) {
    for (const engine::Ref<SandboxSlot>& slot : _obj->slots()) {
      if (!slot || slot->configs().place.maskInteraction != SpriteMaskInteraction::None) continue;
      for (const engine::Ref<SandboxObject>& held : slot->objects()) {
        if (!held) continue;
        SandboxObjectMaskable* mask = GetMaskable(held.Get());
        // An object that already has the interaction is passed over, together with what it holds.
        if (mask->maskInteraction() != interaction) mask->SetMask(interaction, force, true);
      }
    }
  }
  // Cleared even when nothing was applied: a first call with None uses up the first-call exemption
  // too.
  firstSetMask = false;
}

void SandboxObjectMaskable::Apply(engine::Transform* t, SpriteMaskInteraction interaction) const {
  engine::GameObject* go = t->gameObject();
  // The tag shields only the sprite and particle settings; the mesh part further down still runs
  // for such an object.
  if (!go->CompareTag(kCustomMaterialTag)) {
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
      const bool face = IsFacePaintingSprite(t);
      if (face) {
        // A face painting gets the reverse setting: None and outside turn into inside, and inside
        // turns into None.
        sprite->SetMaskInteraction(interaction != SpriteMaskInteraction::VisibleInsideMask
                                       ? SpriteMaskInteraction::VisibleInsideMask
                                       : SpriteMaskInteraction::None);
      } else {
        sprite->SetMaskInteraction(interaction);
      }
      // A face painting shows inside the face mask: its reference is the other one.
      const int ref = face ? 1 - StencilRef(interaction) : StencilRef(interaction);
      if (engine::Material* material = sprite->material()) {
        material->SetInt(StencilRefId(), ref);
        material->SetInt(StencilCompId(), StencilComp(interaction));
      }
    }
    if (auto* particles = go->GetComponent<engine::ParticleSystemRenderer>()) particles->SetMaskInteraction(interaction);
  }
  // A doll masks its own meshes (NpcMaskSet).
  if (IsDoll()) return;
  if (auto* mesh = go->GetComponent<engine::MeshRenderer>()) {
    // The tag chooses between this renderer's own materials and the shared ones, where the values
    // also reach other renderers using the same material.
    const std::vector<engine::Material*> materials =
        go->CompareTag(kCustomMeshTag) ? mesh->Materials() : mesh->SharedMaterials();
    for (engine::Material* material : materials) {
      if (material == nullptr) continue;
      material->SetInt(StencilCompId(), StencilComp(interaction));
      material->SetInt(StencilRefId(), StencilRef(interaction));
    }
  }
}

}  // namespace Sandbox
