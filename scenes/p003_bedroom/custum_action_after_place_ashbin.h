#pragma once
// The bedroom's waste bin: whatever the child drops in jumps into it while shrinking, the lid
// flaps with a litter sound and the object is gone for good, its records and those of all it held
// back to the designer's data. Objects of the listed varieties (dolls, pets), and anything holding
// one, are spat out again at full size at a random spot below the bin.

#include <string>
#include <vector>

#include "effects/triggers/play_skeleton_animation_once.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterPlaceAshbin : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kDropSound = "Common_DropLitter";
  static constexpr float kFlySeconds = 0.5f;
  // A spat-out object lands this far below the bin, before the random offsets.
  static constexpr float kSpitDrop = 0.5f;

  // Settings of the template.
  engine::Ref<PlaySkeletonAnimationOnce> m_player;
  engine::Ref<engine::ParticleSystem> par1;
  engine::Ref<engine::ParticleSystem> par2;
  engine::Ref<engine::ParticleSystem> par3;
  engine::Vector3 offset;
  std::vector<std::string> spitobj;
  engine::Vector2 RandmX;
  engine::Vector2 RandmY;

  template <class V>
  void VisitFields(V& v) {
    v("m_player", m_player);
    v("par1", par1);
    v("par2", par2);
    v("par3", par3);
    v("offset", offset);
    v("spitobj", spitobj);
    v("RandmX", RandmX);
    v("RandmY", RandmY);
  }

  void EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  // The object, or one held in its slots at any depth, is of a listed variety.
  bool IsSpitOut(const Sandbox::SandboxObject* obj) const;

 private:
  // After the flight: the lid, the sound, then destroyed or spat out.
  void Swallow(Sandbox::SandboxObject* obj);
  void Destroy(Sandbox::SandboxObject* obj);
  void SpitOut(Sandbox::SandboxObject* obj);
  // Back to the designer's data: the object, then depth first everything held in its slots.
  void ResetHeld(Sandbox::SandboxObject* obj);
};
